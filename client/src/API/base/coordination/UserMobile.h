#pragma once
// A client that uses an endpoint agent, as the coordination server reported it: the agent's
// device id and the client's name. A local object: it has no server object and sends nothing.
// Its coordination server owns it until the next user query.

#include <string>

#include "core/AbstractObject.h"
#include "core/Proxy.h"

namespace API {

class Convallo;

class UserMobile : public AbstractObject, public proxy::Proxiable<UserMobile> {
public:
    // Object name "UserMobile" below the coordination server.
    UserMobile(Convallo* owner, const std::string& uuid, const std::string& name);
    ~UserMobile() override;

    // Registers "Name" (the device id is no attribute).
    void Initialize() override;
    void Finalize() override;

    const std::string& NameGet() const;
    // The device id of the agent in use.
    const std::string& UUIDGet() const;

private:
    std::string uuid_;
    std::string name_;
};

}  // namespace API
