#pragma once
// How the payload of a successful reply becomes the caller's result.
//
// ReadResult(payload, Identity<R>()) is called unqualified, so a result type may bring its own
// overload in its namespace; the default unpacks with Codec<R>.

#include <cstddef>
#include <vector>

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/Pack.h"

namespace Quorvane {
namespace RPC {

template <class R> R ReadResult(const RecursiveAttribute& payload, Identity<R>) {
    R value{};
    Unpack(payload, value);
    return value;
}

// The payload of a batched command: a LIST with one result per entry, in entry order.
template <class R> std::vector<R> ReadBatchResult(const RecursiveAttribute& payload, Identity<R> tag) {
    const std::vector<RecursiveAttribute>& entries = payload.getVector<RecursiveAttribute>();
    std::vector<R> results;
    results.reserve(entries.size());
    for (const RecursiveAttribute& entry : entries) results.push_back(ReadResult(entry, tag));
    return results;
}

}  // namespace RPC
}  // namespace Quorvane
