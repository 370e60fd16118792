// The transport alone, driven on the test's thread.
#include "Quorvane/RPC/MessageProtocol/MessageClient.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Quorvane/Logging/Logger.h"
#include "Quorvane/Logging/Logging.h"
#include "TestPeer.h"
#include "TestTrees.h"

namespace {

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;
using MessageProtocol::Message;
using MessageProtocol::MessageClient;

// Each body is framed twice, once by the copying constructor and once by the in-place one, and
// both must reach the same decision. The rows at 9999 and 10000 bytes sit on either side of the
// length from which compression is tried. The noise row shows that being long enough does not
// suffice: the result must also shrink.
TEST(Message, CompressionDecisionAndHeader) {
    // A fixed seed gives the same noise on each run, so the row that must not compress cannot
    // vary.
    std::mt19937 random(1);
    std::string noise(10000, '\0');
    for (char& ch : noise) ch = static_cast<char>(random());
    struct Case {
        const char* name;
        std::string body;
        bool compressed;
    };
    const Case cases[] = {
        {"9999 repeated bytes", std::string(9999, 'a'), false},
        {"10000 repeated bytes", std::string(10000, 'a'), true},
        {"10000 bytes that do not shrink", noise, false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        const Message m(c.body);
        EXPECT_EQ(m.version(), 1) << c.name;
        EXPECT_EQ(m.compressed(), c.compressed) << c.name;
        EXPECT_EQ(m.options(), 0u) << c.name;
        // The length in the header counts the header as well as the body.
        EXPECT_EQ(m.totalLength(), m.size()) << c.name;
        if (c.compressed) {
            EXPECT_LT(m.bodySize(), c.body.size()) << c.name;
            EXPECT_EQ(ZlibUncompress(m.body(), c.body.size()), c.body) << c.name;
        } else {
            EXPECT_EQ(m.body(), c.body) << c.name;
        }
        // The in-place form frames the same bytes.
        std::string framed = Message::framedBuffer() + c.body;
        // framedBuffer supplies the start of the string and the body is appended to it, so the
        // finished buffer can be moved into the message.
        const Message inPlace(Message::Framed(), std::move(framed));
        EXPECT_EQ(inPlace.body(), m.body()) << c.name;
        EXPECT_EQ(inPlace.flags(), m.flags()) << c.name;
    }
    // Two declarators in one statement are built left to right, so the ids follow each other as
    // long as no other message is made in between.
    const Message first("x"), second("y");
    EXPECT_EQ(second.id(), first.id() + 1);
}

// The figures fit together as 104857588 body bytes plus a 12-byte header, which make 104857600,
// the longest total length.
TEST(Message, TheLengthLimitAppliesToTheBodyAsSent) {
    // Over the limit before compression: sent when it compresses below it, refused with its
    // length when it does not. Each way of framing a body decides alike.
    using MessageProtocol::MaxBodyLength;
    const std::string zeros(MaxBodyLength + 1, '\0');
    const std::string noise = Noise(MaxBodyLength + 1);
    // The makers hold the body by reference, so it must outlive them; both bodies passed in are
    // locals of the test. Building the message is put off until the maker is called, which lets
    // the refusal be caught there.
    const auto makers = [](const std::string& body) {
        // The first 100 bytes go into the framed buffer and the rest is lent, so neither piece is
        // the whole body and the limit has to be judged on their sum.
        const auto tail = std::make_shared<const std::string>(body.substr(100));
        return std::vector<std::pair<const char*, std::function<Message()>>>{
            {"whole", [&body] { return Message(body); }},
            {"framed", [&body] { return Message(Message::Framed(), Message::framedBuffer() + body); }},
            {"borrowed tail",
             [&body, tail] {
                 return Message(Message::Framed(), Message::framedBuffer() + body.substr(0, 100),
                                Message::Borrowed{tail->data(), tail->size(), tail});
             }},
        };
    };
    for (const auto& [name, make] : makers(zeros)) {
        const Message sent = make();
        ASSERT_TRUE(sent.compressed()) << name;
        EXPECT_EQ(sent.totalLength(), MessageProtocol::HeaderLength + sent.bodySize()) << name;
        // Once compressed, the body lies wholly in the message's own buffer, even for the maker
        // that lent a tail.
        EXPECT_EQ(sent.tailSize(), 0u) << name;
        if (std::string(name) != "whole") continue;  // one read back is enough: inflating 100 MiB is slow
        Message received;
        // The header has to be copied and decoded first: decode_header sizes the message from the
        // length it finds, and only then does bodyData have room for the body.
        std::memcpy(received.data(), sent.data(), MessageProtocol::HeaderLength);
        ASSERT_TRUE(received.decode_header());
        std::memcpy(received.bodyData(), sent.bodyData(), sent.bodySize());
        // decode_body replaces the compressed bytes with the inflated ones, so bodySize afterwards
        // is that of the original, one byte above the limit for sending.
        ASSERT_TRUE(received.decode_body());
        ASSERT_EQ(received.bodySize(), zeros.size());
        // Comparing memory yields just a number to print on failure, not two bodies of 100 MiB.
        EXPECT_EQ(std::memcmp(received.bodyData(), zeros.data(), zeros.size()), 0);
    }
    for (const auto& [name, make] : makers(noise)) {
        try {
            make();
            ADD_FAILURE() << name << ": framed";
        } catch (const std::runtime_error& e) {
            // The length reported is that of the body without its header, here the limit of
            // 104857588 plus one.
            EXPECT_STREQ(e.what(), "Message is too long: 104857589") << name;
        }
    }
    // The longest body that may be sent as it is.
    EXPECT_EQ(Message(noise.substr(0, MaxBodyLength)).totalLength(), MessageProtocol::MaxMessageLength);
}

TEST(Message, ABorrowedTailFramesTheBytesOfTheWholeBody) {
    // The body in two pieces frames as the body in one: the same compression decision and the
    // same bytes, with the split before, inside and after the leading bytes that decide early.
    std::mt19937 random(2);
    std::string noise(70000, '\0');
    for (char& ch : noise) ch = static_cast<char>(random());
    std::string letters(70000, '\0');
    // Sixteen different letters carry four bits a byte, so this text shrinks to roughly half
    // although it has no long repeats.
    for (char& ch : letters) ch = static_cast<char>('a' + random() % 16);
    struct Case {
        const char* name;
        std::string body;
        int compressed;  // -1: either
    };
    const Case cases[] = {
        {"small", std::string(500, 'n'), 0},
        {"9999 repeated bytes", std::string(9999, 'a'), 0},
        {"10000 repeated bytes", std::string(10000, 'a'), 1},
        {"random", noise, 0},
        {"random after a compressible start", letters.substr(0, 5000) + noise, -1},
        {"compressible", letters, 1},
        {"compressible after a random start", noise.substr(0, 3000) + letters, -1},
    };
    for (const Case& c : cases) {
        // The body framed in one piece is the reference for each split below.
        const Message whole(Message::Framed(), Message::framedBuffer() + c.body);
        if (c.compressed >= 0) {
            ASSERT_EQ(whole.compressed(), c.compressed == 1) << c.name;
        }
        // Split 0 lends the whole body and the last split lends an empty tail; 4095 and 4096 fall
        // on either side of a 4 KiB boundary.
        for (std::size_t split : {std::size_t(0), std::size_t(20), std::size_t(4095), std::size_t(4096),
                                  c.body.size() / 2, c.body.size()}) {
            // The 500-byte body has no position 4095 or 4096, and substr would throw for a start
            // beyond the end.
            if (split > c.body.size()) continue;
            const auto tail = std::make_shared<const std::string>(c.body.substr(split));
            // The weak pointer counts the owners of the tail without becoming one.
            const std::weak_ptr<const std::string> watched = tail;
            const Message m(Message::Framed(), Message::framedBuffer() + c.body.substr(0, split),
                            Message::Borrowed{tail->data(), tail->size(), tail});
            const std::string at = std::string(c.name) + ", split at " + std::to_string(split);
            EXPECT_EQ(m.flags(), whole.flags()) << at;
            EXPECT_EQ(m.totalLength(), whole.totalLength()) << at;
            EXPECT_EQ(m.wireSize(), m.totalLength()) << at;
            // body() gives just the part in the message's own buffer, so the lent tail is appended
            // to get the bytes as they go out.
            const std::string wire = m.body() + std::string(m.tailData(), m.tailSize());
            EXPECT_TRUE(wire == whole.body()) << at;
            // A body held compressed no longer needs the borrowed bytes.
            EXPECT_EQ(watched.use_count(), whole.compressed() || tail->empty() ? 1 : 2) << at;
        }
    }
}

// Accepted total lengths run from 12, a bare header, to 104857600, both included. The rows just
// outside, 11 and 104857601, must fail, as must another version or a nonzero third field.
TEST(Message, HeaderChecksOnReceipt) {
    struct Case {
        std::string header;
        bool accepted;
    };
    const Case cases[] = {
        {Header(1, 0, 0, 5, 12), true},
        {Header(1, 0xFE, 0, 5, 20), true},  // only bit 0 is looked at
        {Header(1, 0, 0, 5, 104857600), true},
        {Header(1, 0, 0, 5, 104857601), false},
        {Header(1, 0, 0, 5, 11), false},
        {Header(1, 0, 0, 5, 0), false},
        {Header(2, 0, 0, 5, 12), false},
        {Header(1, 0, 1, 5, 12), false},
        {Header(1, 0, 0x8000, 5, 12), false},
    };
    for (const Case& c : cases) {
        Message m;
        std::copy(c.header.begin(), c.header.end(), m.data());
        EXPECT_EQ(m.decode_header(), c.accepted) << Hex(c.header);
        if (c.accepted) {
            // An accepted header has already grown the message to its full length, so the body can
            // be read in directly behind it.
            EXPECT_EQ(m.size(), m.totalLength());
        }
    }
}

TEST(Message, AReadBufferKeepsItsRoomForTheNextMessageUpToItsLimit) {
    // grow returns the place where the new bytes go; the string returned is what takeBody must
    // later give back.
    const auto fill = [](Message& m, std::size_t size, char byte) {
        std::memset(m.grow(size), byte, size);
        return std::string(size, byte);
    };
    Message m;
    const std::string large = fill(m, 1 << 20, 'a');
    // The address is only compared, never read through, so it does not matter that the buffer may
    // change underneath it.
    const char* room = m.data();
    EXPECT_EQ(m.takeBody(), large);
    EXPECT_EQ(m.size(), MessageProtocol::HeaderLength);
    // The next message is read into the same room, and its body leaves exactly.
    const std::string small = fill(m, 1000, 'b');
    // An unchanged address shows that taking the body left the allocation in place.
    EXPECT_EQ(m.data(), room);
    EXPECT_EQ(m.takeBody(), small);
    const std::string again = fill(m, 1 << 20, 'c');
    // The 1 MiB body fits again without moving, so the 1000-byte message in between did not shrink
    // the room.
    EXPECT_EQ(m.data(), room);
    EXPECT_EQ(m.takeBody(), again);
    // Room beyond the limit is given back with the body.
    const std::string huge = fill(m, Message::KeptReadRoom + 1, 'd');
    // Growing past the old room may have moved the buffer, so the address is taken afresh.
    room = m.data();
    EXPECT_TRUE(m.takeBody() == huge);
    EXPECT_EQ(m.size(), MessageProtocol::HeaderLength);
    const std::string next = fill(m, 10, 'e');
    EXPECT_NE(m.data(), room);
    EXPECT_EQ(m.takeBody(), next);
}

TEST(MessageClient, LossFailsOneShotCallbacksInIdOrderAndSparesPersistentOnes) {
    // The peer reads all four messages before it closes, so the three requests and the watch are
    // all pending when the connection is lost.
    TestPeer peer([](PeerConnection& c) {
        for (int i = 0; i < 4; ++i) c.read();
        c.close();
    });
    boost::asio::io_context io;
    auto client = MessageClient::create(io);
    client->connect("127.0.0.1", peer.port(), boost::posix_time::seconds(5));

    std::vector<unsigned int> order;
    std::vector<std::string> errors;
    bool persistentCalled = false;
    std::vector<unsigned int> ids;
    for (int i = 0; i < 3; ++i) {
        ids.push_back(client->send(
            "request",
            [&, i](Expected<std::string> reply) {
                // The id is looked up when the callback runs, since send has not yet returned it
                // when the lambda is made. The callbacks run inside run_for, after ids is filled.
                order.push_back(ids.at(static_cast<std::size_t>(i)));
                try {
                    // get throws the error that the reply carries in place of a body.
                    reply.get();
                } catch (const MessageClient::ConnectionError& e) {
                    errors.push_back(e.what());
                }
            },
            false));
    }
    client->send("watch", [&](Expected<std::string>) { persistentCalled = true; }, true);
    // Callbacks run on this thread within this call, which is why the vectors need no lock; the
    // time limit keeps a lost event from hanging the test.
    io.run_for(PeerTimeout);

    EXPECT_EQ(order, ids);
    EXPECT_EQ(errors, std::vector<std::string>(3, "ConnectionError"));
    EXPECT_FALSE(persistentCalled);
    // After the loss a new request is refused at the call itself and not through its callback.
    EXPECT_THROW(client->send("late", [](Expected<std::string>) {}, false), MessageClient::ConnectionError);
}

// The lines logged at ERROR while it lives, on the test's thread.
class ErrorLines {
public:
    // The old threshold is saved before it is changed, so that the destructor can put it back.
    ErrorLines() : previous_(Quorvane::Logging::Detail::GetTreshold()) {
        Quorvane::Logging::Logger::Instance().setFlushFunction([this](const Quorvane::Logging::LogLine& line) {
            if (line.first == Quorvane::Logging::ERROR) lines_.push_back(line.second);
        });
        Quorvane::Logging::Detail::SetTreshold(Quorvane::Logging::ERROR);
    }
    // The installed function points to this one object, so a copy would collect nothing and would
    // reset the logger a second time when destroyed.
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;
    ~ErrorLines() {
        Quorvane::Logging::Detail::SetTreshold(previous_);
        // Replacing the function drops the captured pointer; otherwise a later log line would be
        // written into a destroyed object.
        Quorvane::Logging::Logger::Instance().setFlushFunction({});
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    Quorvane::Logging::LogLevel previous_;
    std::vector<std::string> lines_;
};

TEST(MessageClient, ACallbackThatRaisesOnLossIsLoggedAndTheOthersAreStillCalled) {
    TestPeer peer([](PeerConnection& c) {
        for (int i = 0; i < 3; ++i) c.read();
        c.close();
    });
    // Declared before the client, so it is destroyed after it and still collects what the client
    // may log while closing.
    ErrorLines log;
    boost::asio::io_context io;
    auto client = MessageClient::create(io);
    client->connect("127.0.0.1", peer.port(), boost::posix_time::seconds(5));

    bool lastCalled = false;
    client->send("a", [](Expected<std::string>) { throw std::runtime_error("refused by the caller"); }, false);
    // An int is no std::exception and has no what(), so this covers the branch that logs a fixed
    // text instead.
    client->send("b", [](Expected<std::string>) { throw 7; }, false);
    client->send("c", [&](Expected<std::string>) { lastCalled = true; }, false);
    io.run_for(PeerTimeout);

    // This request was sent last, so its callback is reached only if both earlier throws were
    // contained.
    EXPECT_TRUE(lastCalled);
    const std::string prefix = "MessageClient::handle_error: caught exception from the client callback. Reason: ";
    EXPECT_EQ(log.lines(), (std::vector<std::string>{prefix + "refused by the caller", prefix + "unknown exception."}));
}

}  // namespace
