#pragma once
// One 802.1Q tag in the layer-2.5 stack of a traffic port, made by ZephrodynePort::Layer25VlanAdd.
// Creating the object adds the tag to the port on the server; the tag then reads and writes its
// identifier, priority, drop-eligible flag and TPID there.
//
// The way to the server is fixed at creation: when the server lists VLAN.GetCount it stacks
// tags and the new tag is addressed by its index (the count after the add, minus one); otherwise
// the port has one tag, addressed by the port alone, and the TPID stays on the client (0x8100 at
// first, never sent).
//
// Identifier, priority and drop-eligible flag are cached: the first read asks the server, a
// successful set stores the value, and later reads send nothing. The TPID is not cached.
// No command removes a tag: it stays on the server until the server drops the port.

#include <memory>

#include "core/PrivateState.h"
#include "port/Layer2_5Configuration.h"
#include "port/PortChildLists.h"
#include "core/Proxy.h"

namespace API {

class ZephrodynePort;

class VLANTag : public Layer25Configuration, public proxy::Proxiable<VLANTag> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::VLANTag;

    // Sends VLAN.AddVLANTag, then (when listed) VLAN.GetCount. A count below 1 is a server error
    // (API::TechnicalError); the tag the server added stays there.
    explicit VLANTag(ZephrodynePort& port);
    ~VLANTag() override;

    // Registers "ID", "TPID" (0x and at least four lower-case hexadecimal digits), "Priority"
    // and "DropEligible" (1 or 0).
    void RegisterAttributes() override;
    // Sends nothing.
    void Finalize() override;

    int IDGet() const;
    void IDSet(int id);
    int PriorityGet() const;
    void PrioritySet(int priority);
    bool DropEligibleGet() const;
    void DropEligibleSet(bool dropEligible);
    int ProtocolIDGet() const;
    void ProtocolIDSet(int tpid);

private:
    class Impl;
    PrivateState<VLANTag, Impl> impl_;
};

}  // namespace API
