#pragma once
// The request and reply envelopes shared by both ends of a connection.
//
// Request body: LIST [STRING [command name], arguments], the arguments being the packed argument
// tuple of the command (an empty LIST when it has none).
// Reply body: LIST [INT32 [code], payload]; code 100 carries the result, code 101 a remote error
// LIST [STRING [type names, most general first], STRING [message]].

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/ExceptionMapper.h"
#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/RecursiveAttribute.h"

namespace Quorvane {
namespace RPC {

using ResultCode = int;
constexpr ResultCode ResultSuccess = 100;
constexpr ResultCode ResultRemoteError = 101;

// A request before serialisation: the command name and its packed argument list.
struct TypeErasedCommand {
    std::string name;
    RecursiveAttribute arguments;

    // The request tree LIST [STRING [name], arguments].
    RecursiveAttribute pack() const {
        std::vector<RecursiveAttribute> children;
        children.reserve(2);
        children.push_back(RecursiveAttribute(std::vector<std::string>{name}));
        children.push_back(arguments);
        return RecursiveAttribute(std::move(children));
    }
};

template <> struct Codec<TypeErasedCommand> {
    static RecursiveAttribute pack(const TypeErasedCommand& c) { return c.pack(); }
    static void unpack(const RecursiveAttribute& node, TypeErasedCommand& c) {
        std::tuple<std::string, RecursiveAttribute> t;
        Unpack(node, t);
        c.name = std::move(std::get<0>(t));
        c.arguments = std::move(std::get<1>(t));
    }
};

// Reads a reply body as its envelope (code, payload). Raises the errors of a body that does not
// parse or is not a (code, payload) pair.
std::tuple<ResultCode, RecursiveAttribute> ReadReplyEnvelope(const std::string& body);

// Raises the remote error of the payload of a ResultRemoteError reply, passed through `mapper`
// (when given; a malformed payload raises its unpacking error through the mapper instead).
[[noreturn]] void RaiseRemoteError(const RecursiveAttribute& payload, const ExceptionMapper* mapper);

namespace Detail {

// The library's own command: the names of every command the server accepts.
struct GetCommands : CommandType<std::vector<std::string>> {};

inline const std::string& GetTypeName(Identity<GetCommands>) {
    static const std::string& name = *new std::string("RPC.Server.GetCommands");
    return name;
}

// The wire name of C, through every GetTypeName overload that applies (the generic one of
// Quorvane::Communication and those found next to C or its tags).
template <class C> const std::string& CommandNameOf() {
    using Quorvane::Communication::GetTypeName;
    return GetTypeName(Identity<C>());
}

}  // namespace Detail
}  // namespace RPC
}  // namespace Quorvane
