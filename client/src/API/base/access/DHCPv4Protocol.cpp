#include "access/DHCPv4Protocol.h"

#include <stdexcept>

#include "access/DHCPv4SessionInfo.h"
#include "access/SettingAttributes.h"
#include "core/ChildObject.h"
#include "core/Exception.h"
#include "core/HeldReply.h"
#include "core/PublicExceptions.h"
#include "port/IPv4Configuration.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/DHCPv4.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::DHCPv4;

const SettingAttribute<DHCPv4Protocol> Settings[] = {
    {"InitialDiscoverTimeout", SettingTextOf<DHCPv4Protocol, &DHCPv4Protocol::DiscoverInitialTimeoutGet>},
    {"MaximumDiscoverRetries", SettingTextOf<DHCPv4Protocol, &DHCPv4Protocol::DiscoverMaxRetriesGet>},
    {"InitialRequestTimeout", SettingTextOf<DHCPv4Protocol, &DHCPv4Protocol::RequestInitialTimeoutGet>},
    {"MaximumRequestRetries", SettingTextOf<DHCPv4Protocol, &DHCPv4Protocol::RequestMaxRetriesGet>},
    {"Release.Enabled", SettingTextOf<DHCPv4Protocol, &DHCPv4Protocol::ReleaseIsEnabled>},
    {"BroadcastFlag.Enabled", SettingTextOf<DHCPv4Protocol, &DHCPv4Protocol::BroadcastFlagIsEnabled>},
    {"RetransmissionPolicy", SettingTextOf<DHCPv4Protocol, &DHCPv4Protocol::RetransmissionPolicyGet>},
};

}  // namespace

class DHCPv4Protocol::Impl {
public:
    // The session information goes first, then the held reply, unread.
    ~Impl() {
        sessionInfo.reset();
        perform.Drop();
    }

    HeldReply<void> perform{HeldReply<void>::Policy::KeepFirst};
    ChildObject<DHCPv4SessionInfo> sessionInfo;
};

DHCPv4Protocol::DHCPv4Protocol(IPv4Configuration& configuration, const Quorvane::RPC::RemoteId& id)
    : AbstractObject(configuration, "DHCPv4"),
      ClientObject(configuration.PortGet()->getClient(), id),
      impl_(std::make_unique<Impl>()) {}

DHCPv4Protocol::~DHCPv4Protocol() = default;

DHCPv4Protocol::Impl& DHCPv4Protocol::impl() const {
    if (!impl_) throw std::runtime_error("DHCPv4Protocol: used after Finalize");
    return *impl_;
}

void DHCPv4Protocol::Initialize() {
    RegisterSettings(*this, Settings);
    AbstractObject::Initialize();
}

void DHCPv4Protocol::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

void DHCPv4Protocol::Perform() {
    impl().perform.Collect([this] { send<Commands::Perform>(); });
}

void DHCPv4Protocol::PerformAsync() {
    impl().perform.Start([this] { return send_async<Commands::Perform>(); });
}

void DHCPv4Protocol::Release() { send<Commands::Release>(); }

long long DHCPv4Protocol::DiscoverInitialTimeoutGet() const { return send<Commands::GetInitialDiscoverTimeout>(); }
void DHCPv4Protocol::DiscoverInitialTimeoutSet(long long nanoseconds) {
    send<Commands::SetInitialDiscoverTimeout>(nanoseconds);
}
int DHCPv4Protocol::DiscoverMaxRetriesGet() const { return send<Commands::GetMaximumDiscoverRetries>(); }
void DHCPv4Protocol::DiscoverMaxRetriesSet(int retries) { send<Commands::SetMaximumDiscoverRetries>(retries); }
long long DHCPv4Protocol::RequestInitialTimeoutGet() const { return send<Commands::GetInitialRequestTimeout>(); }
void DHCPv4Protocol::RequestInitialTimeoutSet(long long nanoseconds) {
    send<Commands::SetInitialRequestTimeout>(nanoseconds);
}
int DHCPv4Protocol::RequestMaxRetriesGet() const { return send<Commands::GetMaximumRequestRetries>(); }
void DHCPv4Protocol::RequestMaxRetriesSet(int retries) { send<Commands::SetMaximumRequestRetries>(retries); }
bool DHCPv4Protocol::ReleaseIsEnabled() const { return send<Commands::GetReleaseEnabled>(); }
void DHCPv4Protocol::ReleaseEnable(bool enable) { send<Commands::SetReleaseEnabled>(enable); }

bool DHCPv4Protocol::BroadcastFlagIsEnabled() const {
    if (!getClient()->hasCommand<Commands::GetBroadcastFlag>()) return true;
    return send<Commands::GetBroadcastFlag>();
}

void DHCPv4Protocol::BroadcastFlagEnable(bool enable) {
    if (!getClient()->hasCommand<Commands::SetBroadcastFlag>())
        throw UnsupportedFeature("Unable to configure the Broadcast flag in DHCP.  Please update your server.");
    send<Commands::SetBroadcastFlag>(enable);
}

RetransmissionPolicy DHCPv4Protocol::RetransmissionPolicyGet() const {
    return Detail::RetransmissionPolicyFromWire(send<Commands::GetRetransmissionPolicy>());
}

void DHCPv4Protocol::RetransmissionPolicySet(RetransmissionPolicy policy) {
    send<Commands::SetRetransmissionPolicy>(Detail::RetransmissionPolicyToWireAs<Commands::RetransmissionPolicy>(policy));
}

DHCPv4SessionInfo* DHCPv4Protocol::DHCPv4SessionInfoGet() {
    ChildObject<DHCPv4SessionInfo>& slot = impl().sessionInfo;
    if (!slot) slot = ChildObject<DHCPv4SessionInfo>(new DHCPv4SessionInfo(*this));
    return slot.Get();
}

// IPv4Configuration's typed getter of its DHCP client.
DHCPv4Protocol* IPv4Configuration::ProtocolDhcpGet() {
    return ProtocolChild<DHCPv4Protocol>([this] {
        const Quorvane::RPC::RemoteId id = PortGet()->send<Quorvane::Communication::DHCPv4::Create>();
        if (id.isEmpty()) throw TechnicalError("DHCPv4.Create answered no id");
        return new DHCPv4Protocol(*this, id);
    });
}

}  // namespace API
