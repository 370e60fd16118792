// The connection's input buffer alone: framing what it holds into messages, for the loop and for
// a caller, and keeping the bytes of a message that runs past its end.
#include "Quorvane/RPC/MessageProtocol/InputBuffer.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>


namespace {

using Quorvane::RPC::MessageProtocol::HeaderLength;
using Quorvane::RPC::MessageProtocol::InputBuffer;
using Quorvane::RPC::MessageProtocol::Message;

// A header: version, flags, options, id, total length (the last two big-endian).
std::string HeaderBytes(unsigned char version, unsigned char flags, unsigned char options, unsigned int id,
                        unsigned int total) {
    std::string h = {static_cast<char>(version), static_cast<char>(flags), 0, static_cast<char>(options)};
    for (const unsigned int value : {id, total}) {
        for (int shift = 24; shift >= 0; shift -= 8) h += static_cast<char>((value >> shift) & 0xFF);
    }
    return h;
}

std::string FramedBytes(unsigned int id, const std::string& body) {
    return HeaderBytes(1, 0, 0, id, static_cast<unsigned>(HeaderLength + body.size())) + body;
}

void AppendHeld(InputBuffer& in, const std::string& bytes) {
    ASSERT_LE(bytes.size(), in.roomSize());
    std::memcpy(in.room(), bytes.data(), bytes.size());
    in.filled(bytes.size());
}

TEST(InputBuffer, TheLoopStartsEachMessageWithWhatIsHeld) {
    // What the buffer holds; what startMessage makes of it; the body bytes the message then holds,
    // the bytes it still misses, and what is left in the buffer.
    struct Case {
        const char* name;
        std::string held;
        InputBuffer::Start start;
        std::string body;
        std::size_t missing;
        std::size_t left;
    };
    const Case cases[] = {
        {"less than a header", FramedBytes(1, "abc").substr(0, 11), InputBuffer::Start::Partial, "", 0, 11},
        {"a header only, empty body", FramedBytes(2, ""), InputBuffer::Start::Started, "", 0, 0},
        {"a whole message and part of the next", FramedBytes(3, "abc") + FramedBytes(4, "de").substr(0, 5),
         InputBuffer::Start::Started, "abc", 0, 5},
        {"half a body", FramedBytes(5, "abcdef").substr(0, 15), InputBuffer::Start::Started, "abc", 3, 0},
        {"a version the protocol does not know", HeaderBytes(2, 0, 0, 6, 15) + "abc", InputBuffer::Start::Refused, "", 0,
         15},
        {"a length shorter than a header", HeaderBytes(1, 0, 0, 7, 11) + "abc", InputBuffer::Start::Refused, "", 0, 15},
    };
    for (const Case& c : cases) {
        InputBuffer in;
        AppendHeld(in, c.held);
        Message read;
        std::memset(read.grow(5), 'x', 5);  // a message left over from before is reset first
        EXPECT_EQ(in.startMessage(read), c.start) << c.name;
        EXPECT_EQ(in.buffered(), c.left) << c.name;
        if (c.start != InputBuffer::Start::Started) continue;
        EXPECT_EQ(read.body(), c.body) << c.name;
        EXPECT_EQ(read.missing(), c.missing) << c.name;
    }
}

TEST(InputBuffer, ACallerTakesOnlyWholeMessagesThatFitTheBuffer) {
    struct Case {
        const char* name;
        std::string held;
        InputBuffer::Peek peek;
    };
    const Case cases[] = {
        {"nothing", "", InputBuffer::Peek::Partial},
        {"part of a header", FramedBytes(1, "abc").substr(0, 4), InputBuffer::Peek::Partial},
        {"part of a body", FramedBytes(1, "abc").substr(0, 14), InputBuffer::Peek::Partial},
        {"a whole message", FramedBytes(1, "abc"), InputBuffer::Peek::Whole},
        {"a refused header", HeaderBytes(1, 0, 1, 1, 15) + "abc", InputBuffer::Peek::Refused},
        {"a message longer than the buffer", HeaderBytes(1, 0, 0, 1, InputBuffer::Capacity + 1) + "abc",
         InputBuffer::Peek::Refused},
    };
    for (const Case& c : cases) {
        InputBuffer in;
        AppendHeld(in, c.held);
        Message reply;
        EXPECT_EQ(in.peekWhole(reply), c.peek) << c.name;
        EXPECT_EQ(in.buffered(), c.held.size()) << c.name << ": peeking consumes nothing";
        if (c.peek == InputBuffer::Peek::Whole) {
            EXPECT_EQ(reply.body(), "abc") << c.name;
            EXPECT_EQ(reply.id(), 1u) << c.name;
        }
    }
}

TEST(InputBuffer, ASessionTakesAWholeRequestWhereItLiesAndStartsOnlyALongerOne) {
    // A buffer of the given capacity holds `held`; front() says what of the next message is there,
    // and takes nothing out.
    constexpr std::size_t Session = InputBuffer::SessionCapacity;
    const std::string longer = HeaderBytes(1, 0, 0, 8, Session + 1) + std::string(100, 'l');
    struct Case {
        const char* name;
        std::size_t capacity;
        std::string held;
        InputBuffer::Front front;
    };
    const Case cases[] = {
        {"nothing", Session, "", InputBuffer::Front::Partial},
        {"part of a header", Session, FramedBytes(1, "abc").substr(0, 11), InputBuffer::Front::Partial},
        {"part of a body", Session, FramedBytes(2, "abcdef").substr(0, 15), InputBuffer::Front::Partial},
        {"a whole message and part of the next", Session, FramedBytes(3, "abc") + FramedBytes(4, "de").substr(0, 5),
         InputBuffer::Front::Whole},
        {"a header only, empty body", Session, FramedBytes(5, ""), InputBuffer::Front::Whole},
        {"part of a message as long as the buffer", Session,
         FramedBytes(6, std::string(Session - HeaderLength, 'f')).substr(0, 100), InputBuffer::Front::Partial},
        {"part of a message one byte longer", Session, longer, InputBuffer::Front::Longer},
        {"the same in a client end's buffer", InputBuffer::Capacity, longer, InputBuffer::Front::Partial},
        {"a refused header", Session, HeaderBytes(1, 0, 1, 7, 15) + "abc", InputBuffer::Front::Refused},
    };
    for (const Case& c : cases) {
        InputBuffer in(c.capacity);
        EXPECT_EQ(in.capacity(), c.capacity) << c.name;
        AppendHeld(in, c.held);
        Message header;
        EXPECT_EQ(in.front(header), c.front) << c.name;
        EXPECT_EQ(in.buffered(), c.held.size()) << c.name << ": front() takes nothing";
        if (c.held.size() >= HeaderLength) EXPECT_EQ(header.id(), static_cast<unsigned char>(c.held[7])) << c.name;
    }

    // A whole message's body is read where it lies; once consumed, the next one is at the front.
    InputBuffer in(Session);
    AppendHeld(in, FramedBytes(3, "abc") + FramedBytes(4, "de"));
    for (const std::string body : {"abc", "de"}) {
        Message header;
        ASSERT_EQ(in.front(header), InputBuffer::Front::Whole);
        EXPECT_EQ(std::string(in.frontBody(), header.totalLength() - HeaderLength), body);
        in.consume(header.totalLength());
    }
    EXPECT_EQ(in.buffered(), 0u);

    // A longer one starts in a message of its own, with what the buffer holds of its body.
    AppendHeld(in, longer);
    Message request;
    ASSERT_EQ(in.front(request), InputBuffer::Front::Longer);
    ASSERT_EQ(in.startMessage(request), InputBuffer::Start::Started);
    EXPECT_EQ(request.body(), std::string(100, 'l'));
    EXPECT_EQ(request.missing(), Session + 1 - HeaderLength - 100);
    EXPECT_EQ(in.buffered(), 0u);
}

TEST(InputBuffer, AMessageThatRunsPastTheEndIsKeptWholeAcrossCompaction) {
    // The first message fills the buffer but for the first 20 bytes of the second; once the first
    // has been consumed the caller's compaction makes room, and the second arrives whole.
    const std::string first = FramedBytes(1, std::string(InputBuffer::Capacity - 20 - HeaderLength, 'a'));
    const std::string second = FramedBytes(2, std::string(100, 'n'));
    InputBuffer in;
    AppendHeld(in, first + second.substr(0, 20));
    EXPECT_EQ(in.roomSize(), 0u);
    Message reply;
    ASSERT_EQ(in.peekWhole(reply), InputBuffer::Peek::Whole);
    in.consume(reply.totalLength());
    in.compactWhenFull();
    ASSERT_EQ(in.roomSize(), InputBuffer::Capacity - 20);
    AppendHeld(in, second.substr(20));
    Message next;
    ASSERT_EQ(in.peekWhole(next), InputBuffer::Peek::Whole);
    EXPECT_TRUE(next.body() == second.substr(HeaderLength));
    in.consume(next.totalLength());

    // Not full: a caller's compaction leaves the bytes where they are; the loop's moves them.
    AppendHeld(in, "0123456789");
    in.consume(4);
    const std::size_t room = in.roomSize();
    in.compactWhenFull();
    EXPECT_EQ(in.roomSize(), room);
    in.compact();
    EXPECT_EQ(in.roomSize(), InputBuffer::Capacity - 6);
    EXPECT_EQ(std::string(in.room() - 6, 6), "456789");
    // Empty: either one gives the whole buffer back.
    in.consume(6);
    in.compactWhenFull();
    EXPECT_EQ(in.roomSize(), InputBuffer::Capacity);
}

TEST(InputBuffer, ReadsFromADescriptorWithoutWaiting) {
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    InputBuffer in;
    EXPECT_EQ(in.readFrom(fds[0]), InputBuffer::Read::Again);
    ASSERT_EQ(::write(fds[1], "abc", 3), 3);
    EXPECT_EQ(in.readFrom(fds[0]), InputBuffer::Read::Bytes);
    EXPECT_EQ(in.buffered(), 3u);
    ::close(fds[1]);
    EXPECT_EQ(in.readFrom(fds[0]), InputBuffer::Read::Ended);
    ::close(fds[0]);
    EXPECT_EQ(in.readFrom(fds[0]), InputBuffer::Read::Ended);  // a descriptor that is gone
    EXPECT_EQ(in.buffered(), 3u);
}

}  // namespace
