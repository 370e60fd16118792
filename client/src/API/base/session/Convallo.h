#pragma once
// The connection to one coordination server, the server that manages endpoint agents. This is
// the connection alone: the agents, the users and the coordination server's own description
// and error table are not part of this class yet.

#include <memory>
#include <string>

#include "core/AbstractObject.h"
#include "core/Proxy.h"

namespace Quorvane {
namespace RPC {
class Client;
}  // namespace RPC
}  // namespace Quorvane

namespace API {

class Zephrodyne;

class Convallo : public AbstractObject, public proxy::Proxiable<Convallo> {
public:
    // Connects as ZephrodyneServer does (port 1 to 65535, else ConfigError; time-out in whole
    // seconds, at least one) and raises the connection's errors, which the root translates.
    Convallo(Zephrodyne& root, const std::string& host, int port, long long timeoutNs);
    ~Convallo() override;

    void Initialize() override;
    // Closes the connection.
    void Finalize() override;

    Quorvane::RPC::Client& getClient();
    const Quorvane::RPC::Client& getClient() const;

private:
    std::unique_ptr<Quorvane::RPC::Client> client_;
};

}  // namespace API
