#pragma once
// A vector of fixed capacity N that holds its elements inline and never allocates.
// On the wire it travels as a vector of its element type.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/WireReading.h"

namespace Quorvane {
namespace Communication {

template <class T, std::size_t N> class StaticVector {
public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    StaticVector() = default;

    static constexpr std::size_t capacity() noexcept { return N; }
    std::size_t size() const noexcept { return static_cast<std::size_t>(count_); }
    bool empty() const noexcept { return count_ == 0; }
    bool full() const noexcept { return count_ == N; }

    T& operator[](std::size_t i) noexcept { return elements_[i]; }
    const T& operator[](std::size_t i) const noexcept { return elements_[i]; }
    const T& at(std::size_t i) const {
        if (i >= size()) throw std::out_of_range("StaticVector::at: index out of range.");
        return elements_[i];
    }

    T* data() noexcept { return elements_.data(); }
    const T* data() const noexcept { return elements_.data(); }
    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + size(); }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + size(); }

    // Appends one element; a full vector raises std::runtime_error.
    void push_back(const T& value) {
        if (full()) throw std::runtime_error("StaticVector Capacity exceeded.");
        elements_[count_++] = value;
    }

    // Replaces the contents with [first, last). A range longer than the capacity raises
    // std::runtime_error and leaves the vector as it was (Unpack refuses an overlong node before,
    // as the out-of-range error of reading).
    template <class It> void assign(It first, It last) {
        const auto n = std::distance(first, last);
        if (n < 0 || static_cast<std::size_t>(n) > N) {
            throw std::runtime_error("StaticVector::assign: given range exceeds capacity.");
        }
        std::copy(first, last, elements_.begin());
        count_ = static_cast<std::uint64_t>(n);
    }

    void clear() noexcept { count_ = 0; }

    friend bool operator==(const StaticVector& a, const StaticVector& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator!=(const StaticVector& a, const StaticVector& b) { return !(a == b); }

private:
    std::array<T, N> elements_{};
    std::uint64_t count_ = 0;
};

// Fills `target` from a node that holds a vector of T (INT32 for int and enumerations, INT64
// for 64-bit integers); more than N elements raise RPC::OverlongList (a std::out_of_range) and
// leave it as it was.
template <class T, std::size_t N> void Unpack(const RPC::RecursiveAttribute& node, StaticVector<T, N>& target) {
    std::vector<T> elements;
    RPC::Unpack(node, elements);
    if (elements.size() > N) throw RPC::OverlongList("StaticVector::assign: given range exceeds capacity.");
    target.assign(elements.begin(), elements.end());
}

}  // namespace Communication

namespace RPC {

template <class T, std::size_t N> struct Codec<Communication::StaticVector<T, N>> {
    static RecursiveAttribute pack(const Communication::StaticVector<T, N>& v) {
        return Pack(std::vector<T>(v.begin(), v.end()));
    }
    static void unpack(const RecursiveAttribute& node, Communication::StaticVector<T, N>& v) {
        Communication::Unpack(node, v);
    }
};

// Integers and enumerations, read in place straight into the target; more than N elements give
// up (Unpack raises), leaving the target with the first N.
template <class T, std::size_t N> struct WireCodec<Communication::StaticVector<T, N>, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>>> {
    static bool read(const Wire::Node& node, Communication::StaticVector<T, N>& target) {
        using W = typename Detail::WireIntegerOf<T>::type;
        target.clear();
        bool fits = true;
        const bool ok = Wire::ForEachInteger<W>(node, [&](W v) {
            if (target.full())
                fits = false;
            else
                target.push_back(static_cast<T>(v));
        });
        return ok && fits;
    }
};

}  // namespace RPC
}  // namespace Quorvane
