#pragma once
// The vocabulary of optional features that traffic ports and endpoint agents report.

#include <string>

namespace Quorvane {
namespace Communication {

// Numbers 0 to 3 form the first block; from 100 on, each multiple of ten starts a block whose
// members step by one. No other number is a member.
enum class CapabilityType : int {
    Unknown = 0,
    IPv4 = 1,
    IPv6 = 2,
    VlanStacking = 3,

    TxLatency = 100,
    RxLatencyBasic = 101,
    RxLatencyDistribution = 102,
    CombineL4ChecksumTxTimestamp = 103,
    RxLatencyDistributionOverTime = 104,

    TxOutOfSequence = 110,
    RxOutOfSequenceBasic = 111,

    TcpRestart = 120,
    HttpRequestDuration = 121,
    HttpRequestSize = 122,
    HttpRequestUri = 123,
    TcpL4S = 124,

    PacketDump = 130,
    MonitorNetworkInfo = 140,
    ScenarioStop = 150,
    ScenarioLiveResultUpdates = 160,
};

// The dotted name of a member; "UNKNOWN" for a number that is not a member.
std::string CapabilityToName(CapabilityType type);

// The member with exactly this name (case-sensitive); CapabilityType::Unknown for any other text.
CapabilityType NameToCapability(const std::string& name);

// The description shown to users; that of CapabilityType::Unknown for a number that is not a member.
std::string CapabilityDescription(CapabilityType type);

}  // namespace Communication
}  // namespace Quorvane
