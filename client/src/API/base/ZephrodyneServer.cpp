/*
 * Owns the connection to one traffic server and lends it to the objects below. The constructor
 * checks the port and converts the time-out before it creates the client, so a bad port opens no
 * connection. Finalize ends the client, so getClient must not be used after it.
 */
#include "ZephrodyneServer.h"

#include <limits>
#include <vector>

#include "AbstractRefreshableResult.h"
#include "Exception.h"
#include "MakeString.h"
#include "Quorvane/RPC/Client.h"
#include "Zephrodyne.h"

namespace API {
namespace {

// The check must precede the cast, which would silently wrap: 70000 would become 4464.
unsigned short CheckedPort(int port) {
    if (port < 1 || port > 65535) throw ConfigError(MakeString() << "Invalid port " << port);
    return static_cast<unsigned short>(port);
}

// Drops fractions and clamps to the range of int: 2500000000 ns gives 2, while 999999999 ns and
// negative values give 0.
int TimeoutSeconds(long long timeoutNs) {
    const long long seconds = timeoutNs / 1000000000LL;
    if (seconds > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return seconds < 0 ? 0 : static_cast<int>(seconds);
}

}  // namespace

ZephrodyneServer::ZephrodyneServer(Zephrodyne& root, const std::string& host, int port, long long timeoutNs)
    : AbstractObject(root, "ZephrodyneServer"),
      root_(root),
      client_(std::make_unique<Quorvane::RPC::Client>(host, CheckedPort(port),
                                                      TimeoutSeconds(timeoutNs))) {}

ZephrodyneServer::~ZephrodyneServer() = default;

void ZephrodyneServer::Initialize() { AbstractObject::Initialize(); }

// Children first: their one-way Destroy commands go out on the still open connection, which
// the client writes out before it closes.
void ZephrodyneServer::Finalize() {
    AbstractObject::Finalize();
    client_.reset();
}

Quorvane::RPC::Client& ZephrodyneServer::getClient() { return *client_; }

const Quorvane::RPC::Client& ZephrodyneServer::getClient() const { return *client_; }

void ZephrodyneServer::ResultsRefreshAll() { root_.ResultsRefresh(GetChildrenByType<AbstractRefreshableResult>()); }

}  // namespace API
