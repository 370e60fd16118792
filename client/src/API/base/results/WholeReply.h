#pragma once
// Result replies are taken whole or not at all. The value-tree reader of a record is tolerant: a
// member that the list lacks keeps its default, and a member whose value is missing is dropped.
// A result that took such a reply would replace a good reading by an empty one. CheckWhole<R>
// refuses those replies before anything is decoded, with the value tree's own errors
// (std::bad_cast for a node of another kind, std::out_of_range for a missing member or value):
//
//   - a record, tuple or pair: a LIST with every member, each of them whole;
//   - a counter map or a std::map: a LIST with its two lists;
//   - a list of records (any element type that travels as a LIST of children): every element
//     whole;
//   - a number, an enumeration, a text or a byte string: a node of its kind with a value.
//
// Everything else (number lists, values with a codec of their own) is left to its reader.
// ReadWhole and SendWhole decode a reply that passed the check; SendWhole refuses one that did
// not as the client refuses any malformed reply (Client::decodingReplyOf, naming the command).

#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Quorvane/Communication/CounterMap.h"
#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/RecursiveAttribute.h"
#include "Quorvane/RPC/ResultReading.h"

namespace API {
namespace Detail {

template <class T, class = void> struct WholeShape {
    static void Check(const Quorvane::RPC::RecursiveAttribute&) {}
};

template <class T> void CheckWhole(const Quorvane::RPC::RecursiveAttribute& node) { WholeShape<T>::Check(node); }

// The children of a LIST that has at least `count` of them.
inline const std::vector<Quorvane::RPC::RecursiveAttribute>& ChildrenOf(const Quorvane::RPC::RecursiveAttribute& node,
                                                                        std::size_t count) {
    const auto& children = node.getVector<Quorvane::RPC::RecursiveAttribute>();
    if (children.size() < count) Quorvane::RPC::ThrowOutOfRange();
    return children;
}

template <class... M> void CheckMembers(const Quorvane::RPC::RecursiveAttribute& node) {
    const auto& children = ChildrenOf(node, sizeof...(M));
    std::size_t i = 0;
    (CheckWhole<M>(children[i++]), ...);
}

template <class P> struct MemberType;
template <class C, class M> struct MemberType<M C::*> {
    using type = M;
};

template <class T>
struct IsSingleValue : std::bool_constant<std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                                          std::is_same_v<T, unsigned int> || std::is_same_v<T, long> ||
                                          std::is_same_v<T, long long> || std::is_same_v<T, double> ||
                                          std::is_same_v<T, std::string> || std::is_enum_v<T> ||
                                          std::is_same_v<T, std::vector<unsigned char>>> {};

template <class T> struct WholeShape<T, std::enable_if_t<IsSingleValue<T>::value>> {
    static void Check(const Quorvane::RPC::RecursiveAttribute& node) {
        T value{};
        Quorvane::RPC::Unpack(node, value);  // the strict reader of a single value
    }
};

template <class R> struct WholeShape<R, std::enable_if_t<Quorvane::RPC::Detail::IsRecord<R>::value>> {
    static void Check(const Quorvane::RPC::RecursiveAttribute& node) {
        std::apply([&node](auto... members) { CheckMembers<typename MemberType<decltype(members)>::type...>(node); },
                   R::fields());
    }
};

template <class... T> struct WholeShape<std::tuple<T...>> {
    static void Check(const Quorvane::RPC::RecursiveAttribute& node) { CheckMembers<T...>(node); }
};

template <class A, class B> struct WholeShape<std::pair<A, B>> {
    static void Check(const Quorvane::RPC::RecursiveAttribute& node) { CheckMembers<A, B>(node); }
};

// The two lists' own readers check their kind and their length.
template <class Keys, class Values, class Name>
struct WholeShape<Quorvane::Communication::CounterMap<Keys, Values, Name>> {
    static void Check(const Quorvane::RPC::RecursiveAttribute& node) { ChildrenOf(node, 2); }
};

template <class K, class V, class C, class A> struct WholeShape<std::map<K, V, C, A>> {
    static void Check(const Quorvane::RPC::RecursiveAttribute& node) { ChildrenOf(node, 2); }
};

template <class E>
struct WholeShape<std::vector<E>, std::enable_if_t<!std::is_enum_v<E> &&
                                                   !Quorvane::RPC::Detail::IsNumericVectorElement<E>::value>> {
    static void Check(const Quorvane::RPC::RecursiveAttribute& node) {
        for (const Quorvane::RPC::RecursiveAttribute& child : node.getVector<Quorvane::RPC::RecursiveAttribute>())
            CheckWhole<E>(child);
    }
};

// The reply of R whole (CheckWhole), then decoded by R's reader.
template <class R> R ReadWhole(const Quorvane::RPC::RecursiveAttribute& payload) {
    CheckWhole<R>(payload);
    using Quorvane::RPC::ReadResult;
    return ReadResult(payload, Quorvane::RPC::Identity<R>());
}

// The command C with its reply as the value tree, under C's wire name.
template <class C> struct TreeReply {
    using argument_type = typename C::argument_type;
    using result_type = Quorvane::RPC::RecursiveAttribute;
};

template <class C> const std::string& GetTypeName(Quorvane::RPC::Identity<TreeReply<C>>) {
    return Quorvane::RPC::Detail::CommandNameOf<C>();
}

// Sends C, waits for its reply (as Client::send) and reads it whole.
template <class C>
typename C::result_type SendWhole(const Quorvane::RPC::Client& client, typename C::argument_type arguments) {
    const Quorvane::RPC::RecursiveAttribute tree = client.send<TreeReply<C>>(std::move(arguments));
    return client.decodingReplyOf(Quorvane::RPC::Detail::CommandNameOf<C>(), nullptr,
                                  [&tree] { return ReadWhole<typename C::result_type>(tree); });
}

}  // namespace Detail
}  // namespace API
