#pragma once
// Typed conversion between program values and value trees.
//
// Every packable type T has a Codec<T> with static `pack(const T&)` and `unpack(node, T&)`.
// Codecs are class templates, so a type's codec may be declared in the type's own header and
// is still found from inside the generic container codecs below. A record (a struct packed as a
// LIST of its members) lists its members with a static `fields()` returning a tuple of member
// pointers; records are unpacked tolerantly (see Detail::UnpackFields).

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Quorvane/RPC/RecursiveAttribute.h"

namespace Quorvane {
namespace RPC {

template <class T, class Enable = void> struct Codec;

// A list longer than the fixed capacity of its kind (a counter map's lists). It is an out-of-range
// error, but a record does not drop the member that holds it as it drops other out-of-range
// members: a reading with too many counters fails whole instead of being taken without its
// counters. UnpackingReply gives it to callers as the plain std::out_of_range that it is.
class OverlongList : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Runs `unpack`, which unpacks (part of) a reply, and returns what it returns; an OverlongList
// leaves as a std::out_of_range with its text. Every other error leaves unchanged.
template <class F> decltype(auto) UnpackingReply(F&& unpack) {
    try {
        return std::forward<F>(unpack)();
    } catch (const OverlongList& e) {
        throw std::out_of_range(e.what());
    }
}

template <class T> RecursiveAttribute Pack(const T& value) { return Codec<T>::pack(value); }
template <class T> void Unpack(const RecursiveAttribute& node, T& target) { Codec<T>::unpack(node, target); }

// Overloads that move their argument into the node instead of copying it.
RecursiveAttribute Pack(std::string&& value);
RecursiveAttribute Pack(const char* value);
RecursiveAttribute Pack(std::vector<int>&& values);
RecursiveAttribute Pack(std::vector<long long>&& values);
RecursiveAttribute Pack(std::vector<double>&& values);
RecursiveAttribute Pack(std::vector<std::string>&& values);
RecursiveAttribute Pack(std::vector<RecursiveAttribute>&& children);
RecursiveAttribute Pack(RecursiveAttribute&& node);
template <class... T> RecursiveAttribute Pack(std::tuple<T...>&& value);

namespace Detail {

template <class T> struct IsRecord {
private:
    template <class U> static auto test(int) -> decltype(U::fields(), std::true_type());
    template <class U> static std::false_type test(...);

public:
    static constexpr bool value = decltype(test<T>(0))::value;
};

template <std::size_t... I> using Sequence = std::index_sequence<I...>;

// Reads a single value of element type E (element 0 of the node).
template <class E> const E& ReadSingle(const RecursiveAttribute& node) { return node.get_by_index<E>(0); }

// Packs the first N members of a tuple, first member first.
template <std::size_t N> struct PackHelper {
    template <class Tuple> static void pack(const Tuple& t, std::vector<RecursiveAttribute>& out) {
        PackHelper<N - 1>::pack(t, out);
        out.push_back(Pack(std::get<N - 1>(t)));
    }
    template <class Tuple> static void packMoving(Tuple& t, std::vector<RecursiveAttribute>& out) {
        PackHelper<N - 1>::packMoving(t, out);
        out.push_back(Pack(std::move(std::get<N - 1>(t))));
    }
};
template <> struct PackHelper<0> {
    template <class Tuple> static void pack(const Tuple&, std::vector<RecursiveAttribute>&) {}
    template <class Tuple> static void packMoving(Tuple&, std::vector<RecursiveAttribute>&) {}
};

// Unpacks children 0 to N-1 of a list into the members of a tuple (strict: every child must exist).
template <std::size_t N> struct UnpackHelper {
    template <class Tuple> static void unpack(const std::vector<RecursiveAttribute>& children, Tuple& t) {
        UnpackHelper<N - 1>::unpack(children, t);
        if (children.size() < N) ThrowOutOfRange();
        Unpack(children[N - 1], std::get<N - 1>(t));
    }
};
template <> struct UnpackHelper<0> {
    template <class Tuple> static void unpack(const std::vector<RecursiveAttribute>&, Tuple&) {}
};

// Packs a record's members, given as references in order, into a LIST.
template <class... M> RecursiveAttribute PackStruct(const M&... members) {
    std::vector<RecursiveAttribute> children;
    children.reserve(sizeof...(M));
    (children.push_back(Pack(members)), ...);
    return RecursiveAttribute(std::move(children));
}

// Holds the handle of a record while it is packed.
class StructPacker {
public:
    template <class... M> const RecursiveAttribute& pack(const M&... members) {
        handle_ = PackStruct(members...);
        return handle_;
    }
    RecursiveAttribute release() { return std::move(handle_); }

private:
    RecursiveAttribute handle_;
};

// Unpacks one record member: a missing child leaves it as it is, and an out-of-range failure
// inside it is dropped (but for OverlongList); every other failure ends the record's unpacking.
template <class M> void UnpackMember(const std::vector<RecursiveAttribute>& children, std::size_t i, M& member) {
    if (i >= children.size()) return;
    try {
        Unpack(children[i], member);
    } catch (const OverlongList&) {
        throw;
    } catch (const std::out_of_range&) {
        // Tolerant by design: a value that does not fit leaves the member as it was.
    }
}

template <class Refs, std::size_t... I>
void UnpackFields(const RecursiveAttribute& node, Refs refs, Sequence<I...>) {
    const std::vector<RecursiveAttribute>& children = node.getVector<RecursiveAttribute>();
    (UnpackMember(children, I, std::get<I>(refs)), ...);
}

template <class R, class Fields, std::size_t... I>
RecursiveAttribute PackRecord(const R& record, const Fields& fields, Sequence<I...>) {
    StructPacker packer;
    packer.pack(record.*std::get<I>(fields)...);
    return packer.release();
}

template <class R, class Fields, std::size_t... I>
void UnpackRecord(const RecursiveAttribute& node, R& record, const Fields& fields, Sequence<I...> seq) {
    UnpackFields(node, std::tie(record.*std::get<I>(fields)...), seq);
}

template <class E> struct IsNumericVectorElement
    : std::bool_constant<std::is_same_v<E, int> || std::is_same_v<E, long long> || std::is_same_v<E, long> ||
                         std::is_same_v<E, double> || std::is_same_v<E, std::string> ||
                         std::is_same_v<E, unsigned char> || std::is_same_v<E, RecursiveAttribute>> {};

}  // namespace Detail

// ---- scalars ---------------------------------------------------------------------------------

template <> struct Codec<bool> {
    static RecursiveAttribute pack(bool v) { return RecursiveAttribute(std::vector<int>{v ? 1 : 0}); }
    static void unpack(const RecursiveAttribute& n, bool& v) { v = Detail::ReadSingle<int>(n) != 0; }
};

template <> struct Codec<int> {
    static RecursiveAttribute pack(int v) { return RecursiveAttribute(std::vector<int>{v}); }
    static void unpack(const RecursiveAttribute& n, int& v) { v = Detail::ReadSingle<int>(n); }
};

// Unsigned 32-bit values travel as their INT32 bit pattern.
template <> struct Codec<unsigned int> {
    static RecursiveAttribute pack(unsigned int v) { return RecursiveAttribute(std::vector<int>{static_cast<int>(v)}); }
    static void unpack(const RecursiveAttribute& n, unsigned int& v) {
        v = static_cast<unsigned int>(Detail::ReadSingle<int>(n));
    }
};

template <> struct Codec<long long> {
    static RecursiveAttribute pack(long long v) { return RecursiveAttribute(std::vector<long long>{v}); }
    static void unpack(const RecursiveAttribute& n, long long& v) { v = Detail::ReadSingle<long long>(n); }
};

// int64_t is long here: it travels as INT64 like long long.
template <> struct Codec<long> {
    static RecursiveAttribute pack(long v) { return RecursiveAttribute(std::vector<long long>{v}); }
    static void unpack(const RecursiveAttribute& n, long& v) {
        v = static_cast<long>(Detail::ReadSingle<long long>(n));
    }
};

template <> struct Codec<double> {
    static RecursiveAttribute pack(double v) { return RecursiveAttribute(std::vector<double>{v}); }
    static void unpack(const RecursiveAttribute& n, double& v) { v = Detail::ReadSingle<double>(n); }
};

template <> struct Codec<std::string> {
    static RecursiveAttribute pack(const std::string& v) { return RecursiveAttribute(std::vector<std::string>{v}); }
    static void unpack(const RecursiveAttribute& n, std::string& v) { v = Detail::ReadSingle<std::string>(n); }
};

template <class E> struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static RecursiveAttribute pack(E v) { return RecursiveAttribute(std::vector<int>{static_cast<int>(v)}); }
    static void unpack(const RecursiveAttribute& n, E& v) { v = static_cast<E>(Detail::ReadSingle<int>(n)); }
};

template <> struct Codec<RecursiveAttribute> {
    static RecursiveAttribute pack(const RecursiveAttribute& v) { return v; }
    static void unpack(const RecursiveAttribute& n, RecursiveAttribute& v) { v = n; }
};

// A value that travels as one STRING element holding its text: `toString()` packs it and
// `T::FromString` reads it back (raising the type's own parse error).
template <class T> struct TextCodec {
    static RecursiveAttribute pack(const T& value) { return RecursiveAttribute(std::vector<std::string>{value.toString()}); }
    static void unpack(const RecursiveAttribute& node, T& value) {
        value = T::FromString(Detail::ReadSingle<std::string>(node));
    }
};

// ---- vectors ---------------------------------------------------------------------------------

// Raw bytes: one byte string.
template <> struct Codec<std::vector<unsigned char>> {
    static RecursiveAttribute pack(const std::vector<unsigned char>& v) {
        return RecursiveAttribute(std::vector<std::string>{std::string(v.begin(), v.end())});
    }
    static void unpack(const RecursiveAttribute& n, std::vector<unsigned char>& v) {
        const std::string& s = Detail::ReadSingle<std::string>(n);
        v.assign(s.begin(), s.end());
    }
};

// Vectors of numbers and strings: one node of the element's kind.
template <class E>
struct Codec<std::vector<E>, std::enable_if_t<std::is_same_v<E, int> || std::is_same_v<E, long long> ||
                                              std::is_same_v<E, double> || std::is_same_v<E, std::string>>> {
    static RecursiveAttribute pack(const std::vector<E>& v) { return RecursiveAttribute(v); }
    static void unpack(const RecursiveAttribute& n, std::vector<E>& v) { v = n.getVector<E>(); }
};

template <> struct Codec<std::vector<long>> {
    static RecursiveAttribute pack(const std::vector<long>& v) {
        return RecursiveAttribute(std::vector<long long>(v.begin(), v.end()));
    }
    static void unpack(const RecursiveAttribute& n, std::vector<long>& v) {
        const std::vector<long long>& values = n.getVector<long long>();
        v.assign(values.begin(), values.end());
    }
};

template <> struct Codec<std::vector<RecursiveAttribute>> {
    static RecursiveAttribute pack(const std::vector<RecursiveAttribute>& v) { return RecursiveAttribute(v); }
    static void unpack(const RecursiveAttribute& n, std::vector<RecursiveAttribute>& v) {
        v = n.getVector<RecursiveAttribute>();
    }
};

// Vectors of enumerations: one INT32 node.
template <class E> struct Codec<std::vector<E>, std::enable_if_t<std::is_enum_v<E>>> {
    static RecursiveAttribute pack(const std::vector<E>& v) {
        std::vector<int> values;
        values.reserve(v.size());
        for (E e : v) values.push_back(static_cast<int>(e));
        return RecursiveAttribute(std::move(values));
    }
    static void unpack(const RecursiveAttribute& n, std::vector<E>& v) {
        const std::vector<int>& values = n.getVector<int>();
        v.clear();
        v.reserve(values.size());
        for (int i : values) v.push_back(static_cast<E>(i));
    }
};

// Vectors of anything else: a LIST with one child per element.
template <class E>
struct Codec<std::vector<E>, std::enable_if_t<!std::is_enum_v<E> && !Detail::IsNumericVectorElement<E>::value>> {
    static RecursiveAttribute pack(const std::vector<E>& v) {
        std::vector<RecursiveAttribute> children;
        children.reserve(v.size());
        for (const auto& e : v) children.push_back(Pack(static_cast<const E&>(e)));
        return RecursiveAttribute(std::move(children));
    }
    static void unpack(const RecursiveAttribute& n, std::vector<E>& v) {
        const std::vector<RecursiveAttribute>& children = n.getVector<RecursiveAttribute>();
        v.reserve(v.size() + children.size());
        for (const RecursiveAttribute& child : children) {
            E element{};
            Unpack(child, element);
            v.push_back(std::move(element));
        }
    }
};

// ---- tuples, pairs, maps, records ------------------------------------------------------------

template <class... T> struct Codec<std::tuple<T...>> {
    static RecursiveAttribute pack(const std::tuple<T...>& t) {
        std::vector<RecursiveAttribute> children;
        children.reserve(sizeof...(T));
        Detail::PackHelper<sizeof...(T)>::pack(t, children);
        return RecursiveAttribute(std::move(children));
    }
    // Strict: every member must have its child; the target changes only on success.
    static void unpack(const RecursiveAttribute& n, std::tuple<T...>& t) {
        const std::vector<RecursiveAttribute>& children = n.getVector<RecursiveAttribute>();
        std::tuple<T...> result;
        Detail::UnpackHelper<sizeof...(T)>::unpack(children, result);
        t = std::move(result);
    }
};

template <class... T> RecursiveAttribute Pack(std::tuple<T...>&& value) {
    std::vector<RecursiveAttribute> children;
    children.reserve(sizeof...(T));
    Detail::PackHelper<sizeof...(T)>::packMoving(value, children);
    return RecursiveAttribute(std::move(children));
}

template <class A, class B> struct Codec<std::pair<A, B>> {
    static RecursiveAttribute pack(const std::pair<A, B>& p) { return packStructPair(p); }
    static void unpack(const RecursiveAttribute& n, std::pair<A, B>& p) {
        std::tuple<A, B> t;
        Codec<std::tuple<A, B>>::unpack(n, t);
        p = std::pair<A, B>(std::move(std::get<0>(t)), std::move(std::get<1>(t)));
    }

private:
    static RecursiveAttribute packStructPair(const std::pair<A, B>& p) { return Detail::PackStruct(p.first, p.second); }
};

template <class K, class V, class C, class Al> struct Codec<std::map<K, V, C, Al>> {
    static RecursiveAttribute pack(const std::map<K, V, C, Al>& m) {
        std::vector<K> keys;
        std::vector<V> values;
        keys.reserve(m.size());
        values.reserve(m.size());
        for (const auto& entry : m) {
            keys.push_back(entry.first);
            values.push_back(entry.second);
        }
        return Detail::PackStruct(keys, values);
    }
    static void unpack(const RecursiveAttribute& n, std::map<K, V, C, Al>& m) {
        std::tuple<std::vector<K>, std::vector<V>> lists;
        Codec<std::tuple<std::vector<K>, std::vector<V>>>::unpack(n, lists);
        const auto& keys = std::get<0>(lists);
        const auto& values = std::get<1>(lists);
        if (keys.size() != values.size()) {
            throw std::runtime_error("Deserialization failed for std::map: number of keys != number of values.");
        }
        for (std::size_t i = 0; i < keys.size(); ++i) m.insert_or_assign(keys[i], values[i]);
    }
};

template <class R> struct Codec<R, std::enable_if_t<Detail::IsRecord<R>::value>> {
    static constexpr std::size_t kMembers = std::tuple_size_v<decltype(R::fields())>;
    static RecursiveAttribute pack(const R& r) {
        return Detail::PackRecord(r, R::fields(), std::make_index_sequence<kMembers>());
    }
    // Tolerant: a shorter list leaves the trailing members as they were.
    static void unpack(const RecursiveAttribute& n, R& r) {
        Detail::UnpackRecord(n, r, R::fields(), std::make_index_sequence<kMembers>());
    }
};

}  // namespace RPC
}  // namespace Quorvane
