// Basic triggers of endpoint agents. The agent makes and owns them (Ambrovant_RxTriggerBasicAdd);
// a trigger owns its result objects, which scripts get without ownership.

%{
#include "trigger/TriggerBasicMobile.h"
#include "trigger/TriggerBasicResultHistory.h"
#include "trigger/TriggerBasicResultSnapshot.h"
%}

%zeph_std_int64(duration)

namespace API {

class TriggerBasicResultHistory;
class TriggerBasicResultSnapshot;

%feature("docstring") TriggerBasicMobile "A basic trigger of an endpoint agent: counts the UDP frames the agent receives from one source address and port on one destination port, while it listens."
%feature("docstring") TriggerBasicMobile::FilterSourceAddressSet "Sets the source address of the frames to count, unchecked.\n\n:param address: the address\n:type address: str"
%feature("docstring") TriggerBasicMobile::FilterSourceAddressGet "The source address of the frames to count; asked from the server until it is known.\n\n:rtype: str"
%feature("docstring") TriggerBasicMobile::FilterUdpSourcePortSet "Sets the UDP source port of the frames to count; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") TriggerBasicMobile::FilterUdpSourcePortGet "The UDP source port of the frames to count; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") TriggerBasicMobile::FilterUdpDestinationPortSet "Sets the UDP port on which the agent listens; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") TriggerBasicMobile::FilterUdpDestinationPortGet "The UDP port on which the agent listens; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") TriggerBasicMobile::DurationSet "Sets how long the agent listens; a duration below 1 raises RuntimeError and sends nothing.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") TriggerBasicMobile::DurationGet "How long the agent listens, in nanoseconds; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") TriggerBasicMobile::FilterGet "The filter composed from the source address and the two ports.\n\n:rtype: str"
%feature("docstring") TriggerBasicMobile::ResultClear "Clears the trigger's result objects, then its counters on the server."
%feature("docstring") TriggerBasicMobile::ResultGet "The trigger's counters; made and refreshed on first use, then the same object.\n\n:rtype: TriggerBasicResultSnapshot"
%feature("docstring") TriggerBasicMobile::ResultHistoryGet "The trigger's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: TriggerBasicResultHistory"

class TriggerBasicMobile : public Trigger {
public:
    void FilterSourceAddressSet(const std::string& address);
    std::string FilterSourceAddressGet() const;
    void FilterUdpSourcePortSet(int32_t port);
    int32_t FilterUdpSourcePortGet() const;
    void FilterUdpDestinationPortSet(int32_t port);
    int32_t FilterUdpDestinationPortGet() const;
    void DurationSet(long long duration);
    int64_t DurationGet() const;
    std::string FilterGet() const;
    void ResultClear();
    TriggerBasicResultSnapshot* ResultGet();
    TriggerBasicResultHistory* ResultHistoryGet();
};

}  // namespace API

%clear long long duration;
