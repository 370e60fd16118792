// The read of a large body's rest alone, on a local stream socket whose other end the test writes
// from a thread of its own.
#include "Quorvane/RPC/MessageProtocol/BodyReading.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/local/stream_protocol.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GrowthProbes.h"

namespace BodyReadingTest {

using Quorvane::RPC::MessageProtocol::HeaderLength;
using Quorvane::RPC::MessageProtocol::Message;
using Quorvane::RPC::MessageProtocol::ReadBodyRest;
using Socket = boost::asio::local::stream_protocol::socket;

constexpr std::size_t Least = 16 * 1024;

// `size` bytes that compression does not shrink, so that Message keeps them as they are.
std::string Bytes(std::size_t size) {
    std::string out(size, '\0');
    unsigned int state = 12345;
    for (char& c : out) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return out;
}

// One read of a body's rest: the reading end in the test's loop, the writing end a descriptor.
struct Reading {
    boost::asio::io_context io;
    Socket socket{io};
    int peer = -1;
    Message message;
    int steps = 0;       // completion handlers that the end's wrapper ran
    int doneCalls = 0;
    boost::system::error_code doneError;
    std::string raised;  // what a step raised, caught by the end's wrapper

    // `sent` is framed; the message starts with its header and the first `held` bytes of its body,
    // as an input buffer hands it on.
    Reading(const Message& sent, std::size_t held) {
        int fds[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        socket.assign(boost::asio::local::stream_protocol(), fds[0]);
        peer = fds[1];
        std::memcpy(message.data(), sent.data(), HeaderLength);
        if (held > 0) std::memcpy(message.grow(held), sent.bodyData(), held);
    }
    ~Reading() {
        if (peer >= 0) ::close(peer);
    }

    void run() {
        const auto handler = [this](auto step) {
            return [this, step](const auto&... args) {
                ++steps;
                try {
                    step(args...);
                } catch (const std::exception& e) {
                    raised = e.what();
                }
            };
        };
        ReadBodyRest(socket, message, Least, handler, [this](const boost::system::error_code& error) {
            ++doneCalls;
            doneError = error;
        });
        io.run_for(std::chrono::seconds(10));  // returns as soon as nothing is pending
    }
};

// Writes `bytes` in pieces of `piece` (all at once when 0), pausing between them; then closes
// its end when `close` says so.
std::thread Writer(int fd, std::string bytes, std::size_t piece, bool close) {
    return std::thread([fd, bytes = std::move(bytes), piece, close] {
        const std::size_t step = piece == 0 ? bytes.size() : piece;
        for (std::size_t at = 0; at < bytes.size(); at += step) {
            const std::size_t n = std::min(step, bytes.size() - at);
            GrowthProbes::sent += n;  // counted before it can arrive
            if (::send(fd, bytes.data() + at, n, MSG_NOSIGNAL) != static_cast<ssize_t>(n)) return;
            if (piece != 0) std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        if (close) ::shutdown(fd, SHUT_WR);
    });
}

TEST(BodyReading, TheRestOfABodyIsReadWholeOrUntilTheStreamEnds) {
    // The body's bytes that the message holds at the start, how the rest is sent (in pieces of
    // this size, or all at once: 0), and how much of the rest before the peer ends its stream.
    constexpr std::size_t Body = 300 * 1000;
    struct Case {
        const char* name;
        std::size_t held;
        std::size_t piece;
        std::size_t rest;
    };
    const Case cases[] = {
        {"the rest sent at once", 1000, 0, Body - 1000},
        {"the rest in small pieces, none held", 0, 5000, Body},
        {"the stream ends half-way", 1000, 7000, Body / 2},
        {"the stream ends before any of the rest", 1000, 0, 0},
    };
    const std::string body = Bytes(Body);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Message sent(body, 9);
        ASSERT_FALSE(sent.compressed());
        Reading reading(sent, c.held);
        GrowthProbes::Installed probe(&GrowthProbes::RecordLead);
        GrowthProbes::sent += HeaderLength + c.held;
        std::thread writer = Writer(reading.peer, body.substr(c.held, c.rest), c.piece, c.held + c.rest < Body);
        reading.run();
        reading.socket.close();  // a writer that still writes fails instead of waiting
        writer.join();
        probe.remove();

        EXPECT_EQ(reading.doneCalls, 1);
        EXPECT_EQ(reading.raised, "");
        EXPECT_GT(reading.steps, 0) << "every step runs in the end's wrapper";
        const bool whole = c.held + c.rest == Body;
        EXPECT_EQ(!reading.doneError, whole) << reading.doneError.message();
        // Room that a read did not fill is given back: the message holds exactly what came.
        EXPECT_EQ(reading.message.bodySize(), c.held + c.rest);
        EXPECT_TRUE(reading.message.body() == body.substr(0, c.held + c.rest));
        EXPECT_EQ(reading.message.missing(), Body - c.held - c.rest);
        EXPECT_LE(GrowthProbes::largestLead.load(), Least) << "room made far ahead of the bytes";
    }
}

TEST(BodyReading, WhatAStepRaisesLeavesThroughTheEndsWrapperAndEndsTheReading) {
    // Room that cannot be had: the step that grows the message raises, done is never called.
    const Message sent(Bytes(100 * 1000), 3);
    Reading reading(sent, 0);
    GrowthProbes::Installed probe(&GrowthProbes::RecordGrowth, HeaderLength + 50 * 1000);
    std::thread writer = Writer(reading.peer, std::string(sent.bodyData(), sent.bodySize()), 0, false);
    reading.run();
    reading.socket.close();
    writer.join();
    EXPECT_EQ(reading.raised, "std::bad_alloc");
    EXPECT_EQ(reading.doneCalls, 0);
    EXPECT_LE(reading.message.size(), HeaderLength + 50 * 1000);
}

}  // namespace BodyReadingTest
