#pragma once
// The client's own errors. All derive from Quorvane::RPC::Exception and add their names to the
// type chain, base first. Client re-exports the connection errors and BadResultCode under its
// own scope (Client::ConnectionError, Client::ConnectionTimeout, Client::BadResultCode,
// Client::MalformedReply).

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

// A reply code other than success and remote error; the message is the code read as an
// unsigned 32-bit number.
class BadResultCode : public Exception {
public:
    explicit BadResultCode(int code) : Exception(std::to_string(static_cast<unsigned int>(code))) {
        addType("BadResultCode");
    }
};

// A successful reply that could not be read as its command's result: a value of the wrong kind,
// or a value or member missing. The message names the command and what was wrong with the reply:
// "<command>: the server's reply <fault>".
class MalformedReply : public Exception {
public:
    MalformedReply(const std::string& command, const std::string& fault)
        : Exception(command + ": the server's reply " + fault) {
        addType("MalformedReply");
    }
};

}  // namespace RPC
}  // namespace Quorvane
