#pragma once
// The client's own errors. All derive from Quorvane::RPC::Exception and add their names to the
// type chain, base first. Client re-exports the connection errors under its own scope
// (Client::ConnectionError, Client::ConnectionTimeout); Client::BadResultCode is its own.

#include <string>

#include "Quorvane/RPC/Exception.h"

namespace Quorvane {
namespace RPC {

// A command the server did not list; the message is the command's name.
class UnknownCommand : public Exception {
public:
    explicit UnknownCommand(const std::string& name) : Exception(name) { addType("UnknownCommand"); }
};

// The connection could not be made or is lost; the message is "host:port".
class ClientConnectionError : public Exception {
public:
    ClientConnectionError(const std::string& host, int port) : Exception(host + ":" + std::to_string(port)) {
        addType("ConnectionError");
    }
};

// The server did not accept the connection in time, or refused it.
class ClientConnectionTimeout : public ClientConnectionError {
public:
    ClientConnectionTimeout(const std::string& host, int port) : ClientConnectionError(host, port) {
        addType("ConnectionTimeout");
    }
};

}  // namespace RPC
}  // namespace Quorvane
