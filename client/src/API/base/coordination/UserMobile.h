#pragma once
// A client that uses an endpoint agent, as the coordination server reported it: the agent's
// device id and the client's name (session/User.h: NamedUser, whose "Name" describes it; the
// device id is no attribute). A local object: it has no server object and sends nothing. Its
// coordination server owns it until the next user query.

#include <string>

#include "core/Proxy.h"
#include "session/User.h"

namespace API {

class Convallo;

class UserMobile : public NamedUser, public proxy::Proxiable<UserMobile> {
public:
    // Object name "UserMobile" below the coordination server.
    UserMobile(Convallo* owner, const std::string& uuid, const std::string& name);
    ~UserMobile() override;

    // The device id of the agent in use.
    const std::string& UUIDGet() const;

private:
    std::string uuid_;
};

}  // namespace API
