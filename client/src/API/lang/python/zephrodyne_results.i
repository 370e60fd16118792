// Typemaps shared by the result histories.
//
//     %zeph_history_typemaps(API::StreamResultData)
//     class StreamResultHistory ... { ... CumulativeGetByTime(long long timestamp) const; ... };
//     %clear long long timestamp;

%define %zeph_history_typemaps(SAMPLE)
// The time stamp of a look-up by time is reported as the C++ declaration names it.
%zeph_std_int64(timestamp)

// A list of samples comes back as a new tuple of proxies that do not own their samples, in the
// history's order.
%zeph_sample_tuple(SAMPLE)
%enddef
