#pragma once
// The two families of multicast membership, IGMP over a port's IPv4 configuration and MLD over
// its IPv6 configuration. The protocol and session classes are built once, over one of these
// traits types (MembershipProtocol.h, MembershipSession.h); a family states what tells it apart:
//
// - its classes, the configuration it hangs on, its address type and its version numbers;
// - its command area ("IGMP", "MLD") and the commands of a filtered listen and its schedule;
// - how the protocol's Destroy is sent: IGMP one-way after the sessions are gone, MLD waited for
//   before them (an error leaves Finalize; the configuration's handle logs it);
// - its object names, which also make its error texts.
//
// The counter ids of each family's counters classes are their own (MLD's version 1 done and
// report counters are swapped against the order of IGMP's); they are listed with those classes.

#include "core/AreaNames.h"
#include "core/RemoteObject.h"
#include "multicast/MulticastTypes.h"
#include "Quorvane/Communication/Commands/IGMP.h"
#include "Quorvane/Communication/Commands/MLD.h"
#include "Quorvane/IPv4Address.h"
#include "Quorvane/IPv6Address.h"

namespace API {

class IGMPIPMulticastListen;
class IGMPv3MemberSession;
class IGMPMemberSession;
class IGMPMemberSessionInfo;
class IGMPProtocol;
class IGMPProtocolInfo;
class IPv4Configuration;
class IPv6Configuration;
class MLDMulticastListenerSession;
class MLDMulticastListenerSessionInfo;
class MLDProtocol;
class MLDProtocolInfo;
class MLDv2IPMulticastListen;
class MLDv2MulticastListenerSession;

// The commands and types that both areas name alike, from the area's namespace.
#define ZEPH_MEMBERSHIP_AREA_COMMANDS(Area)                                                        \
    ZEPH_AREA_NAMES(Area, (Version)(FilterMode)(Create)(Destroy)(CreateSession)(DestroySession))   \
    using CreateListenSchedule = Quorvane::Communication::Area::CreateIPMulticastListenSchedule;   \
    using SetScheduleFilterMode = Quorvane::Communication::Area::Schedule::SetFilterMode;          \
    using SetScheduleSourceList = Quorvane::Communication::Area::Schedule::SetSourceList

struct IGMPTraits {
    using Configuration = IPv4Configuration;
    using Protocol = IGMPProtocol;
    using ProtocolInfo = IGMPProtocolInfo;
    using Session = IGMPMemberSession;
    using SessionInfo = IGMPMemberSessionInfo;
    using ListenSession = IGMPv3MemberSession;
    using ListenSchedule = IGMPIPMulticastListen;
    using Address = Quorvane::IPv4Address;
    using PublicVersion = IGMPVersion;

    ZEPH_MEMBERSHIP_AREA_COMMANDS(IGMP);
    using Listen = Quorvane::Communication::IGMP::IPMulticastListen;

    static constexpr DestroyWait ProtocolDestroy = DestroyWait::None;

    static constexpr const char* ProtocolName = "IGMPProtocol";
    static constexpr const char* ProtocolInfoName = "IGMPProtocolInfo";
    static constexpr const char* SessionName = "IGMPMemberSession";
    static constexpr const char* SessionInfoName = "IGMPMemberSessionInfo";
    static constexpr const char* ListenSessionName = "IGMPv3MemberSession";
};

struct MLDTraits {
    using Configuration = IPv6Configuration;
    using Protocol = MLDProtocol;
    using ProtocolInfo = MLDProtocolInfo;
    using Session = MLDMulticastListenerSession;
    using SessionInfo = MLDMulticastListenerSessionInfo;
    using ListenSession = MLDv2MulticastListenerSession;
    using ListenSchedule = MLDv2IPMulticastListen;
    using Address = Quorvane::IPv6Address;
    using PublicVersion = MLDVersion;

    ZEPH_MEMBERSHIP_AREA_COMMANDS(MLD);
    using Listen = Quorvane::Communication::MLD::IPv6MulticastListen;

    static constexpr DestroyWait ProtocolDestroy = DestroyWait::Reply;

    static constexpr const char* ProtocolName = "MLDProtocol";
    static constexpr const char* ProtocolInfoName = "MLDProtocolInfo";
    static constexpr const char* SessionName = "MLDMulticastListenerSession";
    static constexpr const char* SessionInfoName = "MLDMulticastListenerSessionInfo";
    static constexpr const char* ListenSessionName = "MLDv2MulticastListenerSession";
};

#undef ZEPH_MEMBERSHIP_AREA_COMMANDS

}  // namespace API
