// IEEE 802.1Q tags in a port's layer-2.5 stack. A tag belongs to its port; scripts get tags
// from the port (Layer25VlanAdd, Layer25VlanGet) and never create or delete them.

%{
#include "port/VLANTag.h"
%}

// The tag's fields are 32-bit integers, and the binding's messages name them so.
typedef int int32_t;

namespace API {

class VLANTag : public Layer25Configuration {
public:
    int32_t ProtocolIDGet() const;
    void ProtocolIDSet(int32_t tpid);
    void IDSet(int32_t id);
    int32_t IDGet() const;
    void PrioritySet(int32_t priority);
    int32_t PriorityGet() const;
    void DropEligibleSet(bool dropEligible);
    bool DropEligibleGet() const;
};

}  // namespace API
