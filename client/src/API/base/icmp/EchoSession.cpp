#include "icmp/EchoSession.h"

#include <limits>

#include "core/CachedSetting.h"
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
    // The destination as the caller wrote it.
    CachedSetting<std::string, GetterRule::Cache> destination{std::string()};
    CachedSetting<int, GetterRule::Cache> dataSize{56};
    CachedSetting<long long, GetterRule::Cache> loopInterval{1000000000LL};
    CachedSetting<long long, GetterRule::Cache> loopCount{std::numeric_limits<long long>::max()};
    CachedSetting<int, GetterRule::Cache> hopCount{Family::DefaultHopCount};
    CachedSetting<int, GetterRule::Cache> serviceClass{0};
};

template <class Family>
EchoSession<Family>::EchoSession(Protocol& protocol, const Quorvane::RPC::RemoteId& id, int identifier)
    : EchoSession::RemoteObject(protocol.PortGet()->getClient(), id),
      AbstractObject(protocol, Family::SessionName),
      impl_(std::make_unique<Impl>(protocol, identifier)) {}

template <class Family>
Quorvane::RPC::RemoteId EchoSession<Family>::CreateOnServer(Protocol& protocol, int identifier) {
    ZephrodynePort& port = *protocol.PortGet();
    Quorvane::RPC::RemoteId id =
        EchoSession::RemoteObject::template created<typename Family::CreateSession>(port, identifier);
    if (id.isEmpty()) {
        using Quorvane::Communication::GetTypeName;
        throw TechnicalError(GetTypeName(Quorvane::RPC::Identity<typename Family::CreateSession>()) + " answered no id");
    }
    return id;
}

template <class Family> EchoSession<Family>::~EchoSession() = default;

template <class Family> void EchoSession<Family>::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("PacketSize", &EchoSession::DataSizeGet);
    RegisterAttribute(Family::DestinationAttribute, &EchoSession::RemoteAddressGet);
}

template <class Family> void EchoSession<Family>::Initialize() {
    const Impl& i = *impl_;
    // A refusal here leaves the owner to finalize the session: its Destroy goes as the family
    // sends it (awaited for ICMPv6) before the caller gets the refusal.
    this->template send<typename Family::SetDataSize>(i.dataSize.get());
    this->template send<typename Family::SetEchoLoopCount>(i.loopCount.get());
    this->template send<typename Family::SetEchoLoopInterval>(i.loopInterval.get());
    this->template send<typename Family::SetHopCount>(i.hopCount.get());
    AbstractObject::Initialize();
}

template <class Family> void EchoSession<Family>::Finalize() {
    if (impl_) impl_->info.reset();
    impl_.reset();
    this->releaseRemote();
    AbstractObject::Finalize();
}

// The wire takes the canonical text; the copy keeps the text as given.
template <class Family> void EchoSession<Family>::RemoteAddressSet(const std::string& address) {
    const std::string wire = Family::CanonicalDestination(address);
    impl_->destination.set(address, [&] { this->template send<typename Family::SetDestination>(wire); });
}

template <class Family> std::string EchoSession<Family>::RemoteAddressGet() const { return impl_->destination.get(); }

template <class Family> void EchoSession<Family>::DataSizeSet(int size) {
    impl_->dataSize.set(size, [&] { this->template send<typename Family::SetDataSize>(size); });
}

template <class Family> int EchoSession<Family>::DataSizeGet() const { return impl_->dataSize.get(); }

template <class Family> void EchoSession<Family>::EchoLoopIntervalSet(long long interval) {
    impl_->loopInterval.set(interval, [&] { this->template send<typename Family::SetEchoLoopInterval>(interval); });
}

template <class Family> long long EchoSession<Family>::EchoLoopIntervalGet() const { return impl_->loopInterval.get(); }

template <class Family> void EchoSession<Family>::EchoLoopCountSet(long long count) {
    impl_->loopCount.set(count, [&] { this->template send<typename Family::SetEchoLoopCount>(count); });
}

template <class Family> long long EchoSession<Family>::EchoLoopCountGet() const { return impl_->loopCount.get(); }

template <class Family> int EchoSession<Family>::IdentifierGet() const { return impl_->identifier; }

template <class Family> void EchoSession<Family>::HopCountSet(int value) {
    impl_->hopCount.set(value, [&] { this->template send<typename Family::SetHopCount>(value); });
}

template <class Family> int EchoSession<Family>::HopCountGet() const { return impl_->hopCount.get(); }

template <class Family> void EchoSession<Family>::ServiceClassSet(int value) const {
    impl_->serviceClass.set(value, [&] { this->template send<typename Family::SetServiceClass>(value); });
}

template <class Family> int EchoSession<Family>::ServiceClassGet() const { return impl_->serviceClass.get(); }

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
    Impl& i = *impl_;
    return KeptOrMade(i.info, [&] { return new Info(static_cast<typename Family::Session&>(*this)); });
}

template <class Family> typename Family::Protocol& EchoSession<Family>::ProtocolGet() const { return impl_->protocol; }

template class EchoSession<ICMPv4Echo>;
template class EchoSession<ICMPv6Echo>;

}  // namespace API
