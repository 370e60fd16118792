/*
 * Builds value trees as nested expressions and shows bytes as readable text. Each builder moves
 * one vector into one node, and List takes finished nodes as children, so a whole message can be
 * written inline.
 */
#pragma once
// Small helpers for building and printing value trees in tests.
#include <string>
#include <vector>

#include "Quorvane/RPC/RecursiveAttribute.h"

namespace Quorvane {
namespace RPC {
namespace Testing {

inline RecursiveAttribute I32(std::vector<int> v) { return RecursiveAttribute(std::move(v)); }
inline RecursiveAttribute I64(std::vector<long long> v) { return RecursiveAttribute(std::move(v)); }
inline RecursiveAttribute Dbl(std::vector<double> v) { return RecursiveAttribute(std::move(v)); }
inline RecursiveAttribute Str(std::vector<std::string> v) { return RecursiveAttribute(std::move(v)); }
inline RecursiveAttribute List(std::vector<RecursiveAttribute> v) { return RecursiveAttribute(std::move(v)); }

inline std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps a byte of 0x80 or more from giving a negative index; 0xA5 becomes
    // "A5".
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace Testing
}  // namespace RPC
}  // namespace Quorvane
