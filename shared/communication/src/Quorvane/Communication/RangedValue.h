#pragma once
// An integer that must lie within [Min, Max]. Constructing, packing and unpacking one with a
// value outside the bounds raise InvalidConfig with the value in decimal as its message. On the
// wire it is its plain value.

#include "Quorvane/Communication/Exception.h"
#include "Quorvane/RPC/Pack.h"

namespace Quorvane {
namespace Communication {

template <class T, T Min, T Max> class RangedValue {
    static_assert(Min <= Max, "empty range");

public:
    using value_type = T;
    static constexpr T minimum = Min;
    static constexpr T maximum = Max;

    // The lower bound, which is always valid.
    RangedValue() = default;
    RangedValue(T value) : value_(Check(value)) {}

    T get() const noexcept { return value_; }
    operator T() const noexcept { return value_; }

    // `value` itself when it lies within the bounds; InvalidConfig otherwise.
    static T Check(T value) {
        if (value < Min || value > Max) throw InvalidConfig(value);
        return value;
    }

private:
    T value_ = Min;
};

}  // namespace Communication

namespace RPC {

template <class T, T Min, T Max> struct Codec<Communication::RangedValue<T, Min, Max>> {
    using Ranged = Communication::RangedValue<T, Min, Max>;

    static RecursiveAttribute pack(const Ranged& v) { return Pack(Ranged::Check(v.get())); }
    static void unpack(const RecursiveAttribute& node, Ranged& v) {
        T value{};
        Unpack(node, value);
        v = Ranged(value);
    }
};

}  // namespace RPC
}  // namespace Quorvane
