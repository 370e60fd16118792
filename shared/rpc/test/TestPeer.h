#pragma once
// A scripted server for testing the client end: it listens on 127.0.0.1, accepts one
// connection and runs a test script on its own thread. The script reads and writes frames with
// POSIX sockets; every header byte it sends is composed here, so faults can be written as they
// would arrive from a broken or hostile server. Every blocking call is bounded by a time-out.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Quorvane/RPC/RecursiveAttribute.h"

namespace Quorvane {
namespace RPC {
namespace Testing {

constexpr std::chrono::seconds PeerTimeout{5};

// A received frame, header fields as they came.
struct Frame {
    unsigned char version = 0;
    unsigned char flags = 0;
    unsigned int options = 0;
    unsigned int id = 0;
    unsigned int total = 0;
    std::string body;  // as sent (compressed when flag bit 0 is set)
};

inline std::string Header(unsigned char version, unsigned char flags, unsigned int options, unsigned int id,
                          unsigned int total) {
    std::string h(12, '\0');
    h[0] = static_cast<char>(version);
    h[1] = static_cast<char>(flags);
    h[2] = static_cast<char>((options >> 8) & 0xFF);
    h[3] = static_cast<char>(options & 0xFF);
    for (int i = 0; i < 4; ++i) {
        h[4 + i] = static_cast<char>((id >> (24 - 8 * i)) & 0xFF);
        h[8 + i] = static_cast<char>((total >> (24 - 8 * i)) & 0xFF);
    }
    return h;
}

inline std::string ZlibCompress(const std::string& in) {
    uLongf size = compressBound(static_cast<uLong>(in.size()));
    std::string out(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(in.data()),
                 static_cast<uLong>(in.size())) != Z_OK) {
        throw std::runtime_error("compress failed");
    }
    out.resize(size);
    return out;
}

inline std::string ZlibUncompress(const std::string& in, std::size_t expected) {
    uLongf size = static_cast<uLongf>(expected);
    std::string out(expected, '\0');
    if (uncompress(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(in.data()),
                   static_cast<uLong>(in.size())) != Z_OK) {
        throw std::runtime_error("uncompress failed");
    }
    out.resize(size);
    return out;
}

// `size` bytes that compression cannot shrink, made eight at a time (fast enough for 100 MiB).
inline std::string Noise(std::size_t size, std::uint64_t seed = 0x9E3779B97F4A7C15ULL) {
    std::string out(size, '\0');
    std::uint64_t state = seed;
    for (std::size_t at = 0; at < size; at += 8) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        std::memcpy(&out[at], &state, std::min<std::size_t>(8, size - at));
    }
    return out;
}

// A zlib stream of `zeros` zero bytes, made without holding them all in memory.
inline std::string ZlibOfZeros(std::size_t zeros) {
    z_stream s{};
    deflateInit(&s, 9);
    const std::string chunk(1 << 20, '\0');
    std::string out;
    char buf[1 << 16];
    std::size_t left = zeros;
    int flush = Z_NO_FLUSH;
    do {
        const std::size_t n = std::min(left, chunk.size());
        left -= n;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
        s.avail_in = static_cast<uInt>(n);
        do {
            s.next_out = reinterpret_cast<Bytef*>(buf);
            s.avail_out = sizeof buf;
            deflate(&s, flush);
            out.append(buf, sizeof buf - s.avail_out);
        } while (s.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&s);
    return out;
}

// One accepted connection, used by a script on the peer's thread.
class PeerConnection {
public:
    explicit PeerConnection(int fd) : fd_(fd) {}
    ~PeerConnection() { close(); }
    PeerConnection(const PeerConnection&) = delete;
    PeerConnection& operator=(const PeerConnection&) = delete;

    // Reads one frame; false at end of stream, on an error or after the time-out.
    bool tryRead(Frame& frame) {
        std::string header;
        if (!readExactly(12, header)) return false;
        const auto* b = reinterpret_cast<const unsigned char*>(header.data());
        frame.version = b[0];
        frame.flags = b[1];
        frame.options = (b[2] << 8) | b[3];
        frame.id = (unsigned(b[4]) << 24) | (b[5] << 16) | (b[6] << 8) | b[7];
        frame.total = (unsigned(b[8]) << 24) | (b[9] << 16) | (b[10] << 8) | b[11];
        return frame.total >= 12 && readExactly(frame.total - 12, frame.body);
    }
    Frame read() {
        Frame frame;
        if (!tryRead(frame)) throw std::runtime_error("peer: no frame arrived");
        return frame;
    }
    // The request tree of a frame (decompressed when flagged).
    static RecursiveAttribute Tree(const Frame& frame, std::size_t plainSize = 0) {
        if (frame.flags & 1) return Deserialize(ZlibUncompress(frame.body, plainSize));
        return Deserialize(frame.body);
    }

    void writeRaw(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) throw std::runtime_error("peer: write failed");
            done += static_cast<std::size_t>(n);
        }
    }
    // A well-formed frame around `body` (sent as given; set flag bit 0 for a zlib body).
    void write(unsigned int id, const std::string& body, unsigned char flags = 0) {
        writeRaw(Header(1, flags, 0, id, static_cast<unsigned int>(12 + body.size())) + body);
    }
    // A reply LIST [INT32 [code], payload].
    static std::string ReplyBody(int code, const RecursiveAttribute& payload) {
        return Serialize(RecursiveAttribute(std::vector<RecursiveAttribute>{RecursiveAttribute(std::vector<int>{code}), payload}));
    }
    void reply(unsigned int id, int code, const RecursiveAttribute& payload) { write(id, ReplyBody(code, payload)); }

    // Answers the client's command-list query with `names`.
    void serveCommandList(const std::vector<std::string>& names) {
        const Frame query = read();
        reply(query.id, 100, RecursiveAttribute(names));
    }

    void shutdownWrite() { ::shutdown(fd_, SHUT_WR); }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd() const { return fd_; }

private:
    bool readExactly(std::size_t n, std::string& out) {
        out.assign(n, '\0');
        std::size_t done = 0;
        while (done < n) {
            const ssize_t r = ::recv(fd_, &out[done], n - done, 0);
            if (r <= 0) return false;
            done += static_cast<std::size_t>(r);
        }
        return true;
    }
    int fd_;
};

class TestPeer {
public:
    using Script = std::function<void(PeerConnection&)>;

    // A non-zero `receiveBuffer` shrinks the accepted socket's receive buffer.
    explicit TestPeer(Script script, int receiveBuffer = 0) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (receiveBuffer > 0) ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        SetTimeout(listener_);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 4) != 0) {
            throw std::runtime_error("peer: cannot listen");
        }
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this, script = std::move(script)] {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) {
                ADD_FAILURE() << "peer: no client connected";
                return;
            }
            SetTimeout(fd);
            int nodelay = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &nodelay, sizeof nodelay);
            PeerConnection connection(fd);
            try {
                script(connection);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "peer script: " << e.what();
            }
        });
    }
    ~TestPeer() {
        thread_.join();
        ::close(listener_);
    }
    TestPeer(const TestPeer&) = delete;
    TestPeer& operator=(const TestPeer&) = delete;

    unsigned short port() const { return port_; }

private:
    static void SetTimeout(int fd) {
        timeval tv{};
        tv.tv_sec = PeerTimeout.count();
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    }

    int listener_ = -1;
    unsigned short port_ = 0;
    std::thread thread_;
};

// A one-shot signal between the test and the peer script, with a bounded wait.
class Signal {
public:
    void notify() {
        std::lock_guard<std::mutex> lock(m_);
        set_ = true;
        cv_.notify_all();
    }
    bool wait() {
        std::unique_lock<std::mutex> lock(m_);
        return cv_.wait_for(lock, PeerTimeout, [this] { return set_; });
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool set_ = false;
};

// Waits (bounded) for a future or Future to be ready.
template <class F> bool Ready(const F& f) { return f.wait_for(PeerTimeout) == std::future_status::ready; }

// A compact text of a tree, such as LIST[STRING[Port.SetMDL],LIST[INT64[7],INT32[1514]]].
inline std::string Describe(const RecursiveAttribute& node);

struct TreePrinter {
    std::string& out;
    template <class T> void list(const char* kind, const std::vector<T>& v) {
        out += kind;
        out += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ',';
            if constexpr (std::is_same_v<T, std::string>) {
                out += v[i].size() > 40 ? "<" + std::to_string(v[i].size()) + " bytes>" : v[i];
            } else if constexpr (std::is_same_v<T, RecursiveAttribute>) {
                out += Describe(v[i]);
            } else {
                std::ostringstream os;
                os << v[i];
                out += os.str();
            }
        }
        out += ']';
    }
    void operator()(const std::vector<int>& v) { list("INT32", v); }
    void operator()(const std::vector<long long>& v) { list("INT64", v); }
    void operator()(const std::vector<double>& v) { list("DOUBLE", v); }
    void operator()(const std::vector<std::string>& v) { list("STRING", v); }
    void operator()(const std::vector<RecursiveAttribute>& v) { list("LIST", v); }
};

inline std::string Describe(const RecursiveAttribute& node) {
    std::string out;
    TreePrinter printer{out};
    RecursiveAttribute::GenericVisitorWrapper<TreePrinter> wrapper(printer);
    node.apply(wrapper);
    return out;
}

}  // namespace Testing
}  // namespace RPC
}  // namespace Quorvane
