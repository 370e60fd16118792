// The message server and its sessions, driven through a recording message handler.
#include "Quorvane/RPC/MessageProtocol/MessageServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>

#include <boost/asio/post.hpp>

#include "Quorvane/RPC/Compression.h"
#include "GrowthProbes.h"
#include "ServerHarness.h"

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;
using Quorvane::RPC::MessageProtocol::AbstractMessageSession;
using Quorvane::RPC::MessageProtocol::MessageServer;
using Quorvane::Logging::INFO;

namespace {

using Reply = std::function<void(std::string)>;

// Records what the sessions report; answers each request as `answer` says (echo by default).
class RecordingHandler : public AbstractMessageSession::MessageHandler {
public:
    // Called on the loop thread without the lock, so a test replaces it before it opens the
    // connections whose requests it should answer.
    std::function<void(const std::string&, const Reply&)> answer = [](const std::string& body, const Reply& reply) {
        reply(body);
    };
    std::function<void(AbstractMessageSession&)> prepare;

    void handleRequest(AbstractMessageSession& session, const std::string& body, Reply reply) override {
        // Only the first 16 bytes of the body go into the event, which keeps entries short for
        // large bodies. A request "a" on session 5 reads "request 5 a".
        record("request " + std::to_string(session.id()) + " " + body.substr(0, 16));
        answer(body, reply);
        const std::lock_guard<std::mutex> lock(mutex_);
        // Stored only after `answer` has used the function, because the move empties it. The event
        // is recorded earlier, so seeing the event does not yet mean that reply(n) will find the
        // function.
        replies_.push_back(std::move(reply));
    }
    void notifySessionClosed(AbstractMessageSession& session) override {
        record("closed " + std::to_string(session.id()));
    }
    void notifySessionCreated(AbstractMessageSession& session) override {
        // Runs before the id is published, so a session that nthSession() returns has already been
        // prepared.
        if (prepare) prepare(session);
        const std::lock_guard<std::mutex> lock(mutex_);
        created_.push_back(session.id());
        events_.push_back("created " + std::to_string(session.id()));
    }

    std::vector<std::string> events() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }
    std::size_t count(const std::string& event) const {
        const auto all = events();
        // Compares whole strings, so a caller must give the complete event, including the part of
        // the body that was recorded.
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), event));
    }
    std::vector<std::uint64_t> created() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return created_;
    }
    // The reply function of the n-th request.
    Reply reply(std::size_t n) const {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Hands out a copy that the test can call later. at() throws when the n-th request has not
        // been stored yet.
        return replies_.at(n);
    }

private:
    void record(std::string event) {
        const std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(std::move(event));
    }
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::vector<std::uint64_t> created_;
    std::vector<Reply> replies_;
};

class ServerTransport : public ::testing::Test {
protected:
    void SetUp() override {
        // The server is created before the loop thread starts, so its pending accept gives run()
        // something to wait for. With no work at all, run() would return at once.
        server_ = std::make_unique<MessageServer>(io_, "127.0.0.1", 0, handler_);
        loop_ = std::thread([this] { io_.run(); });
    }
    void TearDown() override {
        // The order matters: the loop is stopped and its thread joined before the server is
        // destroyed, so no handler runs on it during destruction.
        io_.stop();
        loop_.join();
        server_.reset();
    }
    unsigned short port() const { return server_->port(); }

    // Runs `task` on the loop and waits for it.
    void onLoop(std::function<void()> task) {
        std::promise<void> ran;
        boost::asio::post(io_, [&] {
            task();
            // Set after the task, so a successful wait means that the task has finished and its
            // effects are visible to the test thread.
            ran.set_value();
        });
        ASSERT_EQ(ran.get_future().wait_for(WaitLimit), std::future_status::ready);
    }
    // Counts from 0 in the order in which sessions were announced, and waits until that many
    // exist. If the session never comes, at() throws after the failed expectation.
    std::uint64_t nthSession(std::size_t n) {
        EXPECT_TRUE(Eventually([&] { return handler_.created().size() > n; }));
        return handler_.created().at(n);
    }

    LogCapture log_{INFO};  // before the server, which makes its first session at once
    boost::asio::io_context io_;
    RecordingHandler handler_;
    std::unique_ptr<MessageServer> server_;
    std::thread loop_;
};

TEST_F(ServerTransport, SessionsAreNumberedInTurnAndAnnouncedOnceEachWay) {
    const LogCapture& log = log_;
    RawConnection first(port()), second(port());
    const std::uint64_t a = nthSession(0), b = nthSession(1);
    // Only the step between the two ids is checked, so the test does not depend on the number the
    // first session gets.
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(log.count(INFO, "Session " + std::to_string(a) + " created"), 1u);
    EXPECT_EQ(log.count(INFO, "Session " + std::to_string(b) + " created"), 1u);

    first.close();
    EXPECT_TRUE(log.waitFor(INFO, "Session " + std::to_string(a) + " destroyed"));
    // Checked without waiting, so the close notice has to reach the handler before the "destroyed"
    // line is logged.
    EXPECT_EQ(handler_.count("closed " + std::to_string(a)), 1u);
    EXPECT_EQ(handler_.count("closed " + std::to_string(b)), 0u);

    second.sendRequest("still here", 3);
    const auto echo = second.receive();
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->body, "still here");
}

TEST_F(ServerTransport, RequestsAreHandledInTurnAndEveryReplyCarriesTheRequestId) {
    // Answers twice to show that a reply function can be used more than once and that each use
    // carries the id of its own request.
    handler_.answer = [](const std::string& body, const Reply& reply) {
        reply(body + "#1");
        reply(body + "#2");
    };
    RawConnection connection(port());
    // Both frames leave in one send, so the second may already be waiting when the first is
    // handled. The id 0xDEADBEEF has its top bit set and would show any signed handling of the
    // four bytes.
    connection.send(Frame("first", 7) + Frame("second", 0xDEADBEEF));

    const std::vector<std::pair<unsigned, std::string>> expected = {
        {7, "first#1"}, {7, "first#2"}, {0xDEADBEEF, "second#1"}, {0xDEADBEEF, "second#2"}};
    for (const auto& [id, body] : expected) {
        const auto m = connection.receive();
        ASSERT_TRUE(m) << body;
        EXPECT_EQ(m->id, id);
        EXPECT_EQ(m->body, body);
        EXPECT_EQ(m->version, 1);
        EXPECT_EQ(m->flags, 0);
        EXPECT_EQ(m->options, 0u);
        // The total counts the header too: "first#1" has 7 bytes, which gives 19.
        EXPECT_EQ(m->total, 12 + body.size());
    }
    const auto events = handler_.events();
    // The leading space ties the match to the body, which follows the session id in the event
    // text.
    const auto firstAt = std::find_if(events.begin(), events.end(), [](auto& e) { return e.find(" first") != std::string::npos; });
    const auto secondAt = std::find_if(events.begin(), events.end(), [](auto& e) { return e.find(" second") != std::string::npos; });
    EXPECT_LT(firstAt, secondAt);
}

TEST_F(ServerTransport, CompressedBodiesAreExpandedAndLargeRepliesCompressed) {
    const std::string large(20000, 'x');
    RawConnection connection(port());
    // Flag bits other than bit 0 are ignored.
    connection.send(Frame(Compress(large), 5, 0x81));
    const auto m = connection.receive();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id, 5u);
    // The request had flags 0x81, yet the reply has exactly 1: compression is marked, and the
    // ignored bit is not echoed.
    EXPECT_EQ(m->flags, 1);
    // The total is the length as it travels, so it counts the compressed bytes and not the 20000
    // original ones.
    EXPECT_EQ(m->total, 12 + m->body.size());
    EXPECT_LT(m->body.size(), large.size());
    EXPECT_EQ(Uncompress(m->body, large.size()), large);

    // A message of total length 12 delivers an empty body.
    connection.send(Frame("", 6));
    const auto empty = connection.receive();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->id, 6u);
    EXPECT_EQ(empty->total, 12u);
}

TEST_F(ServerTransport, RequestsArriveWhateverTheirSizeAndChunking) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(7);
    const auto noise = [&random](std::size_t size) {
        std::string bytes(size, '\0');
        for (char& b : bytes) b = static_cast<char>(random());
        return bytes;
    };
    // The frames take 17, 40012, 12, 600012 and 16 bytes, which makes a stream of 640069. The
    // empty body sits between two large ones, where a mistake in finding the next header would
    // show.
    const std::vector<std::pair<unsigned, std::string>> requests = {
        {1, "small"}, {2, noise(40000)}, {3, ""}, {4, noise(600000)}, {5, "last"}};
    std::string stream;
    for (const auto& [id, body] : requests) stream += Frame(body, id);

    // A small send buffer makes the larger replies go out in several writes.
    handler_.prepare = [](AbstractMessageSession& session) {
        session.socket().set_option(boost::asio::socket_base::send_buffer_size(8192));
    };
    RawConnection connection(port());
    // The first requests trickle in a few bytes at a time, the rest in one go.
    std::size_t sent = 0;
    // The chunks are 1, 4, 13, 40 and so on up to 9841, or 14757 bytes in nine sends; the next,
    // 29524, would pass 41000. The first header is thus split over three sends, and the third also
    // carries the first byte of the second frame. The trickle ends inside the second body.
    for (std::size_t chunk = 1; sent + chunk < 41000; chunk = chunk * 3 + 1) {
        connection.send(stream.substr(sent, chunk));
        sent += chunk;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    connection.send(stream.substr(sent));

    for (const auto& [id, body] : requests) {
        const auto m = connection.receive();
        ASSERT_TRUE(m) << id;
        EXPECT_EQ(m->id, id);
        // Incompressible bodies go back uncompressed, whatever their size.
        EXPECT_EQ(m->flags, 0) << id;
        // Compared with == inside EXPECT_TRUE so that a failure does not print hundreds of
        // thousands of random bytes.
        EXPECT_TRUE(m->body == body) << id;
    }
}

TEST_F(ServerTransport, HeaderFaultsCloseOnlyTheirOwnSession) {
    RawConnection bystander(port());
    const std::uint64_t bystanderId = nthSession(0);
    // Each entry breaks one rule. The length 104857601 is one above the largest total accepted,
    // and 11 is one below the bare header. The last entry has a valid header with total 27, so it
    // fails only when its 15 body bytes are expanded.
    const struct {
        const char* name;
        std::string bytes;
    } faults[] = {
        {"version 2", Header(2, 0, 0, 1, 12)},
        {"options high byte", Header(1, 0, 0x0100, 1, 12)},
        {"options low byte", Header(1, 0, 0x0001, 1, 12)},
        {"longer than the limit", Header(1, 0, 0, 1, 104857601)},
        {"shorter than a header", Header(1, 0, 0, 1, 11)},
        {"corrupt compressed body", Frame("not zlib at all", 1, 1)},
    };
    // Starts at 1 because the bystander is session 0. The six faults then use sessions 1 to 6.
    std::size_t sessions = 1;
    for (const auto& fault : faults) {
        RawConnection connection(port());
        // The id is fetched before the faulty bytes are sent, so the later check looks for the
        // close of this very session.
        const std::uint64_t id = nthSession(sessions++);
        connection.send(fault.bytes);
        EXPECT_TRUE(connection.closedByPeer()) << fault.name;
        // Polled because the client may see the end of the stream before the handler has recorded
        // the close.
        EXPECT_TRUE(Eventually([&] { return handler_.count("closed " + std::to_string(id)) == 1; })) << fault.name;
        EXPECT_EQ(handler_.count("request " + std::to_string(id) + " "), 0u) << fault.name;
    }
    // The bystander was connected before all the faults, so its answer shows that neither the loop
    // nor the other session suffered from them.
    bystander.sendRequest("ping", 9);
    const auto m = bystander.receive();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->body, "ping");
    EXPECT_EQ(handler_.count("closed " + std::to_string(bystanderId)), 0u);
}

TEST_F(ServerTransport, ReadBuffersGrowWithArrivalAndAFailedAllocationClosesOnlyItsSession) {
    GrowthProbes::Installed probe(&GrowthProbes::RecordGrowth, 20000);
    RawConnection bystander(port());
    const std::uint64_t bystanderId = nthSession(0);

    // An opening that announces 100 MiB reserves no more than what arrives.
    RawConnection opening(port());
    const std::uint64_t openingId = nthSession(1);
    // The header promises 104857588 body bytes, but only 20 follow, so the message stays
    // unfinished.
    opening.send(Header(1, 0, 0, 1, 104857600) + std::string(20, 'x'));
    // An unfinished message causes no event to wait for, so a fixed pause gives the server time to
    // read what has arrived.
    std::this_thread::sleep_for(100ms);
    EXPECT_LE(GrowthProbes::largest.load(), 64u * 1024);
    // The announced length is just within the limit, so the session must stay open and wait for
    // more.
    EXPECT_EQ(handler_.count("closed " + std::to_string(openingId)), 0u);

    // A body whose buffer cannot be had closes its own session, and the server goes on.
    RawConnection large(port());
    const std::uint64_t largeId = nthSession(2);
    large.send(Frame(std::string(100000, 'z'), 2));
    EXPECT_TRUE(large.closedByPeer());
    EXPECT_TRUE(Eventually([&] { return handler_.count("closed " + std::to_string(largeId)) == 1; }));
    // Removed before the ping, so the bystander's exchange runs without the probe.
    probe.remove();

    bystander.sendRequest("ping", 9);
    const auto m = bystander.receive();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->body, "ping");
    EXPECT_EQ(handler_.count("closed " + std::to_string(bystanderId)), 0u);
}

TEST_F(ServerTransport, ARequestThatArrivesInPiecesIsReadWithoutRoomFarAheadOfItsBytes) {
    GrowthProbes::Installed probe(&GrowthProbes::RecordLead);
    std::string payload(1 << 20, '\0');
    std::mt19937 random(3);
    for (char& c : payload) c = static_cast<char>(random());  // does not shrink: echoed as it is
    const std::string frame = Frame(payload, 4);
    RawConnection connection(port());
    // The frame has 1048588 bytes, which makes 64 full pieces and a last one of 12 bytes.
    constexpr std::size_t Piece = 16 * 1024;
    for (std::size_t at = 0; at < frame.size(); at += Piece) {
        const std::size_t n = std::min(Piece, frame.size() - at);
        GrowthProbes::sent += n;  // counted before it can arrive
        connection.send(frame.substr(at, n));
        // The pause lets the server read between pieces; otherwise they could pile up in the
        // socket and arrive as a few large reads.
        std::this_thread::sleep_for(300us);
    }
    const auto m = connection.receive();
    probe.remove();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->flags, 0);
    EXPECT_TRUE(m->body == payload);
    // The bound equals one Piece.
    EXPECT_LE(GrowthProbes::largestLead.load(), 16u * 1024);
}

TEST_F(ServerTransport, LateRepliesReachLiveSessionsAndVanishForDestroyedOnes) {
    const LogCapture& log = log_;
    // Answers nothing, so the requests stay open and the stored reply functions can be called
    // later from the test.
    handler_.answer = [](const std::string&, const Reply&) {};
    RawConnection kept(port()), gone(port());
    // Fetching the second session's id here also makes sure that both connections have been
    // accepted before any request is sent.
    const std::uint64_t goneId = nthSession(1);
    kept.sendRequest("a", 1);
    ASSERT_TRUE(Eventually([&] { return handler_.count("request " + std::to_string(nthSession(0)) + " a") == 1; }));
    gone.sendRequest("b", 2);
    ASSERT_TRUE(Eventually([&] { return handler_.count("request " + std::to_string(goneId) + " b") == 1; }));
    gone.close();
    ASSERT_TRUE(log.waitFor(INFO, "Session " + std::to_string(goneId) + " destroyed"));

    // Both functions are in place by now: the loop thread logged "destroyed" only after it had
    // returned from both requests.
    const Reply toKept = handler_.reply(0), toGone = handler_.reply(1);
    onLoop([&] {
        // The reply to the destroyed session comes first, so `kept` can receive "late" only if
        // that call did no harm. As "late" is the next message on `kept`, the dropped text was not
        // sent there either.
        toGone("dropped");
        toKept("late");
    });
    const auto m = kept.receive();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id, 1u);
    EXPECT_EQ(m->body, "late");
}

// The descriptor of the socket listening on the loopback `port`; -1 when there is none.
int ListenerOn(unsigned short port) {
    for (int fd = 0; fd < 4096; ++fd) {
        sockaddr_in address{};
        // Set anew in each round, because getsockname() overwrites it with the size of the address
        // it found.
        socklen_t length = sizeof address;
        int listening = 0;
        socklen_t size = sizeof listening;
        // Descriptors that are closed or are not sockets make getsockname() fail and are skipped.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET ||
            ntohs(address.sin_port) != port)
            continue;
        // Accepted connections share the listener's local port, so the port alone is not enough;
        // SO_ACCEPTCONN holds only for a listening socket.
        if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening != 0) return fd;
    }
    return -1;
}

// No loop thread exists here. The test drives `io` itself in slices of 20 ms, so handlers run on
// the test thread and only inside run_for().
TEST(ServerAccept, EachAcceptIsLoggedAndAFailedOneEndsAccepting) {
    LogCapture log(Quorvane::Logging::TRACE);
    boost::asio::io_context io;
    RecordingHandler handler;
    MessageServer server(io, "127.0.0.1", 0, handler);
    // The first accept is started by the constructor, before `io` has run at all.
    EXPECT_EQ(log.count(Quorvane::Logging::TRACE, "MessageServer::start_accept"), 1u);

    // A listening socket that is shut down fails the accept waiting on it.
    const int listener = ListenerOn(server.port());
    ASSERT_GE(listener, 0);
    ASSERT_EQ(::shutdown(listener, SHUT_RDWR), 0);
    const std::string prefix = "MessageServer::start_accept ERROR: ";
    // Holds once a CRITICAL line begins with the prefix and has some text after it, so an error
    // logged without a reason does not count.
    const auto failed = [&] {
        for (const auto& line : log.lines())
            if (line.first == Quorvane::Logging::CRITICAL && line.second.rfind(prefix, 0) == 0 &&
                line.second.size() > prefix.size())
                return true;
        return false;
    };
    const auto until = std::chrono::steady_clock::now() + WaitLimit;
    while (!failed() && std::chrono::steady_clock::now() < until) io.run_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(failed());
    // Still one start line: a retry after the error would have logged a second.
    EXPECT_EQ(log.count(Quorvane::Logging::TRACE, "MessageServer::start_accept"), 1u);
}

}  // namespace
