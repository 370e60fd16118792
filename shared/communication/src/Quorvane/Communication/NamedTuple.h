#pragma once
// A tuple whose members are named by tag types: NamedTuple<A, B> holds an A::type and a B::type,
// in that order. It travels as the std::tuple of its members does (one LIST, member by member,
// every member required: a shorter list fails with std::out_of_range), and is read by tag or, as
// a std::tuple, by position (std::get, structured bindings):
//
//     struct RxBytes { using type = long long; };
//     struct TxBytes { using type = long long; };
//     const NamedTuple<RxBytes, TxBytes> counts = ...;
//     long long received = counts.get<RxBytes>();
//     const auto [rx, tx] = counts;

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Quorvane/RPC/Pack.h"

namespace Quorvane {
namespace Communication {

template <class... Tags> class NamedTuple : public std::tuple<typename Tags::type...> {
public:
    using Tuple = std::tuple<typename Tags::type...>;

    NamedTuple() = default;
    NamedTuple(Tuple values) : Tuple(std::move(values)) {}

    template <class Tag> auto& get() noexcept { return std::get<IndexOf<Tag>()>(static_cast<Tuple&>(*this)); }
    template <class Tag> const auto& get() const noexcept {
        return std::get<IndexOf<Tag>()>(static_cast<const Tuple&>(*this));
    }

private:
    template <class Tag> static constexpr std::size_t IndexOf() {
        static_assert((std::is_same_v<Tag, Tags> + ...) == 1, "a tag names exactly one member");
        constexpr bool matches[] = {std::is_same_v<Tag, Tags>...};
        std::size_t i = 0;
        while (!matches[i]) ++i;
        return i;
    }
};

}  // namespace Communication

namespace RPC {

template <class... Tags> struct Codec<Communication::NamedTuple<Tags...>> {
    using Named = Communication::NamedTuple<Tags...>;
    using Tuple = typename Named::Tuple;

    static RecursiveAttribute pack(const Named& value) { return Codec<Tuple>::pack(value); }
    static void unpack(const RecursiveAttribute& node, Named& value) { Codec<Tuple>::unpack(node, value); }
};

}  // namespace RPC
}  // namespace Quorvane

namespace std {

template <class... Tags>
struct tuple_size<Quorvane::Communication::NamedTuple<Tags...>> : tuple_size<tuple<typename Tags::type...>> {};
template <size_t I, class... Tags>
struct tuple_element<I, Quorvane::Communication::NamedTuple<Tags...>> : tuple_element<I, tuple<typename Tags::type...>> {};

}  // namespace std
