// Basic latency analysers of endpoint agents. The agent makes and owns them
// (Ambrovant_RxLatencyBasicAdd); an analyser owns its result objects, which scripts get without
// ownership.

%{
#include "latency/LatencyBasicMobile.h"
#include "latency/LatencyBasicResultHistory.h"
#include "latency/LatencyBasicResultSnapshot.h"
%}

%zeph_std_int64(duration)

namespace API {

class LatencyBasicResultHistory;
class LatencyBasicResultSnapshot;

%feature("docstring") LatencyBasicMobile "A basic latency analyser of an endpoint agent: the latency and jitter of the UDP frames the agent receives from one source address and port on one destination port, while it listens."
%feature("docstring") LatencyBasicMobile::ResultClear "Clears the analyser's counters on the server, then its result objects."
%feature("docstring") LatencyBasicMobile::ResultHistoryGet "The analyser's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: LatencyBasicResultHistory"
%feature("docstring") LatencyBasicMobile::ResultGet "The analyser's counters; made and refreshed on first use, then the same object.\n\n:rtype: LatencyBasicResultSnapshot"
%feature("docstring") LatencyBasicMobile::FilterSourceAddressGet "The source address of the frames to measure; asked from the server until it is known.\n\n:rtype: str"
%feature("docstring") LatencyBasicMobile::FilterSourceAddressSet "Sets the source address of the frames to measure, unchecked.\n\n:param address: the address\n:type address: str"
%feature("docstring") LatencyBasicMobile::FilterUdpSourcePortGet "The UDP source port of the frames to measure; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") LatencyBasicMobile::FilterUdpSourcePortSet "Sets the UDP source port of the frames to measure; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") LatencyBasicMobile::FilterUdpDestinationPortGet "The UDP port on which the agent listens; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") LatencyBasicMobile::FilterUdpDestinationPortSet "Sets the UDP port on which the agent listens; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") LatencyBasicMobile::DurationGet "How long the agent listens, in nanoseconds; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") LatencyBasicMobile::DurationSet "Sets how long the agent listens; a duration below 1 raises RuntimeError and sends nothing.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") LatencyBasicMobile::FilterGet ":meta private:"
%feature("docstring") LatencyBasicMobile::FilterSet ":meta private:"

class LatencyBasicMobile : public Latency {
public:
    void ResultClear();
    LatencyBasicResultHistory* ResultHistoryGet();
    LatencyBasicResultSnapshot* ResultGet();
    std::string FilterSourceAddressGet() const;
    void FilterSourceAddressSet(const std::string& address);
    int32_t FilterUdpSourcePortGet() const;
    void FilterUdpSourcePortSet(int32_t port);
    int32_t FilterUdpDestinationPortGet() const;
    void FilterUdpDestinationPortSet(int32_t port);
    int64_t DurationGet() const;
    void DurationSet(long long duration);
    std::string FilterGet() const;
    void FilterSet(const std::string& filter);
};

}  // namespace API

%clear long long duration;
