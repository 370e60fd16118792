#pragma once
// One connection to one server: it connects, learns the names of the commands the server
// offers, sends named commands with packed arguments and hands back the pending reply of each.
// The client owns an I/O loop and the one thread that runs it; requests may be made from any
// thread. A request is described by its caller (Request.h) and framed on the caller's thread;
// on an idle connection it is also written from there (MessageClient::trySend), else the I/O
// thread writes it. A caller that waits for the reply on its own thread (do_send, call, the
// batched requests' Future) then reads it there as well (MessageClient::readReply), by the one
// rule of PendingReply; every other reply is read by the I/O thread.

#include <functional>
#include <future>
#include <memory>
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
#include "Quorvane/RPC/LateReply.h"
#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/PendingReply.h"
#include "Quorvane/RPC/Protocol.h"
#include "Quorvane/RPC/RecursiveAttribute.h"
#include "Quorvane/RPC/Request.h"
#include "Quorvane/RPC/ResultReading.h"
#include "Quorvane/RPC/Wait.h"
#include "Quorvane/RPC/WireReading.h"

namespace Quorvane {
namespace RPC {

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

    // ---- described requests (Request.h) ------------------------------------------------------

    // Sends the request and answers its pending reply, the body still to be decoded. Polls the
    // wait check first when the caller waits on this thread (what it raises leaves before
    // anything is sent); refuses a name the server did not list (UnknownCommand in the pending
    // reply, through the mapper). Never raises for a lost connection or a body too long: the
    // pending reply holds the error.
    PendingReply sendRequest(RequestDescription&& request) const;
    // Sends C, waits for its reply on this thread (PendingReply::get) and decodes it
    // (deserialize_maybe_result).
    template <class C> typename C::result_type call(Request<C> request) const {
        PendingReply reply = sendRequest(std::move(request).waitedHere());
        const std::string body = reply.get();
        return decodeReply<C>(*this, body, reply.mapper());
    }
    // Sends C and returns its Future at once.
    template <class C> Future<typename C::result_type> callAsync(Request<C> request) const {
        return Future<typename C::result_type>(sendRequest(std::move(request)), &Client::decodeReply<C>);
    }

    // ---- typed calls ---------------------------------------------------------------------------

    // As do_send, with C's argument tuple made of `x...`: for a command on an object, its remote
    // id, then the further values.
    template <class C, class... X> typename C::result_type send(X&&... x) const {
        return do_send<C>(typename C::argument_type(std::forward<X>(x)...));
    }

    // Sends C and waits for its result without a time-out (the wait runs the wait check).
    template <class C> typename C::result_type do_send(typename C::argument_type args) const {
        return call(Request<C>(std::move(args)));
    }
    template <class C>
    typename C::result_type do_send(typename C::argument_type args, const ExceptionMapperPtr& mapper) const {
        return call(Request<C>(std::move(args)).mapped(mapper));
    }

    template <class C> Future<typename C::result_type> do_send_async(typename C::argument_type args) const {
        return callAsync(Request<C>(std::move(args)));
    }
    template <class C>
    Future<typename C::result_type> do_send_async(typename C::argument_type args,
                                                  const ExceptionMapperPtr& mapper) const {
        return callAsync(Request<C>(std::move(args)).mapped(mapper));
    }
    // As do_send_async with a ready notice (Request::notify), for a thread that must not block.
    // `id`, when given, receives the request's message id, for forgetReply; it stays empty when
    // no request went out (a refused name, a lost connection, a body too long).
    template <class C>
    Future<typename C::result_type> do_send_async(typename C::argument_type args, const ExceptionMapperPtr& mapper,
                                                  std::function<void()> ready,
                                                  std::optional<unsigned int>* id = nullptr) const {
        PendingReply reply = sendRequest(Request<C>(std::move(args)).mapped(mapper).notify(std::move(ready)));
        if (id != nullptr) *id = reply.id();
        return Future<typename C::result_type>(std::move(reply), &Client::decodeReply<C>);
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
    // otherwise in between (Request's waitsHere). B is the batch's type, Batch<Bound<C>>.
    template <class B>
    Future<typename B::result_type> send_bound_async(const B& batch, const ExceptionMapperPtr& mapper = nullptr) const {
        using C = typename B::command_type;
        static_assert(std::is_same_v<B, Communication::Batch<Communication::Bound<C>>>,
                      "a batch of bound commands, Batch<Bound<C>>");
        return Future<typename B::result_type>(
            sendRequest(Request<B>::packed(Pack(batch.arguments())).mapped(mapper).waitedHere()),
            &Client::decodeBatchReply<C>);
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
        RecursiveAttribute payload = replyPayload(body, mapper);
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

    // The envelope of a reply body opened: the payload of a code-100 reply; raises for every
    // other reply (as deserialize_maybe_result).
    RecursiveAttribute replyPayload(const std::string& body, const ExceptionMapperPtr& mapper) const;

    // The result of a reply body of a command whose result is a string: its bytes where they lie
    // in `body` when it holds them in the canonical form (a packet dump's pieces, written from
    // there); else the body is read as deserialize_maybe_result<std::string> reads it, into `copy`
    // (raising the reply's error through the installed mapper).
    std::string_view replyBytes(const std::string& body, std::string& copy) const {
        const char* data = nullptr;
        std::size_t size = 0;
        if (WireReplyBytes(body, data, size)) return std::string_view(data, size);
        copy = deserialize_maybe_result<std::string>(body, nullptr);
        return copy;
    }

private:
    class Impl;
    friend class PendingReply;

    // send_no_return's request: no promise, nothing kept for its reply but an entry that drops
    // it, so that a stream of them (a tear-down of many objects) costs the connection little
    // while the server catches up; only while INFO lines are allowed is it sent, timed and
    // logged as every request (with a promise nobody reads). A name the server did not list
    // sends nothing.
    void sendOneWay(const std::string& name, const RecursiveAttribute& args) const;
    // For PendingReply: reads the reply of request `id`, which went out from this thread, on
    // this thread while the connection allows (MessageClient::readReply): true once its future
    // is ready; false when the caller must wait on the future, which the I/O thread then
    // completes. Runs the wait check; what it raises leaves.
    bool readOwnReply(unsigned int id, std::chrono::steady_clock::time_point deadline) const;
    // For PendingReply: the reply of a request that went out from this thread is the I/O
    // thread's to read.
    void leaveOwnReply() const noexcept;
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
        RecursiveAttribute payload = client.replyPayload(body, mapper);
        if constexpr (!std::is_void_v<R>) {
            return UnpackingReply([&payload] { return ReadBatchResult(payload, Identity<R>()); });
        }
    }

    std::unique_ptr<Impl> impl_;
};

// WhenLate's handler for a command C that makes a server object and answers its id: the object
// that a reply which its caller did not take names gets Destroy (its argument the id), one way,
// so that no object is left behind on the server.
//
//     client.call(Request<Create>(args).whenLate(WhenLate::handled(&DestroyLateObject<Create, Destroy>)));
template <class C, class Destroy> void DestroyLateObject(const Client& client, const std::string& body) {
    const typename C::result_type id = client.deserialize_maybe_result<typename C::result_type>(body);
    if (!id.isEmpty()) client.send_no_return<Destroy>(id);
}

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
