#pragma once
// One IGMP member session: a multicast group that a port's IPv4 layer is a member of, with IGMP
// version 1, 2 or 3. The IGMP protocol creates the server session and builds the session of its
// version (IGMPv1MemberSession, ...); this base holds what all versions share: the group, the
// version, the session's counters and the tear-down.
//
// Schedules made for a session (IGMPJoin, ...) belong to whoever made them, not to the session:
// they are its children, not in its schedule list, and are detached when the session goes.
//
// Tear-down: the counters, then "IGMP.DestroySession", waited for (a failure leaves Finalize;
// the protocol's handle logs it and deletes the session all the same), then the schedules.

#include <memory>
#include <string>
#include <typeinfo>

#include "core/SchedulableObject.h"
#include "multicast/MulticastTypes.h"
#include "Quorvane/Communication/Commands/IGMP.h"
#include "Quorvane/IPv4Address.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

class IGMPMemberSessionInfo;
class IGMPProtocol;
class Schedule;

class IGMPMemberSession : public SchedulableObject, public Quorvane::RPC::ClientObject<IGMPMemberSession> {
public:
    ~IGMPMemberSession() override;

    // Registers "MulticastAddress" and "Version".
    void RegisterAttributes() override;
    void Initialize() override;
    void Finalize() override;

    // The group in canonical form; sends nothing.
    std::string MulticastAddressGet() const;
    IGMPVersion VersionGet() const;

    // The session's counters, made on the first call.
    IGMPMemberSessionInfo* SessionInfoGet();
    // Tears the counters down; std::runtime_error when there are none or `info` is another object.
    void SessionInfoDestroy(IGMPMemberSessionInfo& info);

    // The parent protocol; PrivateExceptions::NullPointerException "IGMPProtocol" without one.
    IGMPProtocol& GetIGMPProtocol();

    // A new schedule of the class `type` for this session, owned by the caller (not entered in
    // the schedule list); TechnicalError for a class the version does not make.
    virtual Schedule* createSchedule(const std::type_info& type) = 0;

protected:
    IGMPMemberSession(IGMPProtocol& protocol, const Quorvane::RPC::RemoteId& id,
                      Quorvane::Communication::IGMP::Version version, Quorvane::IPv4Address group);

    // TechnicalError "<class>::createSchedule did not implement: <type>".
    [[noreturn]] static void refuseSchedule(const char* sessionClass, const std::type_info& type);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace API
