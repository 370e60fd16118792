#pragma once
// Commands and helpers shared by the tests of the client end.

#include <chrono>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/MessageProtocol/MessageClient.h"
#include "Quorvane/RPC/RemoteId.h"
#include "TestPeer.h"

namespace Quorvane {
namespace Communication {
namespace Probe {
struct SetLimit : RPC::CommandType<void, RPC::RemoteId, int> {};
struct GetLimit : RPC::CommandType<int, RPC::RemoteId> {};
struct Echo : RPC::CommandType<std::string, std::string> {};
struct GetCount : RPC::CommandType<long long, RPC::RemoteId, long long, long long> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};
struct GetTable : RPC::CommandType<std::map<int, long long>, RPC::RemoteId> {};
}  // namespace Probe
}  // namespace Communication

namespace RPC {
namespace Testing {

namespace Probe = Quorvane::Communication::Probe;
using Clock = std::chrono::steady_clock;
using TransportError = MessageProtocol::MessageClient::ConnectionError;

inline const std::vector<std::string> kCommands = {"Probe.Destroy", "Probe.Echo", "Probe.GetCount/Batch",
                                                   "Probe.GetLimit", "Probe.GetTable", "Probe.SetLimit"};

inline std::unique_ptr<Client> Connect(const TestPeer& peer) {
    return std::make_unique<Client>("127.0.0.1", peer.port(), 5);
}

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A mapper: raises a logic_error naming the RPC error it replaced; lets other errors pass.
inline void MapToLogicError() {
    try {
        throw;
    } catch (const Exception& e) {
        throw std::logic_error(std::string("mapped ") + e.what());
    }
}

// The exception a callable raises (null when it returns).
template <class F> std::exception_ptr Raised(F&& f) {
    try {
        f();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// what() of the exception when it is an E, else "<other exception>" ("<no exception>" for null).
template <class E> std::string WhatIf(const std::exception_ptr& e) {
    if (!e) return "<no exception>";
    try {
        std::rethrow_exception(e);
    } catch (const E& error) {
        return error.what();
    } catch (...) {
        // Any other exception: the text below says so.
    }
    return "<other exception>";
}

inline RecursiveAttribute EchoArgs(const std::string& text) { return Pack(std::make_tuple(text)); }

// The command name of a request.
inline std::string CommandName(const Frame& request) {
    const RecursiveAttribute tree = PeerConnection::Tree(request);
    return tree.getVector<RecursiveAttribute>().at(0).getVector<std::string>().at(0);
}

// The text argument of an Echo request.
inline std::string EchoText(const Frame& request) {
    const RecursiveAttribute tree = PeerConnection::Tree(request);
    const RecursiveAttribute& args = tree.getVector<RecursiveAttribute>().at(1);
    return args.getVector<RecursiveAttribute>().at(0).getVector<std::string>().at(0);
}

}  // namespace Testing
}  // namespace RPC
}  // namespace Quorvane
