// Latency distribution analysers of a traffic port. The port makes and owns them
// (ZephrodynePort_RxLatencyDistributionAdd); an analyser owns its result objects, which scripts
// get without ownership.

%{
#include "frame/FrameTagTx.h"
#include "latency/LatencyDistribution.h"
#include "latency/LatencyDistributionResultHistory.h"
#include "latency/LatencyDistributionResultSnapshot.h"
%}

namespace API {

class LatencyDistributionResultHistory;
class LatencyDistributionResultSnapshot;

%feature("docstring") LatencyDistribution "A latency distribution analyser of a traffic port: the latency and jitter of the received frames that match its filter, and their number per latency bucket of a range."
%feature("docstring") LatencyDistribution::ResultGet "Reads the analyser's counters into a new snapshot; the snapshot of the previous call is gone afterwards.\n\n:rtype: LatencyDistributionResultSnapshot"
%feature("docstring") LatencyDistribution::ResultHistoryGet "The analyser's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: LatencyDistributionResultHistory"
%feature("docstring") LatencyDistribution::BucketCountGet "The number of buckets, asked from the server.\n\n:rtype: int"
%feature("docstring") LatencyDistribution::BucketWidthGet "The width of one bucket in nanoseconds, asked from the server.\n\n:rtype: int"
%feature("docstring") LatencyDistribution::RangeMinimumGet "The lowest latency of the range (counted in), in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistribution::RangeMaximumGet "The highest latency of the range (counted out), in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistribution::RangeSet "Sets the range of the buckets; the server judges it and divides it into buckets.\n\n:param minimum: nanoseconds\n:type minimum: int\n:param maximum: nanoseconds\n:type maximum: int"
%feature("docstring") LatencyDistribution::RangeGet "The range of the buckets as (minimum, maximum) in nanoseconds: a new pair.\n\n:rtype: Int64Pair"
%feature("docstring") LatencyDistribution::ResultClear "Clears the analyser's counters on the server; results already read keep their values until refreshed."
%feature("docstring") LatencyDistribution::FilterSet "Sets the filter; the counters go on.\n\n:param filter: a filter expression, empty for every frame\n:type filter: str"
%feature("docstring") LatencyDistribution::FilterGet "The filter last accepted by the server (empty for a new analyser).\n\n:rtype: str"
%feature("docstring") LatencyDistribution::FrameTagSet "Reads the time tag as a frame's transmit tag is set: its format, its length and alignment, and its position.\n\n:param tag: the frame's transmit tag\n:type tag: FrameTagTx"

class LatencyDistribution : public Latency {
public:
    LatencyDistributionResultSnapshot* ResultGet();
    LatencyDistributionResultHistory* ResultHistoryGet();
    int BucketCountGet() const;
    int64_t BucketWidthGet() const;
    int64_t RangeMinimumGet() const;
    int64_t RangeMaximumGet() const;
    void RangeSet(int64_t minimum, int64_t maximum);
    std::pair< int64, int64 > RangeGet() const;
    void ResultClear();
    void FilterSet(const std::string& filter);
    std::string FilterGet() const;
    void FrameTagSet(FrameTagTx& tag);
};

}  // namespace API
