#pragma once
// The wire form of a remote error: LIST [STRING [type names, most general first], STRING [message]].

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Quorvane/RPC/Exception.h"
#include "Quorvane/RPC/Pack.h"

namespace Quorvane {
namespace RPC {

template <> struct Codec<Exception> {
    static RecursiveAttribute pack(const Exception& e) {
        std::vector<RecursiveAttribute> children;
        children.reserve(2);
        children.push_back(RecursiveAttribute(e.types));
        children.push_back(RecursiveAttribute(std::vector<std::string>{e.message}));
        return RecursiveAttribute(std::move(children));
    }
    // Strict: both children must be there and of the right kinds.
    static void unpack(const RecursiveAttribute& node, Exception& e) {
        std::tuple<std::vector<std::string>, std::string> t;
        Unpack(node, t);
        e.types = std::move(std::get<0>(t));
        e.message = std::move(std::get<1>(t));
    }
};

template <class E> E Extract(const RecursiveAttribute& payload);

// The remote error carried by the payload of a code-101 reply.
template <> inline Exception Extract<Exception>(const RecursiveAttribute& payload) {
    Exception e;
    Unpack(payload, e);
    return e;
}

}  // namespace RPC
}  // namespace Quorvane
