#pragma once
// One connection to one server: it connects, learns the names of the commands the server
// offers, sends named commands with packed arguments and hands back the pending reply of each.
// The client owns an I/O loop and the one thread that runs it; requests may be made from any
// thread. A request is framed on the caller's thread; on an idle connection it is also written
// from there (MessageClient::trySend), else the I/O thread writes it. The synchronous calls
// (do_send, sendBefore) then read their replies on the caller's thread as well
// (MessageClient::readReply), under the same wait rules; every other reply is read by the I/O
// thread.

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/Errors.h"
#include "Quorvane/RPC/ExceptionMapper.h"
#include "Quorvane/RPC/Expected.h"
#include "Quorvane/RPC/Future.h"
#include "Quorvane/RPC/MessageProtocol/Message.h"
#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/Protocol.h"
#include "Quorvane/RPC/RecursiveAttribute.h"
#include "Quorvane/RPC/ResultReading.h"
#include "Quorvane/RPC/Wait.h"
#include "Quorvane/RPC/WireReading.h"

namespace Quorvane {
namespace RPC {

// The bytes of a request's last argument, lent to the connection instead of copied into the
// request: the message's borrowed tail. `owner` keeps them alive and unchanged until the
// connection releases it, which it does once they are written, or when the request is dropped
// unwritten (a lost connection, a body that went compressed). Any thread may release it.
using BorrowedBytes = MessageProtocol::Message::Borrowed;

namespace Detail {

// The reply of a request whose waiter may go before it comes (Client::sendCreate, a tunnel
// connection's socket Create): what `leave` gives runs once the reply is in, on the I/O thread,
// or at once when it is in already.
class LeftReply {
public:
    // The request's ready notice. True when the reply was left: what `leave` gave has run here,
    // and the waiter is not to be told.
    bool came() {
        std::function<void()> then;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            came_ = true;
            then = std::move(then_);
        }
        if (!then) return false;
        then();
        return true;
    }
    // `then` must not be empty.
    void leave(std::function<void()> then) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!came_) {
                then_ = std::move(then);
                return;
            }
        }
        then();
    }

private:
    std::mutex mutex_;
    bool came_ = false;
    std::function<void()> then_;
};

}  // namespace Detail

class Client {
public:
    using ConnectionError = ClientConnectionError;
    using ConnectionTimeout = ClientConnectionTimeout;
    // A reply code other than success and remote error (below).
    class BadResultCode;
    using ExceptionMapper = RPC::ExceptionMapper;
    using ExceptionMapperPtr = RPC::ExceptionMapperPtr;
    // Receives every reply body that carries the id of a persistent request.
    using PersistentCallback = std::function<void(Expected<std::string>)>;
    class ScopedExceptionMapper;

    // Connects on the caller's thread (a time-out of 0 or less means 10 seconds) and asks the
    // server for its command list, both within the time-out. Raises ConnectionTimeout when the
    // server refuses, does not accept or does not answer in time, ConnectionError for any other
    // failure to connect, and the query's error. The waits run the wait check (Wait.h).
    Client(const std::string& host, unsigned short port, int timeoutSeconds = 10);
    // Writes out what is queued, closes the connection (waiting at most 4 seconds), stops the
    // loop and joins the I/O thread. Must not run on the I/O thread (inside a callback).
    ~Client();
    // Closes the connection as the destructor does, and fails every request still awaited as on
    // a lost connection; the object stays usable, every later request failing alike. For an
    // owner that goes while a caller may still name the client (a wait that runs a script's
    // signal handlers). Must not run on the I/O thread.
    void close();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    const std::string& host() const;
    int port() const;

    // Exact, case-sensitive lookup in the server's command list.
    bool hasCommandImpl(const std::string& name) const;
    template <class C> bool hasCommand() const { return hasCommandImpl(Detail::CommandNameOf<C>()); }

    // Sends a command; never raises for an unknown command or a lost connection: the future
    // holds the error. Errors that are mapped go through `mapper` when one is given, else
    // through the mapper installed at the time of mapping.
    std::future<std::string> sendImpl(const std::string& name, const RecursiveAttribute& args) const;
    std::future<std::string> sendImpl(const std::string& name, const RecursiveAttribute& args,
                                      const ExceptionMapperPtr& mapper) const;

    // Every reply with the returned id goes to `callback` (on the I/O thread) until
    // removePersistentCallback has run there. Raises ConnectionError (unmapped) when the
    // connection is gone. Must not be called on the I/O thread.
    unsigned int sendImplWithPersistentCallback(const std::string& name, const RecursiveAttribute& args,
                                                PersistentCallback callback) const;
    void removePersistentCallback(unsigned int id) const;

    // ---- exception mapping -------------------------------------------------------------------

    // Installs a mapper (an empty one acts as the default) and returns the previous one. Safe
    // while requests are in flight: a request that maps an error uses one mapper or the other.
    ExceptionMapper setExceptionMapper(ExceptionMapper mapper);
    void setDefaultExceptionMapper();
    // Rethrows the exception being handled.
    static void DefaultExceptionMapper();
    // A shared instance of DefaultExceptionMapper, for requests that must not use the
    // installed mapper (one-way sends, calls of a second thread).
    static const ExceptionMapperPtr& defaultMapper();
    // The installed mapper.
    ExceptionMapperPtr exceptionMapper() const;
    // Inside a catch handler: runs the installed mapper, then rethrows the current exception.
    [[noreturn]] void rethrow_mapped_exception() const;

    // ---- typed calls ---------------------------------------------------------------------------

    // As do_send, with C's argument tuple made of `x...`: for a command on an object, its remote
    // id, then the further values.
    template <class C, class... X> typename C::result_type send(X&&... x) const {
        return do_send<C>(typename C::argument_type(std::forward<X>(x)...));
    }

    // Sends C and waits for its result without a time-out (the wait runs the wait check).
    template <class C> typename C::result_type do_send(typename C::argument_type args) const {
        return do_send<C>(std::move(args), nullptr);
    }
    template <class C>
    typename C::result_type do_send(typename C::argument_type args, const ExceptionMapperPtr& mapper) const {
        Sent sent;
        std::future<std::string> pending = sendWaited(Detail::CommandNameOf<C>(), Pack(std::move(args)), mapper, sent);
        if (!readOwnReply(sent, std::chrono::steady_clock::time_point::max())) {
            Detail::SpinBriefly(pending);
            Detail::Wait(pending);
        }
        const std::string body = pending.get();
        return decodeReply<C>(*this, body, mapper);
    }
    // As do_send, for a command that makes a server object and answers its id: when the wait ends
    // without the reply (the wait check raised: Ctrl-C, a signal handler's error), the object
    // that the reply names, once it comes, gets Destroy (its argument the id) one way.
    template <class C, class Destroy> typename C::result_type sendCreate(typename C::argument_type args) const {
        const ExceptionMapperPtr mapper;
        auto left = std::make_shared<Detail::LeftReply>();
        Sent sent;
        std::future<std::string> pending =
            sendWaited(Detail::CommandNameOf<C>(), Pack(std::move(args)), mapper, sent, [left] { left->came(); });
        try {
            if (!readOwnReply(sent, std::chrono::steady_clock::time_point::max())) {
                Detail::SpinBriefly(pending);
                Detail::Wait(pending);
            }
        } catch (...) {
            auto reply = std::make_shared<std::future<std::string>>(std::move(pending));
            left->leave([this, reply, mapper] {
                try {
                    const typename C::result_type id = decodeReply<C>(*this, reply->get(), mapper);
                    if (!id.isEmpty()) send_no_return<Destroy>(id);
                } catch (...) {
                    // Refused, unreadable or lost: no object was made.
                }
            });
            throw;
        }
        return decodeReply<C>(*this, pending.get(), mapper);
    }
    // As do_send, waiting no longer than `deadline`: a reply that has not come by then raises
    // ConnectionTimeout (passed through the mapper like a lost connection) and is dropped when
    // it comes; closing the connection does not wait for it. So is the reply of a wait that the
    // wait check ends.
    template <class C, class Clock, class Duration>
    typename C::result_type sendBefore(typename C::argument_type args,
                                           const std::chrono::time_point<Clock, Duration>& deadline,
                                           const ExceptionMapperPtr& mapper = nullptr) const {
        Sent sent;
        std::future<std::string> pending = sendWaited(Detail::CommandNameOf<C>(), Pack(std::move(args)), mapper, sent);
        std::future_status status;
        try {
            using Steady = std::chrono::steady_clock;
            readOwnReply(sent, Steady::now() + std::chrono::duration_cast<Steady::duration>(deadline - Clock::now()));
            status = Detail::WaitUntil(pending, deadline);
        } catch (...) {
            // Interrupted: no one waits for the reply (when the request went out), nor does the close.
            if (sent.id) forgetReply(*sent.id);
            throw;
        }
        if (status != std::future_status::ready) {
            if (sent.id) forgetReply(*sent.id);
            raiseTimeout(mapper);
        }
        const std::string body = pending.get();
        return decodeReply<C>(*this, body, mapper);
    }

    template <class C> Future<typename C::result_type> do_send_async(typename C::argument_type args) const {
        return do_send_async<C>(std::move(args), nullptr);
    }
    template <class C>
    Future<typename C::result_type> do_send_async(typename C::argument_type args,
                                                  const ExceptionMapperPtr& mapper) const {
        using R = typename C::result_type;
        return Future<R>(sendImpl(Detail::CommandNameOf<C>(), Pack(std::move(args)), mapper), *this, mapper,
                         &Client::decodeReply<C>);
    }

    // As do_send_async, for a thread that must not block: `ready` runs once the returned Future
    // is ready (its get() then returns at once): on the I/O thread, or on the calling thread when
    // the request fails before it leaves. It must be brief and must not call into this client,
    // but for send_no_return.
    // `id`, when given, receives the request's message id, for forgetReply; it stays empty when
    // no request went out (a refused name, a lost connection, a body too long).
    template <class C>
    Future<typename C::result_type> do_send_async(typename C::argument_type args, const ExceptionMapperPtr& mapper,
                                              std::function<void()> ready,
                                              std::optional<unsigned int>* id = nullptr) const {
        using R = typename C::result_type;
        return Future<R>(sendNotifying(Detail::CommandNameOf<C>(), Pack(std::move(args)), mapper, std::move(ready), id),
                         *this, mapper, &Client::decodeReply<C>);
    }
    // As the do_send_async above, for a command whose last argument is a string: its bytes are
    // `tail`, borrowed instead of copied (BorrowedBytes), and `head` holds the arguments before
    // it. The request on the wire is the same as do_send_async's.
    template <class C, class... Head>
    Future<typename C::result_type> sendAsyncBorrowing(std::tuple<Head...> head, BorrowedBytes tail,
                                                       const ExceptionMapperPtr& mapper, std::function<void()> ready,
                                                       std::optional<unsigned int>* id = nullptr) const {
        static_assert(std::is_same_v<typename C::argument_type, std::tuple<Head..., std::string>>,
                      "the borrowed bytes are the command's last argument, a string");
        using R = typename C::result_type;
        return Future<R>(sendBorrowing(Detail::CommandNameOf<C>(), Pack(std::move(head)), std::move(tail), mapper,
                                       std::move(ready), id),
                         *this, mapper, &Client::decodeReply<C>);
    }
    // As do_send_async for a command whose result is a string, with the reply's body in the
    // future instead of the string: for a caller that takes large bytes where they lie in the
    // body (replyBytes) instead of having them copied into a string of their own.
    template <class C> std::future<std::string> sendForBody(typename C::argument_type args) const {
        static_assert(std::is_same_v<typename C::result_type, std::string>, "a command whose result is a string");
        return sendImpl(Detail::CommandNameOf<C>(), Pack(std::move(args)));
    }
    // The result of a reply body of sendForBody: its bytes where they lie in `body` when it holds
    // them in the canonical form; else the body is read as deserialize_maybe_result<std::string>
    // reads it, into `copy` (raising the reply's error through the installed mapper).
    std::string_view replyBytes(const std::string& body, std::string& copy) const {
        const char* data = nullptr;
        std::size_t size = 0;
        if (WireReplyBytes(body, data, size)) return std::string_view(data, size);
        copy = deserialize_maybe_result<std::string>(body, nullptr);
        return copy;
    }
    // Nobody waits for the reply of request `id` any more: it is dropped when it comes, and
    // closing the connection does not wait for it. Any thread.
    void forgetReply(unsigned int id) const;

    // Sends C and returns at once; the reply is never read and every error is swallowed (no
    // mapper runs). The connection still waits for the reply when it closes.
    template <class C, class... X> void send_no_return(X&&... x) const noexcept {
        try {
            sendOneWay(Detail::CommandNameOf<C>(), Pack(typename C::argument_type(std::forward<X>(x)...)));
        } catch (...) {
            // One-way by contract (tear-down's Destroy): nobody waits to be told of a failure.
        }
    }

    // One request for every entry of the batch; the result holds one value per entry, in order.
    // On an idle connection the request goes out from this thread, and the Future's get() reads
    // its reply on the thread that calls it, as do_send does, unless the connection was used
    // otherwise in between. B is the batch's type, Batch<Bound<C>>.
    template <class B>
    Future<typename B::result_type> send_bound_async(const B& batch, const ExceptionMapperPtr& mapper = nullptr) const {
        using C = typename B::command_type;
        static_assert(std::is_same_v<B, Communication::Batch<Communication::Bound<C>>>,
                      "a batch of bound commands, Batch<Bound<C>>");
        return send_bound_async_with<typename B::result_type>(&Client::decodeBatchReply<C>, nullptr, batch, mapper);
    }
    // As send_bound_async, with the reply body turned into the result by `decode` (for a caller
    // with reading rules of its own; readReply gives the payload of a body, or raises its error),
    // which is given `context` (what the reply is for; the caller keeps it alive until the
    // Future is read or dropped).
    template <class T, class C>
    Future<T> send_bound_async_with(typename Future<T>::Decoder decode, const void* context,
                                    const Communication::Batch<Communication::Bound<C>>& batch,
                                    const ExceptionMapperPtr& mapper = nullptr) const {
        return send_bound_packed_async_with<T>(decode, context,
                                               Identity<Communication::Batch<Communication::Bound<C>>>(),
                                               Pack(batch.arguments()), mapper);
    }
    // As send_bound_async_with, with the batch's arguments packed by the caller (the node that
    // Pack(batch.arguments()) would give).
    template <class T, class C>
    Future<T> send_bound_packed_async_with(typename Future<T>::Decoder decode, const void* context,
                                           Identity<Communication::Batch<Communication::Bound<C>>>,
                                           const RecursiveAttribute& arguments,
                                           const ExceptionMapperPtr& mapper = nullptr) const {
        using B = Communication::Batch<Communication::Bound<C>>;
        Sent sent;
        std::future<std::string> pending = sendWaited(Detail::CommandNameOf<B>(), arguments, mapper, sent);
        OwnReply own;
        if (sent.direct) own = OwnReply{*sent.id, &Client::readOwnReplyOf, &Client::leaveOwnReply};
        return Future<T>(std::move(pending), *this, mapper, decode, own, context);
    }

    // ---- reply decoding ------------------------------------------------------------------------

    // Decodes a reply body: code 100 gives the payload read as R (nothing for void), code 101
    // raises the remote error through the mapper, any other code raises BadResultCode (never
    // mapped). The errors of reading the body and the payload (std::bad_cast: a value of the wrong
    // kind; std::out_of_range: a value missing, or a list beyond its kind's capacity;
    // std::runtime_error: a body that does not parse, a map whose key and value lists differ in
    // length) leave unmapped, as they are.
    template <class R> R deserialize_maybe_result(const std::string& body) const {
        return deserialize_maybe_result<R>(body, nullptr);
    }
    template <class R> R deserialize_maybe_result(const std::string& body, const ExceptionMapperPtr& mapper) const {
        // A string (bytes of a socket, of a dump) is taken from the body where it lies: through
        // the tree it would be copied twice more.
        if constexpr (std::is_same_v<R, std::string>) {
            const char* data = nullptr;
            std::size_t size = 0;
            if (WireReplyBytes(body, data, size)) return std::string(data, size);
        }
        RecursiveAttribute payload = readReply(body, mapper);
        if constexpr (std::is_void_v<R>) {
            return;
        } else {
            return UnpackingReply([&] { return deserialize_result(payload, Identity<R>()); });
        }
    }

    // Reads a code-100 payload as R. Customise with a ReadResult overload next to R (see
    // ResultReading.h) or a Codec<R>.
    template <class R> R deserialize_result(const RecursiveAttribute& payload, Identity<R> tag) const {
        return ReadResult(payload, tag);
    }

    // The payload of a code-100 reply; raises for every other reply (as deserialize_maybe_result).
    RecursiveAttribute readReply(const std::string& body, const ExceptionMapperPtr& mapper) const;

private:
    class Impl;

    // What sendWaited did with a request: its message id (when it was sent), and whether it
    // went out from the caller's thread.
    struct Sent {
        std::optional<unsigned int> id;
        bool direct = false;
    };
    // sendImpl for a caller that waits for the reply at once, with readOwnReply first. Polls the
    // wait check first (PollWaitCheck); what it raises leaves before anything is sent.
    // `ready` runs once the future is ready, as do_send_async's notice does.
    std::future<std::string> sendWaited(const std::string& name, const RecursiveAttribute& args,
                                        const ExceptionMapperPtr& mapper, Sent& sent,
                                        std::function<void()> ready = nullptr) const;
    // Reads the reply of a request that went out from this thread, on this thread, while the
    // connection allows (MessageClient::readReply): true once the request's future is ready.
    // False when the caller must wait on the future, which the I/O thread then completes. Runs
    // the wait check; what it raises leaves.
    bool readOwnReply(const Sent& sent, std::chrono::steady_clock::time_point deadline) const;
    std::future<std::string> sendNotifying(const std::string& name, const RecursiveAttribute& args,
                                           const ExceptionMapperPtr& mapper, std::function<void()> ready,
                                           std::optional<unsigned int>* id) const;
    std::future<std::string> sendBorrowing(const std::string& name, const RecursiveAttribute& head, BorrowedBytes tail,
                                           const ExceptionMapperPtr& mapper, std::function<void()> ready,
                                           std::optional<unsigned int>* id) const;
    // send_no_return's request: no promise, nothing kept for its reply but an entry that drops
    // it, so that a stream of them (a tear-down of many objects) costs the connection little
    // while the server catches up. A name the server did not list sends nothing.
    void sendOneWay(const std::string& name, const RecursiveAttribute& args) const;
    // Raises ConnectionTimeout for this connection, through the mapper.
    [[noreturn]] void raiseTimeout(const ExceptionMapperPtr& mapper) const;
    // The reply of command C read as its result (deserialize_maybe_result). The Future's decoders
    // take no context.
    template <class C>
    static typename C::result_type decodeReply(const Client& client, const std::string& body,
                                               const ExceptionMapperPtr& mapper, const void* = nullptr) {
        return client.deserialize_maybe_result<typename C::result_type>(body, mapper);
    }
    // The reply of a Batch<Bound<C>>: read in place when it can be (WireReading.h), else through
    // its value tree.
    template <class C>
    static typename Communication::Detail::BatchResultOf<typename C::result_type>::type decodeBatchReply(
        const Client& client, const std::string& body, const ExceptionMapperPtr& mapper, const void*) {
        using R = typename C::result_type;
        if constexpr (!std::is_void_v<R>) {
            std::vector<R> results;
            if (WireReadBatchReply(body, results)) return results;
        }
        RecursiveAttribute payload = client.readReply(body, mapper);
        if constexpr (!std::is_void_v<R>) {
            return UnpackingReply([&payload] { return ReadBatchResult(payload, Identity<R>()); });
        }
    }
    // The OwnReply hooks of a request that sendWaited let out from the caller's thread.
    static bool readOwnReplyOf(const Client& client, unsigned int id) {
        Sent sent;
        sent.id = id;
        sent.direct = true;
        return client.readOwnReply(sent, std::chrono::steady_clock::time_point::max());
    }
    static void leaveOwnReply(const Client& client) noexcept;

    std::unique_ptr<Impl> impl_;
};

// Installs a mapper for one scope and puts the previous one back, also when the scope is left
// by an exception.
class Client::ScopedExceptionMapper {
public:
    ScopedExceptionMapper(Client& client, ExceptionMapper mapper)
        : client_(client), saved_(client.setExceptionMapper(std::move(mapper))) {}
    ~ScopedExceptionMapper() { client_.setExceptionMapper(std::move(saved_)); }
    ScopedExceptionMapper(const ScopedExceptionMapper&) = delete;
    ScopedExceptionMapper& operator=(const ScopedExceptionMapper&) = delete;

private:
    Client& client_;
    ExceptionMapper saved_;
};

// A reply code other than success and remote error; the message is the code read as an
// unsigned 32-bit number. Raised as it is: no mapper sees it.
class Client::BadResultCode : public Exception {
public:
    explicit BadResultCode(int code) : Exception(std::to_string(static_cast<unsigned int>(code))) {
        addType("BadResultCode");
    }
};

}  // namespace RPC
}  // namespace Quorvane
