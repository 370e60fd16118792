#pragma once
// One traffic port: created by the server on an interface when a script asks the interface for
// a port, and removed from the server when it is finalized. This class holds the port's
// identity (remote id, interface, server); its configuration and traffic objects are added by
// their own classes.

#include <memory>
#include <string>

#include "AbstractObject.h"
#include "Proxy.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

class ZephrodyneInterface;
class ZephrodyneServer;

class ZephrodynePort : public AbstractObject,
                       public Quorvane::RPC::ClientObject<ZephrodynePort>,
                       public proxy::Proxiable<ZephrodynePort> {
public:
    // Creates the port on the server with the interface's id and the user's identity; an error
    // of the command propagates and nothing is left behind. Only ZephrodyneInterface::PortCreate
    // calls it.
    explicit ZephrodynePort(ZephrodyneInterface& interface);
    ~ZephrodynePort() override;

    // Registers "Name".
    void Initialize() override;
    // Sends the port's Destroy without waiting; errors are swallowed.
    void Finalize() override;

    const std::string& InterfaceNameGet() const;
    ZephrodyneInterface& GetZephrodyneInterface();
    // The interface's physical interface's server.
    ZephrodyneServer* ServerGet();
    long long InterfaceSpeedGet() const;
    long long InterfaceSwitchIdGet() const;

private:
    ZephrodyneInterface& interface_;
};

}  // namespace API
