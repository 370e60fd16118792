#pragma once
// One traffic server below the root: the object that owns the server's connection. Every object
// below it sends its commands through getClient().

#include <memory>
#include <string>

#include "AbstractObject.h"
#include "Proxy.h"

namespace Quorvane {
namespace RPC {
class Client;
}  // namespace RPC
}  // namespace Quorvane

namespace API {

class Zephrodyne;

class ZephrodyneServer : public AbstractObject, public proxy::Proxiable<ZephrodyneServer> {
public:
    // Connects to `host` on `port` (1 to 65535, else ConfigError) with a time-out of `timeoutNs` taken in whole
    // seconds (less than one second: 10 s), on the caller's thread, and reads the server's
    // command list. Raises the connection's errors (Quorvane::RPC::Client).
    ZephrodyneServer(Zephrodyne& root, const std::string& host, int port, long long timeoutNs);
    ~ZephrodyneServer() override;

    void Initialize() override;
    // Closes the connection.
    void Finalize() override;

    Quorvane::RPC::Client& getClient();
    const Quorvane::RPC::Client& getClient() const;

    // Refreshes every topmost result below the server through the root's ResultsRefresh.
    void ResultsRefreshAll();

private:
    Zephrodyne& root_;
    std::unique_ptr<Quorvane::RPC::Client> client_;
};

}  // namespace API
