#include "icmp/EchoSession.h"

#include <limits>
#include <stdexcept>

#include "core/ChildObject.h"
#include "core/Exception.h"
#include "icmp/EchoFamily.h"
#include "icmp/ICMPEchoSession.h"
#include "icmp/ICMPEchoSessionInfo.h"
#include "icmp/ICMPProtocol.h"
#include "icmp/ICMPv6EchoSession.h"
#include "icmp/ICMPv6EchoSessionInfo.h"
#include "icmp/ICMPv6Protocol.h"
#include "port/ZephrodynePort.h"

namespace API {

template <class Family> class EchoSession<Family>::Impl {
public:
    Impl(Protocol& protocol, int identifier) : protocol(protocol), identifier(identifier) {}

    // Made on the first SessionInfoGet.
    ChildObject<Info> info;
    Protocol& protocol;
    const int identifier;
    std::string destination;
    int dataSize = 56;
    long long loopInterval = 1000000000LL;
    long long loopCount = std::numeric_limits<long long>::max();
    int hopCount = Family::DefaultHopCount;
    int serviceClass = 0;
};

template <class Family>
EchoSession<Family>::EchoSession(Protocol& protocol, const Quorvane::RPC::RemoteId& id, int identifier) try
    : AbstractObject(protocol, Family::SessionName),
      Quorvane::RPC::ClientObject<typename Family::Session>(protocol.PortGet()->getClient(), id),
      impl_(std::make_unique<Impl>(protocol, identifier)) {
} catch (...) {
    protocol.PortGet()->getClient()->template send_no_return<typename Family::DestroySession>(id);
}

template <class Family>
Quorvane::RPC::RemoteId EchoSession<Family>::CreateOnServer(Protocol& protocol, int identifier) {
    ZephrodynePort& port = *protocol.PortGet();
    Quorvane::RPC::RemoteId id =
        port.getClient()->template do_send<typename Family::CreateSession>({port.getRemoteId(), identifier});
    if (id.isEmpty()) {
        using Quorvane::Communication::GetTypeName;
        throw TechnicalError(GetTypeName(Quorvane::RPC::Identity<typename Family::CreateSession>()) + " answered no id");
    }
    return id;
}

template <class Family> EchoSession<Family>::~EchoSession() = default;

template <class Family> typename EchoSession<Family>::Impl& EchoSession<Family>::impl() const {
    if (!impl_) throw std::runtime_error(std::string(Family::SessionName) + ": used after Finalize");
    return *impl_;
}

template <class Family> void EchoSession<Family>::Initialize() {
    const Impl& i = impl();
    this->template send<typename Family::SetDataSize>(i.dataSize);
    this->template send<typename Family::SetEchoLoopCount>(i.loopCount);
    this->template send<typename Family::SetEchoLoopInterval>(i.loopInterval);
    this->template send<typename Family::SetHopCount>(i.hopCount);
    RegisterAttribute("PacketSize", &EchoSession::DataSizeGet);
    RegisterAttribute(Family::DestinationAttribute, &EchoSession::RemoteAddressGet);
    AbstractObject::Initialize();
}

template <class Family> void EchoSession<Family>::Finalize() {
    if (impl_) impl_->info.reset();
    impl_.reset();
    if constexpr (Family::DestroyWaits) {
        this->template send<typename Family::DestroySession>();
    } else {
        this->getClient()->template send_no_return<typename Family::DestroySession>(this->getRemoteId());
    }
    AbstractObject::Finalize();
}

template <class Family> void EchoSession<Family>::RemoteAddressSet(const std::string& address) {
    const std::string wire = Family::CanonicalDestination(address);
    this->template send<typename Family::SetDestination>(wire);
    impl().destination = address;
}

template <class Family> std::string EchoSession<Family>::RemoteAddressGet() const { return impl().destination; }

template <class Family> void EchoSession<Family>::DataSizeSet(int size) {
    this->template send<typename Family::SetDataSize>(size);
    impl().dataSize = size;
}

template <class Family> int EchoSession<Family>::DataSizeGet() const { return impl().dataSize; }

template <class Family> void EchoSession<Family>::EchoLoopIntervalSet(long long interval) {
    this->template send<typename Family::SetEchoLoopInterval>(interval);
    impl().loopInterval = interval;
}

template <class Family> long long EchoSession<Family>::EchoLoopIntervalGet() const { return impl().loopInterval; }

template <class Family> void EchoSession<Family>::EchoLoopCountSet(long long count) {
    this->template send<typename Family::SetEchoLoopCount>(count);
    impl().loopCount = count;
}

template <class Family> long long EchoSession<Family>::EchoLoopCountGet() const { return impl().loopCount; }

template <class Family> int EchoSession<Family>::IdentifierGet() const { return impl().identifier; }

template <class Family> void EchoSession<Family>::HopCountSet(int value) {
    this->template send<typename Family::SetHopCount>(value);
    impl().hopCount = value;
}

template <class Family> int EchoSession<Family>::HopCountGet() const { return impl().hopCount; }

template <class Family> void EchoSession<Family>::ServiceClassSet(int value) const {
    this->template send<typename Family::SetServiceClass>(value);
    impl().serviceClass = value;
}

template <class Family> int EchoSession<Family>::ServiceClassGet() const { return impl().serviceClass; }

template <class Family> void EchoSession<Family>::EchoRequestSend() {
    this->template send<typename Family::SendEchoRequest>();
}

template <class Family> void EchoSession<Family>::EchoLoopStart() {
    this->template send<typename Family::StartEchoLoop>();
}

template <class Family> void EchoSession<Family>::EchoLoopStop() { this->template send<typename Family::StopEchoLoop>(); }

template <class Family> void EchoSession<Family>::CountersClear() {
    this->template send<typename Family::ClearCounters>();
}

template <class Family> typename Family::Info* EchoSession<Family>::SessionInfoGet() {
    Impl& i = impl();
    if (!i.info) i.info = ChildObject<Info>(new Info(static_cast<typename Family::Session&>(*this)));
    return i.info.Get();
}

template <class Family> typename Family::Protocol& EchoSession<Family>::ProtocolGet() const { return impl().protocol; }

template class EchoSession<ICMPv4Echo>;
template class EchoSession<ICMPv6Echo>;

}  // namespace API
