#include "access/DHCPv6Protocol.h"

#include <stdexcept>

#include "access/DHCPv6SessionInfo.h"
#include "access/SettingAttributes.h"
#include "core/ChildObject.h"
#include "core/Exception.h"
#include "core/HeldReply.h"
#include "port/IPv6Configuration.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/DHCPv6.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::DHCPv6;

#define ZEPH_DHCPV6_TIMER_ATTRIBUTE(kind, setting, T) \
    {#kind #setting, SettingTextOf<DHCPv6Protocol, &DHCPv6Protocol::kind##setting##Get>},

const SettingAttribute<DHCPv6Protocol> Settings[] = {
    {"RetransmissionPolicy", SettingTextOf<DHCPv6Protocol, &DHCPv6Protocol::RetransmissionPolicyGet>},
    QUORVANE_DHCPV6_TIMERS(ZEPH_DHCPV6_TIMER_ATTRIBUTE)
};

#undef ZEPH_DHCPV6_TIMER_ATTRIBUTE

}  // namespace

class DHCPv6Protocol::Impl {
public:
    // The session information goes first, then the held reply, unread.
    ~Impl() {
        sessionInfo.reset();
        perform.Drop();
    }

    HeldReply<void> perform{HeldReply<void>::Policy::Replace};
    ChildObject<DHCPv6SessionInfo> sessionInfo;
};

DHCPv6Protocol::DHCPv6Protocol(IPv6Configuration& configuration, const Quorvane::RPC::RemoteId& id)
    : AbstractObject(configuration, "DHCPv6"),
      ClientObject(configuration.PortGet()->getClient(), id),
      impl_(std::make_unique<Impl>()) {}

DHCPv6Protocol::~DHCPv6Protocol() = default;

DHCPv6Protocol::Impl& DHCPv6Protocol::impl() const {
    if (!impl_) throw std::runtime_error("DHCPv6Protocol: used after Finalize");
    return *impl_;
}

void DHCPv6Protocol::Initialize() {
    RegisterSettings(*this, Settings);
    AbstractObject::Initialize();
}

void DHCPv6Protocol::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

void DHCPv6Protocol::Perform() {
    impl().perform.Collect([this] { send<Commands::Perform>(); });
}

void DHCPv6Protocol::PerformAsync() {
    impl().perform.Start([this] { return send_async<Commands::Perform>(); });
}

void DHCPv6Protocol::Release() { send<Commands::Release>(); }

void DHCPv6Protocol::ReleaseEnable(bool enable) { send<Commands::SetReleaseEnabled>(enable); }

bool DHCPv6Protocol::ReleaseIsEnabled() const { return send<Commands::GetReleaseEnabled>(); }

#define ZEPH_DHCPV6_TIMER_ACCESSORS(kind, setting, T)                                                \
    void DHCPv6Protocol::kind##setting##Set(T value) { send<Commands::Set##kind##setting>(value); } \
    T DHCPv6Protocol::kind##setting##Get() const { return send<Commands::Get##kind##setting>(); }
QUORVANE_DHCPV6_TIMERS(ZEPH_DHCPV6_TIMER_ACCESSORS)
#undef ZEPH_DHCPV6_TIMER_ACCESSORS

RetransmissionPolicy DHCPv6Protocol::RetransmissionPolicyGet() const {
    return Detail::RetransmissionPolicyFromWire(send<Commands::GetRetransmissionPolicy>());
}

void DHCPv6Protocol::RetransmissionPolicySet(RetransmissionPolicy policy) {
    send<Commands::SetRetransmissionPolicy>(Detail::RetransmissionPolicyToWireAs<Commands::RetransmissionPolicy>(policy));
}

DHCPv6SessionInfo* DHCPv6Protocol::DHCPv6SessionInfoGet() {
    ChildObject<DHCPv6SessionInfo>& slot = impl().sessionInfo;
    if (!slot) slot = ChildObject<DHCPv6SessionInfo>(new DHCPv6SessionInfo(*this));
    return slot.Get();
}

// IPv6Configuration's typed getter of its DHCP client.
DHCPv6Protocol* IPv6Configuration::ProtocolDhcpGet() {
    return ProtocolChild<DHCPv6Protocol>([this] {
        const Quorvane::RPC::RemoteId id = PortGet()->send<Quorvane::Communication::DHCPv6::Create>();
        if (id.isEmpty()) throw TechnicalError("DHCPv6.Create answered no id");
        return new DHCPv6Protocol(*this, id);
    });
}

}  // namespace API
