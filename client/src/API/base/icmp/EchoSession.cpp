/*
 * Drives one echo session on the server through a local object that keeps its settings in a
 * private block of cached values. A setter hands the cache its new value together with a lambda
 * that sends the matching command, and the getter reads the cache back. The traits type picks the
 * commands, the defaults and the concrete session and counters classes. CreateOnServer has to run
 * before construction, because the constructor takes a finished id; Initialize then pushes the
 * defaults, and Finalize takes everything down again.
 */
#include "icmp/EchoSession.h"

#include <limits>

#include "core/CachedSetting.h"
#include "core/ChildObject.h"
#include "core/Exception.h"
#include "icmp/EchoTraits.h"
#include "icmp/ICMPEchoSession.h"
#include "icmp/ICMPEchoSessionInfo.h"
#include "icmp/ICMPProtocol.h"
#include "icmp/ICMPv6EchoSession.h"
#include "icmp/ICMPv6EchoSessionInfo.h"
#include "icmp/ICMPv6Protocol.h"
#include "port/ZephrodynePort.h"

namespace API {

template <class Traits> class EchoSession<Traits>::Impl {
public:
    // Keeps a reference to the protocol, which owns the session and so has to outlive this state.
    Impl(Protocol& protocol, int identifier) : protocol(protocol), identifier(identifier) {}

    // Made on the first SessionInfoGet.
    ChildObject<Info> info;
    Protocol& protocol;
    const int identifier;
    // The destination as the caller wrote it.
    CachedSetting<std::string, GetterRule::Cache> destination{std::string()};
    CachedSetting<int, GetterRule::Cache> dataSize{56};
    CachedSetting<long long, GetterRule::Cache> loopInterval{1000000000LL};
    // At the default interval of 1 s this many requests would take some 292 billion years, so in
    // practice a default loop runs until EchoLoopStop.
    CachedSetting<long long, GetterRule::Cache> loopCount{std::numeric_limits<long long>::max()};
    CachedSetting<int, GetterRule::Cache> hopCount{Traits::DefaultHopCount};
    CachedSetting<int, GetterRule::Cache> serviceClass{0};
};

template <class Traits>
EchoSession<Traits>::EchoSession(Protocol& protocol, const Quorvane::RPC::RemoteId& id, int identifier)
    : EchoSession::RemoteObject(protocol.PortGet()->getClient(), id),
      AbstractObject(protocol, Traits::SessionName),
      impl_(std::make_unique<Impl>(protocol, identifier)) {}

// Static, since it is needed before a session object exists: ICMPv6EchoSession calls it while
// working out its base's constructor arguments.
template <class Traits>
Quorvane::RPC::RemoteId EchoSession<Traits>::CreateOnServer(Protocol& protocol, int identifier) {
    ZephrodynePort& port = *protocol.PortGet();
    Quorvane::RPC::RemoteId id =
        EchoSession::RemoteObject::template created<typename Traits::CreateSession>(port, identifier);
    // An empty id would give a session whose later commands address nothing, so it ends here with
    // the command's name in the error.
    if (id.isEmpty()) {
        using Quorvane::Communication::GetTypeName;
        throw TechnicalError(GetTypeName(Quorvane::RPC::Identity<typename Traits::CreateSession>()) + " answered no id");
    }
    return id;
}

// Defaulted here rather than in the header, because destroying impl_ needs the complete Impl, and
// Impl needs the complete counters class.
template <class Traits> EchoSession<Traits>::~EchoSession() = default;

template <class Traits> void EchoSession<Traits>::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("PacketSize", &EchoSession::DataSizeGet);
    RegisterAttribute(Traits::DestinationAttribute, &EchoSession::RemoteAddressGet);
}

// Sends what the cache holds, so the server and the getters agree from the start. Destination and
// service class are left out and reach the server only through their setters.
template <class Traits> void EchoSession<Traits>::Initialize() {
    const Impl& i = *impl_;
    // A refusal here leaves the owner to finalize the session: its Destroy goes as the family
    // sends it (awaited for ICMPv6) before the caller gets the refusal.
    this->template send<typename Traits::SetDataSize>(i.dataSize.get());
    this->template send<typename Traits::SetEchoLoopCount>(i.loopCount.get());
    this->template send<typename Traits::SetEchoLoopInterval>(i.loopInterval.get());
    this->template send<typename Traits::SetHopCount>(i.hopCount.get());
    AbstractObject::Initialize();
}

template <class Traits> void EchoSession<Traits>::Finalize() {
    // The counters object holds a reference to this session and reads through its connection and
    // id, so it goes while both still exist. The test on impl_ lets Finalize run when the state is
    // already gone.
    if (impl_) impl_->info.reset();
    impl_.reset();
    this->releaseRemote();
    AbstractObject::Finalize();
}

// The wire takes the canonical text; the copy keeps the text as given.
template <class Traits> void EchoSession<Traits>::RemoteAddressSet(const std::string& address) {
    // Worked out before the cache is touched, so a bad address throws with nothing sent or
    // changed. For ICMPv6, "::1" travels as "0000:0000:0000:0000:0000:0000:0000:0001" while the
    // getter still answers "::1".
    const std::string wire = Traits::CanonicalDestination(address);
    impl_->destination.set(address, [&] { this->template send<typename Traits::SetDestination>(wire); });
}

template <class Traits> std::string EchoSession<Traits>::RemoteAddressGet() const { return impl_->destination.get(); }

template <class Traits> void EchoSession<Traits>::DataSizeSet(int size) {
    impl_->dataSize.set(size, [&] { this->template send<typename Traits::SetDataSize>(size); });
}

template <class Traits> int EchoSession<Traits>::DataSizeGet() const { return impl_->dataSize.get(); }

// Takes nanoseconds, so 250 ms is 250000000. The type is long long because a 32-bit int would end
// at about 2.1 s.
template <class Traits> void EchoSession<Traits>::EchoLoopIntervalSet(long long interval) {
    impl_->loopInterval.set(interval, [&] { this->template send<typename Traits::SetEchoLoopInterval>(interval); });
}

template <class Traits> long long EchoSession<Traits>::EchoLoopIntervalGet() const { return impl_->loopInterval.get(); }

template <class Traits> void EchoSession<Traits>::EchoLoopCountSet(long long count) {
    impl_->loopCount.set(count, [&] { this->template send<typename Traits::SetEchoLoopCount>(count); });
}

template <class Traits> long long EchoSession<Traits>::EchoLoopCountGet() const { return impl_->loopCount.get(); }

template <class Traits> int EchoSession<Traits>::IdentifierGet() const { return impl_->identifier; }

template <class Traits> void EchoSession<Traits>::HopCountSet(int value) {
    impl_->hopCount.set(value, [&] { this->template send<typename Traits::SetHopCount>(value); });
}

template <class Traits> int EchoSession<Traits>::HopCountGet() const { return impl_->hopCount.get(); }

// Const because ICMPEchoSession::TypeOfServiceSet is const and calls it; the cache it changes lies
// behind impl_.
template <class Traits> void EchoSession<Traits>::ServiceClassSet(int value) const {
    impl_->serviceClass.set(value, [&] { this->template send<typename Traits::SetServiceClass>(value); });
}

template <class Traits> int EchoSession<Traits>::ServiceClassGet() const { return impl_->serviceClass.get(); }

template <class Traits> void EchoSession<Traits>::EchoRequestSend() {
    this->template send<typename Traits::SendEchoRequest>();
}

template <class Traits> void EchoSession<Traits>::EchoLoopStart() {
    this->template send<typename Traits::StartEchoLoop>();
}

template <class Traits> void EchoSession<Traits>::EchoLoopStop() { this->template send<typename Traits::StopEchoLoop>(); }

// Leaves an existing counters object alone: its getters answer the reading from before the clear
// until it is refreshed.
template <class Traits> void EchoSession<Traits>::CountersClear() {
    this->template send<typename Traits::ClearCounters>();
}

template <class Traits> typename Traits::Info* EchoSession<Traits>::SessionInfoGet() {
    Impl& i = *impl_;
    // The downcast holds because the object is always built as the family's final session class,
    // which derives from this template.
    return KeptOrMade(i.info, [&] { return new Info(static_cast<typename Traits::Session&>(*this)); });
}

template <class Traits> typename Traits::Protocol& EchoSession<Traits>::ProtocolGet() const { return impl_->protocol; }

// The member definitions are in this source file, so another family needs its own line here to
// link.
template class EchoSession<ICMPv4EchoTraits>;
template class EchoSession<ICMPv6EchoTraits>;

}  // namespace API
