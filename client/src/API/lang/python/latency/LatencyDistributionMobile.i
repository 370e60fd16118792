// Latency distribution analysers of endpoint agents. The agent makes and owns them
// (Ambrovant_RxLatencyDistributionAdd); an analyser owns its result objects, which scripts get
// without ownership.

%{
#include "latency/LatencyDistributionMobile.h"
#include "latency/LatencyDistributionResultHistory.h"
#include "latency/LatencyDistributionResultSnapshot.h"
%}

%zeph_std_int64(duration)

namespace API {

class LatencyDistributionResultHistory;
class LatencyDistributionResultSnapshot;

%feature("docstring") LatencyDistributionMobile "A latency distribution analyser of an endpoint agent: the latency and jitter of the UDP frames the agent receives from one source address and port on one destination port, while it listens, and their number per latency bucket of a range."
%feature("docstring") LatencyDistributionMobile::ResultGet "Reads the analyser's counters into a new snapshot; the snapshot of the previous call is gone afterwards.\n\n:rtype: LatencyDistributionResultSnapshot"
%feature("docstring") LatencyDistributionMobile::ResultHistoryGet "The analyser's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: LatencyDistributionResultHistory"
%feature("docstring") LatencyDistributionMobile::BucketCountGet "The number of buckets, asked from the server.\n\n:rtype: int"
%feature("docstring") LatencyDistributionMobile::BucketWidthGet "The width of one bucket in nanoseconds, asked from the server.\n\n:rtype: int"
%feature("docstring") LatencyDistributionMobile::RangeGet "The range of the buckets as (minimum, maximum) in nanoseconds: a new pair.\n\n:rtype: Int64Pair"
%feature("docstring") LatencyDistributionMobile::RangeMinimumGet "The lowest latency of the range (counted in), in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionMobile::RangeMaximumGet "The highest latency of the range (counted out), in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionMobile::RangeSet "Sets the range of the buckets; the server judges it and divides it into buckets.\n\n:param minimum: nanoseconds\n:type minimum: int\n:param maximum: nanoseconds\n:type maximum: int"
%feature("docstring") LatencyDistributionMobile::ResultClear "Clears the analyser's counters on the server; results already read keep their values until refreshed."
%feature("docstring") LatencyDistributionMobile::FilterSet ":meta private:"
%feature("docstring") LatencyDistributionMobile::FilterGet "The filter composed from the source address and the two ports.\n\n:rtype: str"
%feature("docstring") LatencyDistributionMobile::FilterSourceAddressGet "The source address of the frames to measure; asked from the server until it is known.\n\n:rtype: str"
%feature("docstring") LatencyDistributionMobile::FilterSourceAddressSet "Sets the source address of the frames to measure, unchecked.\n\n:param address: the address\n:type address: str"
%feature("docstring") LatencyDistributionMobile::FilterUdpSourcePortGet "The UDP source port of the frames to measure; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") LatencyDistributionMobile::FilterUdpSourcePortSet "Sets the UDP source port of the frames to measure; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") LatencyDistributionMobile::FilterUdpDestinationPortGet "The UDP port on which the agent listens; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") LatencyDistributionMobile::FilterUdpDestinationPortSet "Sets the UDP port on which the agent listens; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") LatencyDistributionMobile::DurationGet "How long the agent listens, in nanoseconds; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") LatencyDistributionMobile::DurationSet "Sets how long the agent listens; a duration below 1 raises RuntimeError and sends nothing.\n\n:param duration: nanoseconds\n:type duration: int"

class LatencyDistributionMobile : public Latency {
public:
    LatencyDistributionResultSnapshot* ResultGet();
    LatencyDistributionResultHistory* ResultHistoryGet();
    int BucketCountGet() const;
    int64_t BucketWidthGet() const;
    std::pair< int64, int64 > RangeGet() const;
    int64_t RangeMinimumGet() const;
    int64_t RangeMaximumGet() const;
    void RangeSet(int64_t minimum, int64_t maximum);
    void ResultClear();
    void FilterSet(const std::string& filter);
    std::string FilterGet() const;
    std::string FilterSourceAddressGet() const;
    void FilterSourceAddressSet(const std::string& address);
    int32_t FilterUdpSourcePortGet() const;
    void FilterUdpSourcePortSet(int32_t port);
    int32_t FilterUdpDestinationPortGet() const;
    void FilterUdpDestinationPortSet(int32_t port);
    int64_t DurationGet() const;
    void DurationSet(long long duration);
};

}  // namespace API

%clear long long duration;
