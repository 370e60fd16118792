// IEEE 802.1Q tags in a port's layer-2.5 stack. A tag belongs to its port; scripts get tags
// from the port (Layer25VlanAdd, Layer25VlanGet) and never create or delete them.

%{
#include "port/VLANTag.h"
%}

// The tag's fields are 32-bit integers, and the binding's messages name them so.
typedef int int32_t;

namespace API {

%feature("docstring") VLANTag "One IEEE 802.1Q tag in a traffic port's stack of VLAN tags."
%feature("docstring") VLANTag::ProtocolIDGet "The tag protocol identifier (TPID); asked from the server on every call where the server stacks tags.\n\n:rtype: int"
%feature("docstring") VLANTag::IDSet "Sets the VLAN identifier.\n\n:param id: the identifier\n:type id: int"
%feature("docstring") VLANTag::IDGet "The VLAN identifier; asked from the server only until it is known.\n\n:rtype: int"
%feature("docstring") VLANTag::PrioritySet "Sets the priority.\n\n:param priority: the priority\n:type priority: int"
%feature("docstring") VLANTag::PriorityGet "The priority; asked from the server only until it is known.\n\n:rtype: int"
%feature("docstring") VLANTag::DropEligibleSet "Sets the drop-eligible indicator.\n\n:param dropEligible: the flag\n:type dropEligible: bool"
%feature("docstring") VLANTag::DropEligibleGet "The drop-eligible indicator; asked from the server only until it is known.\n\n:rtype: bool"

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
