#pragma once
// Enumerations whose wire numbers differ from the API's values (an HTTP request status travels
// as 100 to 160, the API counts 0 to 6): one constant table of {wire, value} rows per pair maps
// both ways.
//
//     const auto sStatuses = MakeWireEnumMap<Wire::RequestStatus, HTTPRequestStatus>(
//         {{Wire::RequestStatus::Configuration, HTTPRequestStatus::Configuration}, ...});
//     HTTPRequestStatus status = sStatuses.fromWire(reply);
//
// - fromWire takes the number as received, up to 64 bits wide (a 32-bit reply, or a 64-bit
//   counter that carries a wire value), and raises API::InvalidEnumException of the wire type
//   naming the whole number when no row has it.
// - toWire raises API::InvalidEnumException of the API type for a value without a row.

#include <array>
#include <cstddef>
#include <type_traits>

#include "core/InvalidEnumException.h"

namespace API {

template <class Wire, class Value> struct WireEnumRow {
    Wire wire;
    Value value;
};

template <class Wire, class Value, std::size_t N> class WireEnumMap {
public:
    constexpr explicit WireEnumMap(const std::array<WireEnumRow<Wire, Value>, N>& rows) : rows_(rows) {}

    template <class Number> Value fromWire(Number number) const {
        static_assert(std::is_integral_v<Number> || std::is_enum_v<Number>, "a wire number");
        const long long wide = widen(number);
        for (const WireEnumRow<Wire, Value>& row : rows_)
            if (widen(row.wire) == wide) return row.value;
        throw InvalidEnumException<Wire>::forNumber(wide);
    }

    Wire toWire(Value value) const {
        for (const WireEnumRow<Wire, Value>& row : rows_)
            if (row.value == value) return row.wire;
        throw InvalidEnumerator(value);
    }

private:
    template <class Number> static long long widen(Number number) {
        if constexpr (std::is_enum_v<Number>) {
            return static_cast<long long>(static_cast<std::underlying_type_t<Number>>(number));
        } else {
            return static_cast<long long>(number);
        }
    }

    std::array<WireEnumRow<Wire, Value>, N> rows_;
};

template <class Wire, class Value, std::size_t N>
constexpr WireEnumMap<Wire, Value, N> MakeWireEnumMap(const WireEnumRow<Wire, Value> (&rows)[N]) {
    std::array<WireEnumRow<Wire, Value>, N> copy{};
    for (std::size_t i = 0; i < N; ++i) copy[i] = rows[i];
    return WireEnumMap<Wire, Value, N>(copy);
}

}  // namespace API
