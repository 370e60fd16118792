/*
 * Gives the shared echo session its IPv6 names, and creates the server session as part of
 * construction.
 */
#include "icmp/ICMPv6EchoSession.h"

#include "icmp/ICMPv6Protocol.h"

namespace API {

// CreateOnServer is evaluated before the base is built, so when it throws there is no session
// object yet to take down.
ICMPv6EchoSession::ICMPv6EchoSession(ICMPv6Protocol& protocol, int identifier)
    : EchoSession(protocol, CreateOnServer(protocol, identifier), identifier) {}

ICMPv6EchoSession::~ICMPv6EchoSession() = default;

void ICMPv6EchoSession::HopLimitSet(int hopLimit) { HopCountSet(hopLimit); }

int ICMPv6EchoSession::HopLimitGet() const { return HopCountGet(); }

void ICMPv6EchoSession::TrafficClassSet(int trafficClass) { ServiceClassSet(trafficClass); }

int ICMPv6EchoSession::TrafficClassGet() const { return ServiceClassGet(); }

void ICMPv6EchoSession::EchoStatisticsClear() { CountersClear(); }

ICMPv6Protocol* ICMPv6EchoSession::GetICMPv6Protocol() { return &ProtocolGet(); }

const ICMPv6Protocol* ICMPv6EchoSession::GetICMPv6Protocol() const { return &ProtocolGet(); }

}  // namespace API
