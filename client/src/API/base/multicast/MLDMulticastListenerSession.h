#pragma once
// One MLD listener session: a multicast address that a port's IPv6 layer listens to, with MLD
// version 1 or 2. The MLD protocol creates the server session and builds the session of its
// version (MLDv1MulticastListenerSession, ...); this base holds what both versions share: the
// address, the version, the session's counters and the tear-down.
//
// Schedules made for a session (MLDv1StartListening, ...) belong to whoever made them, not to the session:
// they are its children, not in its schedule list, and are detached when the session goes.
//
// Tear-down: the counters, then "MLD.DestroySession", waited for (a failure leaves Finalize;
// the protocol's handle logs it and deletes the session all the same), then the schedules.

#include <memory>
#include <string>
#include <typeinfo>

#include "core/SchedulableObject.h"
#include "multicast/MulticastTypes.h"
#include "Quorvane/Communication/Commands/MLD.h"
#include "Quorvane/IPv6Address.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

class MLDMulticastListenerSessionInfo;
class MLDProtocol;
class Schedule;

class MLDMulticastListenerSession : public SchedulableObject, public Quorvane::RPC::ClientObject<MLDMulticastListenerSession> {
public:
    ~MLDMulticastListenerSession() override;

    // Registers "MulticastAddress" and "Version".
    void RegisterAttributes() override;
    void Initialize() override;
    void Finalize() override;

    // The address in its uncompressed form; sends nothing.
    std::string MulticastAddressGet() const;
    MLDVersion VersionGet() const;

    // The session's counters, made on the first call.
    MLDMulticastListenerSessionInfo* SessionInfoGet();
    // Tears the counters down; std::runtime_error when there are none or `info` is another object.
    void SessionInfoDestroy(MLDMulticastListenerSessionInfo& info);

    // The parent protocol; PrivateExceptions::NullPointerException "MLDProtocol" without one.
    MLDProtocol& GetMLDProtocol();

    // A new schedule of the class `type` for this session, owned by the caller (not entered in
    // the schedule list); TechnicalError for a class the version does not make.
    virtual Schedule* createSchedule(const std::type_info& type) = 0;

protected:
    MLDMulticastListenerSession(MLDProtocol& protocol, const Quorvane::RPC::RemoteId& id,
                      Quorvane::Communication::MLD::Version version, Quorvane::IPv6Address address);

    // TechnicalError "<class>::createSchedule did not implement: <type>".
    [[noreturn]] static void refuseSchedule(const char* sessionClass, const std::type_info& type);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace API
