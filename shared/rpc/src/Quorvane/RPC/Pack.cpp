/*
 * Wraps values into tree nodes by moving them, where the generic Pack template would copy through
 * a Codec. A single string becomes a one-element string vector, the same shape that
 * Codec<std::string> reads back.
 */
#include "Quorvane/RPC/Pack.h"

namespace Quorvane {
namespace RPC {

RecursiveAttribute Pack(std::string&& value) {
    // Filled by push_back because a braced list would copy the string.
    std::vector<std::string> values;
    values.push_back(std::move(value));
    return RecursiveAttribute(std::move(values));
}
RecursiveAttribute Pack(const char* value) { return RecursiveAttribute(std::vector<std::string>{std::string(value)}); }
RecursiveAttribute Pack(std::vector<int>&& values) { return RecursiveAttribute(std::move(values)); }
RecursiveAttribute Pack(std::vector<long long>&& values) { return RecursiveAttribute(std::move(values)); }
RecursiveAttribute Pack(std::vector<double>&& values) { return RecursiveAttribute(std::move(values)); }
RecursiveAttribute Pack(std::vector<std::string>&& values) { return RecursiveAttribute(std::move(values)); }
RecursiveAttribute Pack(std::vector<RecursiveAttribute>&& children) { return RecursiveAttribute(std::move(children)); }
// Already a node, so no further list level is added.
RecursiveAttribute Pack(RecursiveAttribute&& node) { return std::move(node); }

}  // namespace RPC
}  // namespace Quorvane
