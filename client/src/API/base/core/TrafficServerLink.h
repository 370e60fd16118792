#pragma once
// How the object core reaches the traffic server above an object. The traffic server object
// (session layer) sits above the core, so the core does not include it: the server implements
// this interface, and the core looks for the nearest implementation among an object's
// ancestors. Schedules, schedulable objects and schedule groups send through it.

#include "Quorvane/RPC/ClientFwd.h"

namespace API {

class AbstractObject;
class ZephrodyneServer;

class TrafficServerLink {
public:
    // The server's connection.
    virtual Quorvane::RPC::Client& getClient() = 0;
    // The traffic server object itself.
    virtual ZephrodyneServer* trafficServerGet() = 0;

    // The nearest traffic server above `object` (its ancestors, not the object itself);
    // std::runtime_error "There is no server" without one.
    static TrafficServerLink& above(const AbstractObject& object);

protected:
    ~TrafficServerLink() = default;
};

}  // namespace API
