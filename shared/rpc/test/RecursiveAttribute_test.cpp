/*
 * Tests the value tree and its wire encoding in two ways: against bytes written out by hand, and
 * against what the protocol-buffer runtime writes and reads for the same message. Trees are built
 * with short helpers, turned into bytes by Serialize and its appending variants, and read back by
 * Deserialize. For arbitrary bytes, RuntimeRead turns the runtime's parse into a tree or a
 * refusal, and ExpectReadAsTheRuntimeDoes holds the decoder to that answer. The random tests use
 * fixed seeds, so a failure can be repeated. The ValueTree tests cover element access, moved-from
 * handles, shared children and visitors.
 */
#include "Quorvane/RPC/RecursiveAttribute.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "proto/PbMessage.pb.h"

#include "TestTrees.h"

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;
using Kind = RecursiveAttribute::Kind;

// A node is its type followed by one field of values; an empty node is its type alone. For "int32
// 5", 08 02 is the type, 1A opens field 3 as a run of bytes, 01 is the length and 05 the value. A
// negative int32 is extended to 64 bits before it is written, and 64 bits at seven per byte take
// ten bytes.
TEST(WireCarrier, EncodesByteExact) {
    struct Case {
        const char* name;
        RecursiveAttribute tree;
        const char* bytes;
    } cases[] = {
        {"default handle", RecursiveAttribute(), "08 02"},
        {"empty list", List({}), "08 01"},
        {"int32 5", I32({5}), "08 02 1A 01 05"},
        {"string ab", Str({"ab"}), "08 05 32 02 61 62"},
        {"list of int32 5", List({I32({5})}), "08 01 12 05 08 02 1A 01 05"},
        {"empty int64", I64({}), "08 03"},
        {"negative int32 takes ten bytes", I32({-1}), "08 02 1A 0A FF FF FF FF FF FF FF FF FF 01"},
        {"double 1.0", Dbl({1.0}), "08 04 2A 08 00 00 00 00 00 00 F0 3F"},
    };
    // Reading back is checked here only by kind and size; the next test compares the values.
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(Serialize(c.tree)), c.bytes) << c.name;
        RecursiveAttribute back = Deserialize(Serialize(c.tree));
        EXPECT_EQ(back.kind(), c.tree.kind()) << c.name;
        EXPECT_EQ(back.size(), c.tree.size()) << c.name;
    }
}

TEST(WireCarrier, RoundTripsEveryKind) {
    // The explicit length keeps the leading zero byte, which would otherwise end the literal and
    // leave an empty string.
    const std::string binary("\x00\xFF", 2);
    RecursiveAttribute tree = List({I32({1, -2, 2147483647}), I64({-9223372036854775807LL - 1, 42}),
                                    Dbl({-0.5, 1e300}), Str({binary, ""}), List({List({})})});
    RecursiveAttribute back = Deserialize(Serialize(tree));
    const auto& children = back.getVector<RecursiveAttribute>();
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(children[0].getVector<int>(), (std::vector<int>{1, -2, 2147483647}));
    // The smallest 64-bit value is written as a subtraction because its magnitude alone does not
    // fit a long long literal.
    EXPECT_EQ(children[1].getVector<long long>(), (std::vector<long long>{-9223372036854775807LL - 1, 42}));
    EXPECT_EQ(children[2].getVector<double>(), (std::vector<double>{-0.5, 1e300}));
    EXPECT_EQ(children[3].getVector<std::string>(), (std::vector<std::string>{binary, ""}));
    EXPECT_EQ(children[4].getVector<RecursiveAttribute>().at(0).kind(), Kind::LIST);
}

// The children are passed as pointers, with no list node built around them, and the bytes must
// still equal those of the real list. The 300-character string needs a two-byte length, since one
// byte reaches only 127.
TEST(WireCarrier, ListWrittenFromItsChildrenIsTheListsBytes) {
    // Children whose sizes need one and two length bytes, none at all, and a body after a prefix.
    const std::vector<RecursiveAttribute> children = {Str({"Port.Send"}), List({I32({7}), Str({std::string(300, 'x')})}),
                                                      Dbl({}), List({})};
    // Starting at zero covers the empty list, where only the type may be appended.
    for (std::size_t count = 0; count <= children.size(); ++count) {
        std::vector<const RecursiveAttribute*> pointers;
        for (std::size_t i = 0; i < count; ++i) pointers.push_back(&children[i]);
        // Text already in the output has to stay in front, untouched and uncounted by any length.
        std::string out = "head";
        SerializeListAppend(pointers.data(), count, out);
        const RecursiveAttribute list(std::vector<RecursiveAttribute>(children.begin(), children.begin() + count));
        EXPECT_EQ(Hex(out), Hex("head" + Serialize(list))) << count << " children";
    }
}

// The writer leaves out the bytes of the last string and is told only their number. Every length
// around that string must still count them, so that the output followed by the tail is the
// complete request.
TEST(WireCarrier, RequestWithABorrowedLastStringIsTheRequestsBytes) {
    // Heads of no, one and several arguments (one of them a list) and tails whose lengths, and
    // the lengths of the nodes around them, need one, two and three length bytes.
    const std::vector<RecursiveAttribute> heads = {List({}), List({I64({7})}),
                                                   List({I64({1LL << 40}), List({I32({-1}), Str({"a", ""})}), Dbl({2.5})})};
    for (const RecursiveAttribute& head : heads) {
        // The sizes sit where a length grows by a byte. A tail of 123 makes its string node 2 + 2
        // + 123 = 127 bytes, which one length byte can state; 124 makes it 128, which needs two.
        // With 16370 the string node is 16375 bytes and still needs two, while the argument list
        // around it, with the one-argument head, reaches 16387 and needs three.
        for (std::size_t size : {0, 1, 100, 123, 124, 125, 127, 128, 16370, 16384, 100000}) {
            const std::string tail(size, 't');
            std::vector<RecursiveAttribute> args = head.getVector<RecursiveAttribute>();
            args.push_back(Str({tail}));
            const std::string whole = Serialize(List({Str({"TCP.Socket.Send"}), List(args)}));
            std::string out = "head";
            SerializeRequestBorrowing(Str({"TCP.Socket.Send"}), head, size, out);
            // The 4 is the prefix; the borrowed tail must be missing from the output, not copied
            // into it.
            EXPECT_EQ(out.size(), 4 + whole.size() - size) << head.size() << " head arguments, tail " << size;
            EXPECT_TRUE(out + tail == "head" + whole) << head.size() << " head arguments, tail " << size;
        }
    }
    // The head has to be a list, and an INT32 node is refused. Dereferencing the temporary pointer
    // supplies a modifiable string that lives until the call ends.
    EXPECT_THROW(SerializeRequestBorrowing(Str({"X"}), I32({1}), 1, *std::make_unique<std::string>()), std::logic_error);
}

// The type decides which field counts. The string sent along with an INT32 node is skipped without
// an error and leaves no trace in the tree.
TEST(WireCarrier, ReadsOnlyTheFieldOfItsKind) {
    // type INT32, int32Value [5], stringValue ["x"]
    const std::string bytes("\x08\x02\x1A\x01\x05\x32\x01x", 8);
    RecursiveAttribute tree = Deserialize(bytes);
    EXPECT_EQ(tree.kind(), Kind::INT32);
    EXPECT_EQ(tree.getVector<int>(), std::vector<int>{5});
}

// All five kinds of damage end in the same exception with the same text, so a caller cannot tell
// them apart.
TEST(WireCarrier, RejectsMalformedBodies) {
    const std::string cases[] = {
        std::string(),                    // no type
        std::string("\x08\x09", 2),       // type outside the enumeration
        std::string("\x08\x01\x12\x02\x1A\x00", 6),  // child without type
        std::string("\x08\x02\x1A\x05\x05", 5),       // packed run past the end
        std::string("\xFF\xFF\xFF", 3),
    };
    for (const std::string& bytes : cases) {
        // The exception is caught by hand because its text is checked too. ADD_FAILURE does not
        // leave the test, so the remaining bodies are still tried.
        try {
            Deserialize(bytes);
            ADD_FAILURE() << "accepted " << Hex(bytes);
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Failed to deserialize message.");
        }
    }
}

// What the protocol-buffer runtime makes of a body: the tree (its fields of the node's own kind),
// or nothing when it refuses the body.
static std::optional<RecursiveAttribute> RuntimeRead(const PbMessage& m) {
    switch (m.type()) {
        case PbMessage::LIST: {
            std::vector<RecursiveAttribute> children;
            // The dereference relies on the message having been checked with IsInitialized, which
            // looks into children as well.
            for (const PbMessage& child : m.list()) children.push_back(*RuntimeRead(child));
            return List(std::move(children));
        }
        case PbMessage::INT32: return I32({m.int32value().begin(), m.int32value().end()});
        case PbMessage::INT64: return I64({m.int64value().begin(), m.int64value().end()});
        case PbMessage::DOUBLE: return Dbl({m.doublevalue().begin(), m.doublevalue().end()});
        case PbMessage::STRING: return Str({m.stringvalue().begin(), m.stringvalue().end()});
    }
    return std::nullopt;
}

static std::optional<RecursiveAttribute> RuntimeRead(const std::string& bytes) {
    PbMessage m;
    // A partial parse does not insist on required fields, so IsInitialized has to ask for them
    // afterwards, at every level.
    if (!m.ParsePartialFromString(bytes) || !m.IsInitialized()) return std::nullopt;
    return RuntimeRead(m);
}

// The same answer as the runtime: the same tree, or the same refusal.
static void ExpectReadAsTheRuntimeDoes(const std::string& bytes) {
    const std::optional<RecursiveAttribute> expected = RuntimeRead(bytes);
    try {
        const RecursiveAttribute tree = Deserialize(bytes);
        // A failure here returns from this helper, which keeps the next line from dereferencing an
        // empty optional. The calling test goes on and has to look for failures itself.
        ASSERT_TRUE(expected) << "accepted what the runtime refuses: " << Hex(bytes);
        // Comparing serialized forms compares doubles by their bits, so a NaN produced by damage
        // equals itself and -0.0 differs from 0.0.
        EXPECT_EQ(Serialize(tree), Serialize(*expected)) << Hex(bytes);
    } catch (const std::runtime_error&) {
        EXPECT_FALSE(expected) << "refused what the runtime accepts: " << Hex(bytes);
    }
}

TEST(WireCarrier, WritesWhatTheRuntimeWritesAndReadsWhatItReads) {
    const std::string binary("\x00\xFF\x80", 3);
    // Both sides of every length of a varint: 2^(7k) - 1 and 2^(7k).
    std::vector<long long> edges;
    // The first round gives 127 and 128, which take one and two bytes. The last has 63 bits and
    // gives the largest long long and, after the cast, the smallest. The shift is done unsigned
    // because 2^63 does not fit the signed type.
    for (int bits = 7; bits < 64; bits += 7) {
        const unsigned long long edge = 1ULL << bits;
        edges.push_back(static_cast<long long>(edge - 1));
        edges.push_back(static_cast<long long>(edge));
    }
    const RecursiveAttribute tree =
        List({I32({0, 1, -1, 127, 128, -2147483647 - 1, 2147483647}), I32({}), I64(edges),
              I64({0, -1, 300, -9223372036854775807LL - 1, 9223372036854775807LL}), I64({}),
              Dbl({0.0, -0.5, 1e300, 5e-324}), Dbl({}), Str({binary, "", std::string(300, 'x')}), Str({}),
              List({}), List({List({I32({5})}), Str({"a"})})});
    const std::string bytes = Serialize(tree);
    PbMessage parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));
    // The runtime parses the bytes and writes them again, so any difference in field order,
    // packing or length encoding shows up here.
    EXPECT_EQ(Hex(parsed.SerializeAsString()), Hex(bytes));
    EXPECT_EQ(Serialize(Deserialize(bytes)), bytes);

    // Forms the runtime accepts although no writer produces them.
    const std::string others[] = {
        std::string("\x12\x02\x08\x02\x08\x01", 6),          // a child before the type
        std::string("\x08\x02\x18\x05\x18\x7F", 6),          // unpacked numbers
        std::string("\x08\x02\x1A\x00", 4),                    // an empty packed run
        std::string("\x08\x05\x08\x02\x1A\x01\x07", 7),      // the type twice
        std::string("\x08\x03\x50\x01\x22\x01\x02", 7),      // an unknown field
        std::string("\x08\x02\x08\x09\x1A\x01\x05", 7),      // a later type outside the enumeration
        std::string("\x08\x81\x00\x1A\x01\x05", 6),          // a type in two bytes
    };
    for (const std::string& other : others) ExpectReadAsTheRuntimeDoes(other);

    // Damaged bodies: every answer is the runtime's.
    std::mt19937 random(7);
    // Each round starts again from the valid body, so damage does not pile up from one round to
    // the next.
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = bytes;
        const int changes = 1 + static_cast<int>(random() % 3);
        for (int i = 0; i < changes; ++i) {
            const std::size_t at = random() % damaged.size();
            switch (random() % 3) {
                case 0: damaged[at] = static_cast<char>(random()); break;
                // An erase that reaches past the end is cut off there by std::string.
                case 1: damaged.erase(at, 1 + random() % 4); break;
                default: damaged.insert(at, 1, static_cast<char>(random())); break;
            }
            // An erase can remove everything, and the next change would then take a remainder by
            // zero; one byte is put back to prevent that.
            if (damaged.empty()) damaged = "\x08";
        }
        ExpectReadAsTheRuntimeDoes(damaged);
        // The helper's assertion ends only the helper, so the loop checks for failures and stops
        // at the first body that differs.
        if (HasFatalFailure() || HasNonfatalFailure()) break;
    }
}

TEST(WireCarrier, LargeBodiesAreTheRuntimesBytesWhereverTheirPiecesFall) {
    // Far more than the writer gathers before it appends: numbers, doubles and strings shorter
    // and longer than that, at every offset, written alone, behind a prefix, and into a string
    // whose room is too small or ample.
    std::mt19937 random(13);
    std::vector<RecursiveAttribute> children;
    for (int i = 0; i < 400; ++i) {
        // The four shapes take turns, so short and long pieces follow each other and fall at
        // shifting offsets.
        switch (i % 4) {
            case 0: {
                std::vector<long long> values(random() % 50);
                // The random shift spreads the values over many encoded lengths. The last operand
                // is -1 for every eighth child and 0 otherwise; with -1 all bits are set, so each
                // value in that child becomes -1 and takes ten bytes.
                for (long long& v : values) v = static_cast<long long>(random()) << (random() % 33) | -(i % 8 == 0);
                children.push_back(I64(values));
                break;
            }
            case 1:
                children.push_back(Dbl(std::vector<double>(random() % 20, i * 0.25)));
                break;
            case 2: {
                std::vector<std::string> values(1 + random() % 3);
                for (std::string& v : values) v.assign(random() % 1100, static_cast<char>(i));
                children.push_back(Str(values));
                break;
            }
            default:
                children.push_back(List({I32({-i}), Str({std::string(random() % 600, 's')})}));
        }
    }
    const std::string bytes = Serialize(List(children));
    PbMessage parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));
    // Compared as a plain truth value, so a mismatch does not print two large bodies.
    EXPECT_TRUE(parsed.SerializeAsString() == bytes);

    std::vector<const RecursiveAttribute*> pointers;
    for (const RecursiveAttribute& child : children) pointers.push_back(&child);
    // With no room reserved the output must grow while it is written; twice the body's size holds
    // prefix and body without growing. The bytes may not depend on which happens.
    for (std::size_t room : {std::size_t(0), 2 * bytes.size()}) {
        std::string out = "head";
        out.reserve(room);
        SerializeListAppend(pointers.data(), pointers.size(), out);
        EXPECT_TRUE(out == "head" + bytes) << room;
        // The string keeps its capacity through this assignment, so the second writer starts with
        // at least as much room as the first.
        out = "head";
        SerializeAppend(List(children), out);
        EXPECT_TRUE(out == "head" + bytes) << room;
    }
}

// The two-argument form replaces the target only when the whole body has been read. A later
// success may change its kind, here from INT32 to STRING.
TEST(WireCarrier, FailedParseLeavesTargetUnchanged) {
    RecursiveAttribute target = I32({7});
    EXPECT_THROW(Deserialize(std::string(), target), std::runtime_error);
    EXPECT_EQ(target.get_by_index<int>(0), 7);
    Deserialize(Serialize(Str({"ok"})), target);
    EXPECT_EQ(target.get_by_index<std::string>(0), "ok");
}

// Wraps one INT32 leaf in the given number of lists, so the tree is one node deeper than that
// number.
static RecursiveAttribute Nested(int levels) {
    RecursiveAttribute tree = I32({1});
    for (int i = 0; i < levels; ++i) tree = List({tree});
    return tree;
}

// One hundred lists around a leaf are read and one more is refused. This matches the
// protocol-buffer runtime's default recursion limit.
TEST(WireCarrier, NestingLimitIsOneHundredLevels) {
    EXPECT_NO_THROW(Deserialize(Serialize(Nested(100))));
    EXPECT_THROW(Deserialize(Serialize(Nested(101))), std::runtime_error);
}

// Three errors are kept apart: the wrong element type, an index past the end, and a handle that
// holds nothing.
TEST(ValueTree, ElementReadErrors) {
    RecursiveAttribute one = I32({5});
    EXPECT_EQ(one.get_by_index<int>(0), 5);
    EXPECT_THROW(one.get_by_index<long long>(0), std::bad_cast);
    try {
        one.get_by_index<int>(1);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "vector");
    }
    RecursiveAttribute moved = std::move(one);
    // Being empty is a state of its own, reached here by moving from the handle. A
    // default-constructed handle differs: it is an INT32 node without values and can be
    // serialized, whereas this one is refused below.
    EXPECT_TRUE(one.isEmpty());  // NOLINT(bugprone-use-after-move)
    try {
        one.get_by_index<int>(0);  // NOLINT(bugprone-use-after-move)
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Tried to read from empty RecursiveAttribute.");
    }
    EXPECT_EQ(moved.get_by_index<int>(0), 5);
    EXPECT_THROW(Serialize(one), std::logic_error);  // NOLINT(bugprone-use-after-move)
}

// The list and its copy are gone after the inner block, yet the handle put into them must still
// read its value.
TEST(ValueTree, SharedChildOutlivesItsList) {
    RecursiveAttribute child = Str({"kept"});
    {
        RecursiveAttribute list = List({child, I32({1})});
        RecursiveAttribute copy = list;
        EXPECT_EQ(copy.getVector<RecursiveAttribute>().size(), 2u);
    }
    EXPECT_EQ(child.get_by_index<std::string>(0), "kept");
}

TEST(ValueTree, VisitorIgnoresKindsWithoutHandler) {
    // It accepts string vectors alone, so the wrapper has to absorb the other kinds; without that,
    // applying it to a number or a list would not compile.
    struct OnlyStrings {
        int calls = 0;
        void operator()(const std::vector<std::string>&) { ++calls; }
    } visitor;
    // The count is read from the visitor itself afterwards, so the wrapper must call this object
    // and not a copy of it.
    RecursiveAttribute::GenericVisitorWrapper<OnlyStrings> wrapper(visitor);
    I32({1}).apply(wrapper);
    List({}).apply(wrapper);
    Str({"a"}).apply(wrapper);
    EXPECT_EQ(visitor.calls, 1);
}
