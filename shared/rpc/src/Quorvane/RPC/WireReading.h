#pragma once
// Reading a message body where it lies, straight into typed values, without its value tree.
//
// The tree of a large reply (a batched refresh of many results) costs an allocation per node,
// and the values are copied once more when they are unpacked. WireCodec<T>::read reads a node
// of a body written in the canonical form (the form peers write, see Serialization.cpp) into a
// T, with exactly the result that Unpack gives on the node's tree. It returns false whenever it
// cannot vouch for that: a body in any other form, a node of another kind or size than T's codec
// takes without complaint, a value that the codec would refuse, a record without every member
// (so every record read in place is whole). The caller then takes the tree path for the whole
// body, which decides (and raises what it raises); the target of a read that returned false
// holds nothing of use.
//
// Every byte of the body is checked on the way, also the parts that no value reads (extra
// children of a record), so that a body read here is one that the tree path reads the same way.
// A type without a WireCodec of its own is read through the tree of its node alone.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/RecursiveAttribute.h"

namespace Quorvane {
namespace RPC {
namespace Wire {

using Byte = const unsigned char*;
using Kind = RecursiveAttribute::Kind;

// The runtime's limits: nesting below the root, and the part of a body it reads.
constexpr int MaxDepth = 100;
constexpr std::size_t MaxParsedBytes = 64u << 20;

// Field tags of PbMessage (field number << 3 | wire type).
constexpr unsigned char TypeTag = 0x08;    // 1, varint
constexpr unsigned char ListTag = 0x12;    // 2, length-delimited
constexpr unsigned char Int32Tag = 0x1A;   // 3, packed
constexpr unsigned char Int64Tag = 0x22;   // 4, packed
constexpr unsigned char DoubleTag = 0x2A;  // 5, packed
constexpr unsigned char StringTag = 0x32;  // 6, length-delimited

// One node: its kind and the bytes of its fields after the type.
struct Node {
    Kind kind = Kind::INT32;
    Byte begin = nullptr;
    Byte end = nullptr;
    int depth = 0;
};

// A varint of at most ten bytes whose value fits 64 bits; on failure `p` and `value` are left
// as they were. The bytes are read through locals: a byte read may alias `value` or `p` (a
// character type aliases anything), so a loop on them would store and reload both at every byte.
inline bool Varint(Byte& p, Byte end, std::uint64_t& value) {
    Byte q = p;
    if (q != end && *q < 0x80) {
        value = *q;
        p = q + 1;
        return true;
    }
    std::uint64_t v = 0;
    for (int shift = 0; shift < 70; shift += 7) {
        if (q == end) return false;
        const unsigned char b = *q++;
        if (shift == 63 && b > 1) return false;
        v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if (b < 0x80) {
            value = v;
            p = q;
            return true;
        }
    }
    return false;
}

// The bytes of one length-delimited field after its tag.
inline bool Field(Byte& p, Byte end, Byte& begin, Byte& stop) {
    std::uint64_t length;
    if (!Varint(p, end, length) || length > static_cast<std::uint64_t>(end - p)) return false;
    begin = p;
    stop = p + length;
    p = stop;
    return true;
}

// The node of the message in [p, end) at nesting `depth`.
inline bool Open(Byte p, Byte end, int depth, Node& node) {
    if (depth > MaxDepth || end - p < 2 || *p++ != TypeTag) return false;
    std::uint64_t type;
    if (!Varint(p, end, type) || type < 1 || type > 5) return false;
    node.kind = static_cast<Kind>(type);
    node.begin = p;
    node.end = end;
    node.depth = depth;
    return true;
}

// Calls visit(child) for each child of a LIST node, in order, while it returns true. False for
// a node of another kind, a malformed child, or a visit that returned false.
template <class Visit> bool ForEachChild(const Node& list, Visit&& visit) {
    if (list.kind != Kind::LIST) return false;
    Byte p = list.begin;
    while (p != list.end) {
        Byte begin, stop;
        Node child;
        if (*p++ != ListTag || !Field(p, list.end, begin, stop) || !Open(begin, stop, list.depth + 1, child) ||
            !visit(child))
            return false;
    }
    return true;
}

// The number of children of a LIST node, counting its fields only (ForEachChild checks them).
inline std::size_t ChildCount(const Node& list) {
    std::size_t count = 0;
    for (Byte p = list.begin; p != list.end; ++count) {
        Byte begin, stop;
        if (*p++ != ListTag || !Field(p, list.end, begin, stop)) return count;
    }
    return count;
}

// The bytes of the one packed field of a number node, empty for a node without values. False
// for a node not in the canonical form.
inline bool Packed(const Node& node, unsigned char tag, Byte& begin, Byte& stop) {
    Byte p = node.begin;
    begin = stop = p;
    if (p == node.end) return true;
    return *p++ == tag && Field(p, node.end, begin, stop) && begin != stop && p == node.end;
}

// Calls take(value) for each value of an INT32 or INT64 node (as the tree holds it, T being int
// or long long). False for a node of another kind or a malformed one.
template <class T, class Take> bool ForEachInteger(const Node& node, Take&& take) {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, long long>, "int or long long");
    constexpr Kind kind = std::is_same_v<T, int> ? Kind::INT32 : Kind::INT64;
    Byte begin, stop;
    if (node.kind != kind || !Packed(node, kind == Kind::INT32 ? Int32Tag : Int64Tag, begin, stop)) return false;
    while (begin != stop) {
        std::uint64_t v;
        if (!Varint(begin, stop, v)) return false;
        take(static_cast<T>(static_cast<std::int64_t>(v)));
    }
    return true;
}

// The number of values of a node already checked by ForEachInteger's Packed (one per last byte).
inline std::size_t IntegerCount(const Node& node) {
    Byte begin, stop;
    if (!Packed(node, node.kind == Kind::INT32 ? Int32Tag : Int64Tag, begin, stop)) return 0;
    std::size_t count = 0;
    for (; begin != stop; ++begin) count += *begin < 0x80;
    return count;
}

template <class Take> bool ForEachDouble(const Node& node, Take&& take) {
    Byte begin, stop;
    if (node.kind != Kind::DOUBLE || !Packed(node, DoubleTag, begin, stop) || (stop - begin) % 8 != 0) return false;
    for (; begin != stop; begin += 8) {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(begin[i]) << (8 * i);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        take(v);
    }
    return true;
}

template <class Take> bool ForEachString(const Node& node, Take&& take) {
    if (node.kind != Kind::STRING) return false;
    Byte p = node.begin;
    while (p != node.end) {
        Byte begin, stop;
        if (*p++ != StringTag || !Field(p, node.end, begin, stop)) return false;
        take(reinterpret_cast<const char*>(begin), static_cast<std::size_t>(stop - begin));
    }
    return true;
}

// Whether the whole node is in the canonical form (what no value reads is checked here).
bool Check(const Node& node);
// The node's value tree; false when the node is not in the canonical form.
bool ToTree(const Node& node, RecursiveAttribute& out);

}  // namespace Wire

// ---- codecs ------------------------------------------------------------------------------------

// Any type without a codec of its own: through the tree of its node, with its Codec.
template <class T, class Enable = void> struct WireCodec {
    static bool read(const Wire::Node& node, T& target) {
        RecursiveAttribute tree;
        if (!Wire::ToTree(node, tree)) return false;
        try {
            Unpack(tree, target);
        } catch (...) {
            return false;
        }
        return true;
    }
};

template <class T> bool WireRead(const Wire::Node& node, T& target) { return WireCodec<T>::read(node, target); }

namespace Detail {

// The first value of a number node that holds at least one (ReadSingle).
template <class T> bool WireFirstInteger(const Wire::Node& node, T& first) {
    bool any = false;
    const bool ok = Wire::ForEachInteger<T>(node, [&](T v) {
        if (!any) first = v;
        any = true;
    });
    return ok && any;
}

// Scalars that travel as the first value of an INT32 or INT64 node: the node's number type W.
template <class T, class W> struct WireScalar {
    static bool read(const Wire::Node& node, T& target) {
        W first{};
        if (!WireFirstInteger(node, first)) return false;
        if constexpr (std::is_same_v<T, bool>) {
            target = first != 0;
        } else {
            target = static_cast<T>(first);
        }
        return true;
    }
};

template <class T> struct WireIntegerOf {
    using type = std::conditional_t<std::is_same_v<T, long long> || std::is_same_v<T, long>, long long, int>;
};

}  // namespace Detail

template <> struct WireCodec<bool> : Detail::WireScalar<bool, int> {};
template <> struct WireCodec<int> : Detail::WireScalar<int, int> {};
template <> struct WireCodec<unsigned int> : Detail::WireScalar<unsigned int, int> {};
template <> struct WireCodec<long long> : Detail::WireScalar<long long, long long> {};
template <> struct WireCodec<long> : Detail::WireScalar<long, long long> {};
template <class E> struct WireCodec<E, std::enable_if_t<std::is_enum_v<E>>> : Detail::WireScalar<E, int> {};

template <> struct WireCodec<double> {
    static bool read(const Wire::Node& node, double& target) {
        bool any = false;
        const bool ok = Wire::ForEachDouble(node, [&](double v) {
            if (!any) target = v;
            any = true;
        });
        return ok && any;
    }
};

template <> struct WireCodec<std::string> {
    static bool read(const Wire::Node& node, std::string& target) {
        bool any = false;
        const bool ok = Wire::ForEachString(node, [&](const char* data, std::size_t size) {
            if (!any) target.assign(data, size);
            any = true;
        });
        return ok && any;
    }
};

// Vectors of integers and enumerations: one INT32 or INT64 node, replacing the contents.
template <class E>
struct WireCodec<std::vector<E>, std::enable_if_t<std::is_same_v<E, int> || std::is_same_v<E, long long> ||
                                                  std::is_same_v<E, long> || std::is_enum_v<E>>> {
    static bool read(const Wire::Node& node, std::vector<E>& target) {
        using W = typename Detail::WireIntegerOf<E>::type;
        target.clear();
        target.reserve(Wire::IntegerCount(node));
        return Wire::ForEachInteger<W>(node, [&](W v) { target.push_back(static_cast<E>(v)); });
    }
};

template <> struct WireCodec<std::vector<double>> {
    static bool read(const Wire::Node& node, std::vector<double>& target) {
        target.clear();
        return Wire::ForEachDouble(node, [&](double v) { target.push_back(v); });
    }
};

// Vectors of records and other values: a LIST, each child appended (as Unpack does).
template <class E>
struct WireCodec<std::vector<E>, std::enable_if_t<!std::is_enum_v<E> && !Detail::IsNumericVectorElement<E>::value>> {
    static bool read(const Wire::Node& node, std::vector<E>& target) {
        if (node.kind != Wire::Kind::LIST) return false;
        target.reserve(target.size() + Wire::ChildCount(node));
        return Wire::ForEachChild(node, [&](const Wire::Node& child) {
            E element{};
            if (!WireRead(child, element)) return false;
            target.push_back(std::move(element));
            return true;
        });
    }
};

namespace Detail {

// Reads child `i` of a LIST into member i of `members` (a tuple of references); a child past
// the members is only checked.
template <class Refs, std::size_t... I>
bool WireReadMember(const Wire::Node& child, std::size_t i, Refs& members, Sequence<I...>) {
    if (i >= sizeof...(I)) return Wire::Check(child);
    bool ok = false;
    (void)((i == I ? (ok = WireRead(child, std::get<I>(members)), true) : false) || ...);
    return ok;
}

// Reads a LIST into `members`, child i into member i; `strict`: every member must have its child.
template <class Refs> bool WireReadList(const Wire::Node& node, Refs members, bool strict) {
    constexpr std::size_t N = std::tuple_size_v<Refs>;
    std::size_t i = 0;
    const bool ok = Wire::ForEachChild(node, [&](const Wire::Node& child) {
        return WireReadMember(child, i++, members, std::make_index_sequence<N>());
    });
    return ok && (!strict || i >= N);
}

template <class R, class Fields, std::size_t... I> auto WireRecordRefs(R& record, const Fields& fields, Sequence<I...>) {
    return std::tie(record.*std::get<I>(fields)...);
}

}  // namespace Detail

// Tuples: strict, every member from its child; the target changes only as a whole.
template <class... T> struct WireCodec<std::tuple<T...>> {
    static bool read(const Wire::Node& node, std::tuple<T...>& target) {
        std::tuple<T...> result;
        if (!Detail::WireReadList(node, std::apply([](auto&... m) { return std::tie(m...); }, result), true))
            return false;
        target = std::move(result);
        return true;
    }
};

template <class A, class B> struct WireCodec<std::pair<A, B>> {
    static bool read(const Wire::Node& node, std::pair<A, B>& target) {
        std::pair<A, B> result;
        if (!Detail::WireReadList(node, std::tie(result.first, result.second), true)) return false;
        target = std::move(result);
        return true;
    }
};

template <class K, class V, class C, class Al> struct WireCodec<std::map<K, V, C, Al>> {
    static bool read(const Wire::Node& node, std::map<K, V, C, Al>& target) {
        std::vector<K> keys;
        std::vector<V> values;
        if (!Detail::WireReadList(node, std::tie(keys, values), true) || keys.size() != values.size()) return false;
        for (std::size_t i = 0; i < keys.size(); ++i) target.insert_or_assign(keys[i], values[i]);
        return true;
    }
};

// Records: member i from child i, every member from its child. The tree path lets a shorter
// list leave trailing members as they were, and drops a member that is out of range; here both
// give up, so a record read in place is always whole (and the tree path decides the rest).
template <class R> struct WireCodec<R, std::enable_if_t<Detail::IsRecord<R>::value>> {
    static bool read(const Wire::Node& node, R& record) {
        constexpr std::size_t N = std::tuple_size_v<decltype(R::fields())>;
        return Detail::WireReadList(node, Detail::WireRecordRefs(record, R::fields(), std::make_index_sequence<N>()),
                                    true);
    }
};

// ---- replies -----------------------------------------------------------------------------------

// Opens a reply body LIST [INT32 [100], payload, ...]: `payload` is then the payload's node,
// which the caller reads. False for any other reply (another code, a body not in the canonical
// form outside the payload).
inline bool WireOpenReply(const std::string& body, Wire::Node& payload) {
    if (body.size() > Wire::MaxParsedBytes) return false;
    const auto* data = reinterpret_cast<Wire::Byte>(body.data());
    Wire::Node envelope;
    if (!Wire::Open(data, data + body.size(), 0, envelope)) return false;
    std::size_t i = 0;
    return Wire::ForEachChild(envelope, [&](const Wire::Node& child) {
        switch (i++) {
            case 0: {
                int code = 0;
                return WireRead(child, code) && code == 100;
            }
            case 1:
                payload = child;
                return true;
            default:
                return Wire::Check(child);
        }
    }) && i >= 2;
}

// Opens a reply body LIST [INT32 [100], LIST [entry...], ...]: `entries` is then the node of the
// entries, which the caller reads (a payload of another kind has no entries to read).
inline bool WireOpenBatchReply(const std::string& body, Wire::Node& entries) { return WireOpenReply(body, entries); }

// The bytes of a reply body LIST [INT32 [100], STRING [bytes...], ...] where they lie in `body`:
// its first string, the result that Unpack reads into a string. False for any other reply.
inline bool WireReplyBytes(const std::string& body, const char*& data, std::size_t& size) {
    Wire::Node payload;
    if (!WireOpenReply(body, payload)) return false;
    bool any = false;
    return Wire::ForEachString(payload, [&](const char* bytes, std::size_t length) {
               if (any) return;
               data = bytes;
               size = length;
               any = true;
           }) &&
           any;
}

// Reads a reply body LIST [INT32 [100], LIST [entry...]] into one R per entry, appended to
// `results`. False for any other reply (see WireOpenBatchReply, or an entry that WireCodec<R>
// does not read): `results` then holds nothing of use.
template <class R> bool WireReadBatchReply(const std::string& body, std::vector<R>& results) {
    Wire::Node entries;
    if (!WireOpenBatchReply(body, entries)) return false;
    results.reserve(results.size() + Wire::ChildCount(entries));
    return Wire::ForEachChild(entries, [&](const Wire::Node& entry) {
        results.emplace_back();
        return WireRead(entry, results.back());
    });
}

}  // namespace RPC
}  // namespace Quorvane
