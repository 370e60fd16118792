/*
 * Turns the DHCPv4 settings into commands to the server-side client: a setter sends the new value,
 * a getter asks for the current one, and no copy is kept here. A getter therefore shows what the
 * server holds, not a value remembered from the last set. The attributes in descriptions go
 * through the same getters. The broadcast flag alone is first looked up in the server's command
 * list.
 */
#include "access/DHCPv4Protocol.h"

#include "access/SettingAttributes.h"
#include "core/ChildObject.h"
#include "core/Exception.h"
#include "core/HeldReply.h"
#include "core/PublicExceptions.h"
#include "port/IPv4Configuration.h"
#include "Quorvane/Communication/Commands/DHCPv4.h"

namespace API {
namespace {

namespace DHCPv4Commands = Quorvane::Communication::DHCPv4;

// A row pairs an attribute name with a getter and holds no value. ReleaseIsEnabled and
// RetransmissionPolicyGet are inherited; the other five getters are defined below.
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

DHCPv4Protocol::DHCPv4Protocol(IPv4Configuration& configuration, const Quorvane::RPC::RemoteId& id)
    : DHCPProtocol(configuration, id) {}

DHCPv4Protocol::~DHCPv4Protocol() = default;

void DHCPv4Protocol::RegisterAttributes() {
    DHCPProtocol::RegisterAttributes();
    RegisterSettings(*this, Settings);
}

long long DHCPv4Protocol::DiscoverInitialTimeoutGet() const { return send<DHCPv4Commands::GetInitialDiscoverTimeout>(); }
// Timeouts are long long because nanoseconds soon outgrow a 32-bit int: 4 seconds is 4000000000,
// above its limit of 2147483647.
void DHCPv4Protocol::DiscoverInitialTimeoutSet(long long nanoseconds) {
    send<DHCPv4Commands::SetInitialDiscoverTimeout>(nanoseconds);
}
int DHCPv4Protocol::DiscoverMaxRetriesGet() const { return send<DHCPv4Commands::GetMaximumDiscoverRetries>(); }
void DHCPv4Protocol::DiscoverMaxRetriesSet(int retries) { send<DHCPv4Commands::SetMaximumDiscoverRetries>(retries); }
long long DHCPv4Protocol::RequestInitialTimeoutGet() const { return send<DHCPv4Commands::GetInitialRequestTimeout>(); }
void DHCPv4Protocol::RequestInitialTimeoutSet(long long nanoseconds) {
    send<DHCPv4Commands::SetInitialRequestTimeout>(nanoseconds);
}
int DHCPv4Protocol::RequestMaxRetriesGet() const { return send<DHCPv4Commands::GetMaximumRequestRetries>(); }
void DHCPv4Protocol::RequestMaxRetriesSet(int retries) { send<DHCPv4Commands::SetMaximumRequestRetries>(retries); }

bool DHCPv4Protocol::BroadcastFlagIsEnabled() const {
    // Answering true instead of raising keeps the BroadcastFlag.Enabled attribute printable on a
    // server that lacks the command.
    if (!getClient()->hasCommand<DHCPv4Commands::GetBroadcastFlag>()) return true;
    return send<DHCPv4Commands::GetBroadcastFlag>();
}

void DHCPv4Protocol::BroadcastFlagEnable(bool enable) {
    // Unlike the getter this refuses, since a setting silently dropped would go unnoticed. The two
    // commands are looked up separately, so a flag that can be read need not be settable.
    if (!getClient()->hasCommand<DHCPv4Commands::SetBroadcastFlag>())
        throw UnsupportedFeature("Unable to configure the Broadcast flag in DHCP.  Please update your server.");
    send<DHCPv4Commands::SetBroadcastFlag>(enable);
}

DHCPv4SessionInfo* DHCPv4Protocol::DHCPv4SessionInfoGet() { return SessionInfoGet(); }

}  // namespace API
