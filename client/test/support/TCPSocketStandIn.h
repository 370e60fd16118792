#pragma once
// A traffic server's "TCP.Socket" area in memory, on the RPC server half, for the tunnel's tests
// and benchmark. It runs on 127.0.0.1 and a free port, on its own thread. Every socket's far end
// is one peer of the kind the stand-in was made with:
//
// - Echo: what a Send brings comes back through Receive; Shutdown ends the echo once it is read.
// - Sink: counts what Sends bring; a Receive is held until Shutdown, then answered empty.
// - Source: Receive gives `sourceBytes` bytes (byte i is i mod 251), or the bytes of
//   `sourceData` when given, in pieces of at most 64 KiB, then empty (or an error reply, with
//   `failAtEnd`: the server's socket failed after those bytes); Sends are counted. The
//   bytes are made when the stand-in is, and every socket reads the one copy.
//
// A Receive with nothing to give is held (its reply deferred) until there is; Destroy drops a
// held Receive unanswered. With `holdSends`, a Send is only counted and its reply is held until
// releaseSends() (any thread), after which Sends are answered at once. Open fails ("connection refused") while refusing, and is held while
// holding. No gtest here: the benchmark uses it too.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Quorvane/Communication/Commands/TCPSocket.h"
#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/Server.h"

namespace TunnelTest {

enum class StandInPeer { Echo, Sink, Source };

struct StandInOptions {
    StandInPeer peer = StandInPeer::Echo;
    std::size_t sourceBytes = 0;
    std::shared_ptr<const std::string> sourceData;
    bool refuseOpen = false;
    bool holdSends = false;
    // Source: the Receive after the last bytes fails ("connection reset") instead of ending.
    bool failAtEnd = false;
    // Every Send is counted and then refused ("broken pipe"): the peer gets none of its bytes.
    bool refuseSends = false;
};

class TCPSocketStandIn {
public:
    using Peer = StandInPeer;
    using Options = StandInOptions;

    explicit TCPSocketStandIn(Options options = Options()) : options_(options), source_(options.sourceData) {
        if (options_.peer == Peer::Source && !source_) source_ = std::make_shared<const std::string>(Pattern(options_.sourceBytes));
        namespace S = Quorvane::Communication::TCP::Socket;
        using Quorvane::RPC::CommandCompletion;
        using Quorvane::RPC::RecursiveAttribute;
        server_.add<S::Create>([this](const Quorvane::RPC::RemoteId&) {
            const long long id = nextId_++;  // event loop only
            sockets_[id];
            ++created_;
            return Quorvane::RPC::RemoteId(id);
        });
        server_.add<S::SetRemotePort>([](const Quorvane::RPC::RemoteId&, int) {});
        server_.add<S::SetRemoteAddress>([](const Quorvane::RPC::RemoteId&, const std::string&) {});
        deferred<S::Open>([this](long long id, CommandCompletion done) {
            if (options_.refuseOpen) {
                done.fail(std::make_exception_ptr(std::runtime_error("connection refused")));
                return;
            }
            Socket& s = sockets_.at(id);
            if (options_.peer == Peer::Source) {
                s.source = source_.get();
                s.ended = true;
            }
            done(Quorvane::RPC::Pack(std::tuple<>()));
        });
        deferred<S::Receive>([this](long long id, CommandCompletion done) {
            Socket& s = sockets_.at(id);
            s.held = std::move(done);
            answer(s);
        });
        if (options_.holdSends) {
            server_.registerCommandImpl(Quorvane::Communication::GetTypeName(Quorvane::RPC::Identity<S::Send>()),
                                  [this](Quorvane::RPC::ClientSession&, RecursiveAttribute args, CommandCompletion done) {
                                      S::Send::argument_type tuple;
                                      Quorvane::RPC::Unpack(args, tuple);
                                      received_ += std::get<1>(tuple).size();
                                      if (sendsHeld_) {
                                          heldSends_.push_back(std::move(done));
                                      } else {
                                          done(Quorvane::RPC::Pack(std::tuple<>()));
                                      }
                                  });
        } else {
            server_.add<S::Send>([this](const Quorvane::RPC::RemoteId& id, const std::string& bytes) {
                Socket& s = sockets_.at(id.asInt64());
                received_ += bytes.size();
                if (options_.refuseSends) throw std::runtime_error("broken pipe");
                if (options_.peer == Peer::Echo) {
                    s.pending += bytes;
                    answer(s);
                }
            });
        }
        server_.add<S::Shutdown>([this](const Quorvane::RPC::RemoteId& id) {
            ++shutdowns_;
            Socket& s = sockets_.at(id.asInt64());
            if (options_.peer != Peer::Source) s.ended = true;
            answer(s);
        });
        server_.add<S::Destroy>([this](const Quorvane::RPC::RemoteId& id) {
            ++destroyed_;
            sockets_.erase(id.asInt64());
        });
        thread_ = std::thread([this] { server_.listen(0, "127.0.0.1"); });
        if (!server_.waitUntilListening(std::chrono::seconds(5))) throw std::runtime_error("stand-in not listening");
    }
    ~TCPSocketStandIn() {
        server_.stop();
        thread_.join();
    }
    TCPSocketStandIn(const TCPSocketStandIn&) = delete;
    TCPSocketStandIn& operator=(const TCPSocketStandIn&) = delete;

    // Answers the Sends held so far, and every later one at once.
    void releaseSends() {
        server_.post_task([this] {
            sendsHeld_ = false;
            for (Quorvane::RPC::CommandCompletion& done : heldSends_) done(Quorvane::RPC::Pack(std::tuple<>()));
            heldSends_.clear();
        });
    }

    unsigned short port() const { return server_.getListeningPort(); }
    int created() const { return created_; }
    int destroyed() const { return destroyed_; }
    int shutdowns() const { return shutdowns_; }
    long long received() const { return received_; }

private:
    // `size` bytes, byte i being i mod 251.
    static std::string Pattern(std::size_t size) {
        std::string bytes;
        bytes.reserve(size);
        for (std::size_t i = 0; i < 251 && i < size; ++i) bytes.push_back(static_cast<char>(i));
        while (bytes.size() < size) bytes.append(bytes, 0, std::min(bytes.size(), size - bytes.size()));
        return bytes;
    }

    struct Socket {
        const std::string* source = nullptr;  // the source's bytes, read from `offset` on
        std::string pending;
        std::size_t offset = 0;
        bool ended = false;  // the peer sends nothing after `pending`
        Quorvane::RPC::CommandCompletion held;
    };

    // A command whose reply the handler gives through `done`, now or later (event loop only).
    template <class C, class Handler> void deferred(Handler handler) {
        server_.registerCommandImpl(Quorvane::Communication::GetTypeName(Quorvane::RPC::Identity<C>()),
                                    [handler](Quorvane::RPC::ClientSession&, Quorvane::RPC::RecursiveAttribute args,
                                              Quorvane::RPC::CommandCompletion done) {
                                        typename C::argument_type tuple;
                                        Quorvane::RPC::Unpack(args, tuple);
                                        handler(std::get<0>(tuple).asInt64(), std::move(done));
                                    });
    }
    static constexpr std::size_t Piece = 64 * 1024;
    void answer(Socket& s) {
        if (!s.held) return;
        const std::string& from = s.source != nullptr ? *s.source : s.pending;
        const std::size_t left = from.size() - s.offset;
        if (left == 0 && !s.ended) return;
        const std::size_t n = std::min(left, Piece);
        std::string bytes = from.substr(s.offset, n);
        s.offset += n;
        if (s.source == nullptr && s.offset == s.pending.size()) {
            s.pending.clear();
            s.offset = 0;
        }
        Quorvane::RPC::CommandCompletion done = std::move(s.held);
        s.held = Quorvane::RPC::CommandCompletion();
        if (n == 0 && s.source != nullptr && options_.failAtEnd) {
            done.fail(std::make_exception_ptr(std::runtime_error("connection reset")));
            return;
        }
        done(Quorvane::RPC::Pack(std::move(bytes)));
    }

    Options options_;
    std::shared_ptr<const std::string> source_;
    long long nextId_ = 100;
    std::map<long long, Socket> sockets_;  // event loop only
    bool sendsHeld_ = true;                // event loop only, with holdSends
    std::vector<Quorvane::RPC::CommandCompletion> heldSends_;
    std::atomic<int> created_{0};
    std::atomic<int> destroyed_{0};
    std::atomic<int> shutdowns_{0};
    std::atomic<long long> received_{0};
    Quorvane::RPC::Server server_;
    std::thread thread_;
};

}  // namespace TunnelTest
