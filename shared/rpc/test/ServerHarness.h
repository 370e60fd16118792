#pragma once
// Test helpers for the server half: a raw TCP client that writes the protocol's bytes itself,
// a server running on its own thread, and a capture of log lines. Every wait is bounded.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Quorvane/Logging/Logger.h"
#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/RecursiveAttribute.h"
#include "Quorvane/RPC/Server.h"

namespace Quorvane {
namespace RPC {
namespace Testing {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds WaitLimit = 5s;

// Polls `condition` until it holds or the limit passes.
template <class Condition> bool Eventually(Condition condition, std::chrono::milliseconds limit = WaitLimit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// A header written byte by byte: version, flags, options, id, total length (big-endian).
inline std::string Header(unsigned char version, unsigned char flags, unsigned options, unsigned id, unsigned total) {
    std::string h(12, '\0');
    h[0] = static_cast<char>(version);
    h[1] = static_cast<char>(flags);
    h[2] = static_cast<char>(options >> 8);
    h[3] = static_cast<char>(options);
    for (int i = 0; i < 4; ++i) {
        h[4 + i] = static_cast<char>(id >> (24 - 8 * i));
        h[8 + i] = static_cast<char>(total >> (24 - 8 * i));
    }
    return h;
}

// One framed message as sent: body bytes as they travel (compressed when flagged).
inline std::string Frame(const std::string& body, unsigned id, unsigned char flags = 0) {
    return Header(1, flags, 0, id, static_cast<unsigned>(12 + body.size())) + body;
}

struct RawMessage {
    unsigned char version = 0;
    unsigned char flags = 0;
    unsigned options = 0;
    unsigned id = 0;
    unsigned total = 0;
    std::string body;  // as received
};

// A blocking TCP client on 127.0.0.1 with bounded reads.
class RawConnection {
public:
    explicit RawConnection(unsigned short port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        const int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { close(); }

    bool connected() const { return connected_; }

    void send(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }
    void sendRequest(const std::string& body, unsigned id) { send(Frame(body, id)); }

    // The next message, or nothing at the end of the stream or after the limit.
    std::optional<RawMessage> receive(std::chrono::milliseconds limit = WaitLimit) {
        std::string header;
        if (!read(header, 12, limit)) return std::nullopt;
        RawMessage m;
        m.version = static_cast<unsigned char>(header[0]);
        m.flags = static_cast<unsigned char>(header[1]);
        m.options = (static_cast<unsigned char>(header[2]) << 8) | static_cast<unsigned char>(header[3]);
        for (int i = 0; i < 4; ++i) {
            m.id = (m.id << 8) | static_cast<unsigned char>(header[4 + i]);
            m.total = (m.total << 8) | static_cast<unsigned char>(header[8 + i]);
        }
        if (m.total < 12 || !read(m.body, m.total - 12, limit)) return std::nullopt;
        return m;
    }

    // True when the server closes the connection before sending anything more.
    bool closedByPeer(std::chrono::milliseconds limit = WaitLimit) {
        std::string byte;
        return !read(byte, 1, limit) && eof_;
    }

    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    bool read(std::string& out, std::size_t count, std::chrono::milliseconds limit) {
        out.resize(count);
        std::size_t done = 0;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (done < count) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{fd_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            const ssize_t n = ::recv(fd_, &out[done], count - done, 0);
            if (n <= 0) {
                eof_ = true;
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    int fd_ = -1;
    bool connected_ = false;
    bool eof_ = false;
};

// A request body: LIST [STRING [name], arguments].
inline std::string RequestBody(const std::string& name, RecursiveAttribute arguments = RecursiveAttribute(std::vector<RecursiveAttribute>{})) {
    return Serialize(RecursiveAttribute(std::vector<RecursiveAttribute>{RecursiveAttribute(std::vector<std::string>{name}), std::move(arguments)}));
}

struct Reply {
    unsigned id = 0;
    int code = 0;
    RecursiveAttribute payload;
    // The chain and message of a code-101 payload.
    std::vector<std::string> types() const { return payload.getVector<RecursiveAttribute>().at(0).getVector<std::string>(); }
    std::string message() const { return payload.getVector<RecursiveAttribute>().at(1).get_by_index<std::string>(0); }
};

// Reads one reply and decodes its envelope; fails the test when none comes.
inline std::optional<Reply> ReceiveReply(RawConnection& connection) {
    std::optional<RawMessage> m = connection.receive();
    if (!m) {
        ADD_FAILURE() << "no reply";
        return std::nullopt;
    }
    EXPECT_EQ(m->flags, 0) << "small replies travel uncompressed";
    const RecursiveAttribute tree = Deserialize(m->body);
    const auto& children = tree.getVector<RecursiveAttribute>();
    EXPECT_EQ(children.size(), 2u);
    return Reply{m->id, children.at(0).get_by_index<int>(0), children.at(1)};
}

// One request, one reply.
inline std::optional<Reply> Call(RawConnection& connection, const std::string& name,
                                 RecursiveAttribute arguments = RecursiveAttribute(std::vector<RecursiveAttribute>{}),
                                 unsigned id = 1) {
    connection.sendRequest(RequestBody(name, std::move(arguments)), id);
    return ReceiveReply(connection);
}

// Runs listen() of a server on its own thread, on 127.0.0.1 and a free port.
class RunningServer {
public:
    explicit RunningServer(Server& server) : server_(server) {
        thread_ = std::thread([this] {
            try {
                server_.listen(0, "127.0.0.1");
            } catch (...) {
                failure_ = std::current_exception();
            }
            ended_.set_value();
        });
        listening_ = server_.waitUntilListening(WaitLimit);
        port_ = server_.getListeningPort();
    }
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;
    ~RunningServer() {
        if (thread_.joinable()) stopAndJoin();
    }

    bool listening() const { return listening_; }
    unsigned short port() const { return port_; }
    std::thread::id listenThread() const { return thread_.get_id(); }

    // Waits for listen() to return; a server that does not stop ends the test program.
    std::exception_ptr join() {
        if (ended_.get_future().wait_for(WaitLimit) != std::future_status::ready) {
            ADD_FAILURE() << "listen() did not return";
            std::abort();
        }
        thread_.join();
        return failure_;
    }
    std::exception_ptr stopAndJoin() {
        server_.stop();
        return join();
    }

private:
    Server& server_;
    std::promise<void> ended_;
    std::exception_ptr failure_;
    std::thread thread_;
    bool listening_ = false;
    unsigned short port_ = 0;
};

// Collects the log lines written while it lives, at the given threshold.
class LogCapture {
public:
    explicit LogCapture(Logging::LogLevel threshold)
        : previous_(Logging::Detail::GetTreshold()), state_(std::make_shared<State>()) {
        Logging::Logger::Instance().setFlushFunction([state = state_](const Logging::LogLine& line) {
            const std::lock_guard<std::mutex> lock(state->mutex);
            state->lines.push_back(line);
        });
        Logging::Detail::SetTreshold(threshold);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        Logging::Detail::SetTreshold(previous_);
        Logging::Logger::Instance().setFlushFunction({});
    }

    std::vector<Logging::LogLine> lines() const {
        const std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->lines;
    }
    std::size_t count(Logging::LogLevel level, const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : lines()) n += line.first == level && line.second == text;
        return n;
    }
    bool waitFor(Logging::LogLevel level, const std::string& text) const {
        return Eventually([&] { return count(level, text) > 0; });
    }

private:
    struct State {
        std::mutex mutex;
        std::vector<Logging::LogLine> lines;
    };
    Logging::LogLevel previous_;
    std::shared_ptr<State> state_;
};

}  // namespace Testing
}  // namespace RPC
}  // namespace Quorvane
