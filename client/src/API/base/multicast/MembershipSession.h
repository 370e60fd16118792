#pragma once
// One membership session of either family of MembershipTraits.h: a multicast address that a
// port's layer-3 configuration is a member of (IGMPMemberSession) or listens to
// (MLDMulticastListenerSession), with a version of the family. Its constructor creates the
// server session ("<Area>.CreateSession" on the protocol, with the version and the address in
// its canonical form); the version classes (IGMPv1MemberSession, ...) build on the family's
// session class. This base holds what all versions share: the address, the version, the
// session's counters and the tear-down.
//
// Schedules made for a session (IGMPJoin, ...) belong to whoever made them, not to the session:
// they are its children, not in its schedule list, and are detached when the session goes.
//
// Tear-down: the counters, then "<Area>.DestroySession", waited for (a failure leaves Finalize;
// the protocol's handle logs it and deletes the session all the same), then the schedules.

#include <memory>
#include <string>
#include <typeinfo>

#include "core/PrivateState.h"
#include "core/RemoteObject.h"
#include "core/SchedulableObject.h"

namespace API {

class Schedule;

template <class Traits>
class MembershipSession
    : public RemoteObject<typename Traits::Session, typename Traits::DestroySession, DestroyWait::Reply>,
      public SchedulableObject {
public:
    using Address = typename Traits::Address;
    using Info = typename Traits::SessionInfo;

    ~MembershipSession() override;

    // Registers "MulticastAddress" and "Version" after the base's attributes.
    void RegisterAttributes() override;
    void Finalize() override;

    // The address in the family's canonical form; sends nothing.
    std::string MulticastAddressGet() const;
    typename Traits::PublicVersion VersionGet() const;

    // The session's counters, made on the first call.
    Info* SessionInfoGet();
    // Tears the counters down; std::runtime_error when there are none or `info` is another object.
    void SessionInfoDestroy(Info& info);

    // A new schedule of the class `type` for this session, owned by the caller (not entered in
    // the schedule list); TechnicalError for a class the version does not make.
    virtual Schedule* createSchedule(const std::type_info& type) = 0;

protected:
    MembershipSession(typename Traits::Protocol& protocol, typename Traits::Version version, Address address);

    // The parent protocol; PrivateExceptions::NullPointerException with the protocol's class name
    // without one.
    typename Traits::Protocol& ProtocolGet();

    // TechnicalError "<class>::createSchedule did not implement: <type>".
    [[noreturn]] static void refuseSchedule(const char* sessionClass, const std::type_info& type);

private:
    class Impl;
    PrivateState<typename Traits::Session, Impl> impl_;
};

}  // namespace API
