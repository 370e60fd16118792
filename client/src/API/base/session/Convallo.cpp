/*
 * Holds one RPC client that is created in the constructor, with port and time-out converted first,
 * and destroyed in Finalize.
 */
#include "session/Convallo.h"

#include "session/ConnectionParameters.h"
#include "Quorvane/RPC/Client.h"
#include "session/Zephrodyne.h"

namespace API {

Convallo::Convallo(Zephrodyne& root, const std::string& host, int port, long long timeoutNs)
    : AbstractObject(root, "Convallo"),
      client_(std::make_unique<Quorvane::RPC::Client>(host, Detail::ConnectionPort(port),
                                                      Detail::ConnectionTimeoutSeconds(timeoutNs))) {}

// Defaulted here because unique_ptr needs the complete Client type, which the header only
// declares.
Convallo::~Convallo() = default;

void Convallo::Initialize() { AbstractObject::Initialize(); }

void Convallo::Finalize() {
    AbstractObject::Finalize();
    // Leaves client_ null, so getClient must not be called afterwards.
    client_.reset();
}

Quorvane::RPC::Client& Convallo::getClient() { return *client_; }

const Quorvane::RPC::Client& Convallo::getClient() const { return *client_; }

}  // namespace API
