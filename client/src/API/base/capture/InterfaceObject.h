#pragma once
// The base of the objects that a traffic server keeps for one of its interfaces (PacketDump,
// InterfaceMonitor): a child of the interface, over the interface's connection, whose server
// object is made only when the server lists the area's create command (UnsupportedFeature with
// the class's name otherwise). The interface owns it and destroys it.

#include "core/AbstractObject.h"
#include "core/RemoteObject.h"

namespace API {

class ZephrodyneInterface;

template <class Self, class Create, class Destroy>
class InterfaceObject : public AbstractObject, public RemoteObject<Self, Destroy> {
public:
    ZephrodyneInterface* GetZephrodyneInterface() { return &interface_; }

protected:
    // Object name `name` below `interface`; creates the server object (see above).
    InterfaceObject(ZephrodyneInterface& interface, const char* name);
    ~InterfaceObject() override;

    ZephrodyneInterface& interface_;
};

}  // namespace API
