/*
 * Translates capability numbers to names and descriptions, and names back to numbers, from a
 * single constant table. The lookups by number share FindRow, while the lookup by name walks the
 * same rows itself, so one row serves both directions. Values without a row get a fallback and
 * raise no error. With about twenty rows, a linear search is enough and the order of rows does not
 * affect the results.
 */
#include "Quorvane/Communication/CapabilityType.h"

namespace Quorvane {
namespace Communication {

namespace {

// The pointers refer to string literals, which last for the whole program, so a row owns nothing.
struct CapabilityRow {
    CapabilityType type;
    const char* name;
    const char* description;
};

// Constant data: ready before any code runs and never destroyed, so it may be read from any
// thread at any time.
constexpr CapabilityRow kCapabilities[] = {
    {CapabilityType::Unknown, "Unknown", "Unknown capability"},
    {CapabilityType::IPv4, "IPv4", "True when IPv4 traffic is supported"},
    {CapabilityType::IPv6, "IPv6", "True when IPv6 traffic is supported"},
    {CapabilityType::VlanStacking, "Vlan.Stacking",
     "Maximum number of stacked VLANs supported on this Zephrodyne interface"},
    {CapabilityType::TxLatency, "Tx.Latency", "True when Latency tagging in streams is supported"},
    {CapabilityType::RxLatencyBasic, "Rx.Latency.Basic", "True when basic Latency processing is supported"},
    {CapabilityType::RxLatencyDistribution, "Rx.Latency.Distribution",
     "True when LatencyDistribution measurement is supported"},
    {CapabilityType::CombineL4ChecksumTxTimestamp, "Combine.L4Checksum.TxTimestamp",
     "True when UDP/TCP checksum auto-correction can be combined with TX timestamp insertion"},
    {CapabilityType::RxLatencyDistributionOverTime, "Rx.Latency.Distribution.OverTime",
     "True when LatencyDistribution measurement over time is supported"},
    {CapabilityType::TxOutOfSequence, "Tx.OutOfSequence", "True when sequence number tagging in streams is supported"},
    {CapabilityType::RxOutOfSequenceBasic, "Rx.OutOfSequence.Basic",
     "True when basic sequence number processing is supported"},
    {CapabilityType::TcpRestart, "Tcp.Restart", "True when basic TCP restart is supported"},
    {CapabilityType::HttpRequestDuration, "Http.Request.Duration",
     "True when the HTTP Client supports duration based requests"},
    {CapabilityType::HttpRequestSize, "Http.Request.Size", "True when the HTTP Client supports size based requests"},
    {CapabilityType::HttpRequestUri, "Http.Request.Uri", "True when the HTTP Client supports trivial URI requests"},
    {CapabilityType::TcpL4S, "Tcp.L4S", "True when the device supports L4S flows"},
    {CapabilityType::PacketDump, "PacketDump", "True when bidirectional capturing on the interface is supported"},
    {CapabilityType::MonitorNetworkInfo, "Monitor.NetworkInfo",
     "True when the Endpoint is able to monitor network information like IP, link speed, SSID, BSSID."},
    {CapabilityType::ScenarioStop, "Scenario.Stop", "True when the Endpoint is able to stop a running scenario."},
    {CapabilityType::ScenarioLiveResultUpdates, "Scenario.LiveResultUpdates",
     "True when the Endpoint is able to provide live result updates."},
};

// Gives a pointer into the constant table, which the caller must not free, or null when no row
// matches. Null is possible because the enum has a fixed underlying type and can hold any int, for
// example 105 received from elsewhere.
const CapabilityRow* FindRow(CapabilityType type) {
    for (const CapabilityRow& row : kCapabilities) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

}  // namespace

std::string CapabilityToName(CapabilityType type) {
    const CapabilityRow* row = FindRow(type);
    // The capitals keep a number without a row apart from the member Unknown, whose row gives
    // "Unknown".
    return row ? row->name : "UNKNOWN";
}

CapabilityType NameToCapability(const std::string& name) {
    for (const CapabilityRow& row : kCapabilities) {
        // Compares contents, not pointers, because the left side is a std::string. "Tcp.L4S"
        // matches its row, while "tcp.l4s" runs through the table and ends in the fallback.
        if (name == row.name) return row.type;
    }
    return CapabilityType::Unknown;
}

std::string CapabilityDescription(CapabilityType type) {
    const CapabilityRow* row = FindRow(type);
    // The second lookup is dereferenced without a check, so the Unknown row must remain in the
    // table.
    return row ? row->description : FindRow(CapabilityType::Unknown)->description;
}

}  // namespace Communication
}  // namespace Quorvane
