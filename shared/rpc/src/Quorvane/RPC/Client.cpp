#include "Quorvane/RPC/Client.h"

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <chrono>
#include <set>
#include <thread>

#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/MessageProtocol/MessageClient.h"
#include "Quorvane/RPC/MessageProtocol/PausePoints.h"

namespace Quorvane {
namespace RPC {

using MessageProtocol::Message;
using MessageProtocol::MessageClient;

void RethrowMapped(const ExceptionMapper* mapper) {
    if (mapper && *mapper) (*mapper)();
    throw;
}

namespace Detail {

// Times one request. It records only when INFO lines are allowed as the request starts, and
// reports once: at the reply, or when it is destroyed unreported.
class Benchmark {
public:
    Benchmark() = default;
    Benchmark(const Benchmark&) = delete;
    Benchmark& operator=(const Benchmark&) = delete;
    ~Benchmark() { report(); }

    void start(const std::string& name) {
        if (!Logging::Detail::IsAllowed(Logging::INFO)) return;
        name_ = name;
        start_ = std::chrono::steady_clock::now();
        reported_ = false;
    }
    void report() {
        if (reported_) return;
        reported_ = true;
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_).count();
        QUORVANE_LOG(Logging::INFO) << "RPC: " << name_ << " " << elapsed / 1000 << " us";
    }

private:
    std::string name_;
    std::chrono::steady_clock::time_point start_;
    bool reported_ = true;
};

}  // namespace Detail

namespace {

// The ids a request tries before it keeps one that the connection may still await.
constexpr int MaxRenumbering = 8;

// The promise of one request's reply, shared by the request's caller (whose pending reply holds
// its future) and whoever completes it: the connection's callback, on the I/O thread, on the
// thread that reads its own reply or on the thread that closes or destroys the client, or the
// sender when the request fails before it goes out.
// Exactly one party claims the request for sending: the caller's thread when it sent the request
// itself (MessageClient::trySend), the send step on the I/O thread, or whoever finds the loop
// gone first.
struct PromisedReply {
    std::promise<std::string> promise;
    std::atomic<bool> claimed{false};
    Detail::Benchmark benchmark;
    // The request's ready notice (RequestDescription::ready).
    std::function<void()> ready;
    // Where the reply meets a caller that stopped waiting (WhenLate::Handled only).
    std::shared_ptr<LateReply> late;
    bool claim() noexcept { return !claimed.exchange(true, std::memory_order_acq_rel); }
    void set_value(std::string value) {
        promise.set_value(std::move(value));
        notify();
    }
    void set_exception(std::exception_ptr error) {
        promise.set_exception(std::move(error));
        notify();
    }
    void notify() noexcept {
        try {
            // A reply that came after its caller stopped waiting was handled in came(): the
            // caller is not told.
            if (late && late->came()) return;
            if (ready) ready();
        } catch (...) {
            // The request is complete already; a notice that fails must not end the I/O thread.
        }
    }
};

// The hand-over of a persistent request: the caller waits for its message id.
struct PersistentRequest {
    std::promise<unsigned int> id;
    std::atomic<bool> claimed{false};
    bool claim() noexcept { return !claimed.exchange(true, std::memory_order_acq_rel); }
};

}  // namespace

class Client::Impl {
public:
    Impl(const Client& client, const std::string& host, unsigned short port, int timeoutSeconds);
    ~Impl();

    // Sends a described request whose name is listed (or the command-list query) and answers its
    // pending reply. A request that goes out from this thread on an idle connection is read
    // here when its caller waits here (RequestDescription::waitsHere), else it is left to the
    // loop at once.
    PendingReply send(RequestDescription& request);
    // The pending reply of a request refused before it goes out: its name is not listed.
    PendingReply refuse(RequestDescription& request);
    // A request whose reply is dropped when it comes (Client::sendOneWay).
    void sendOneWay(const std::string& name, const RecursiveAttribute& args);
    bool readReply(unsigned int id, std::chrono::steady_clock::time_point deadline) {
        return transport_->readReply(id, deadline);
    }
    void leaveRepliesToLoop() { transport_->leaveRepliesToLoop(); }
    // Nobody waits for the reply of request `id` any more (MessageClient::forget).
    void forget(unsigned int id);
    unsigned int sendWithPersistentCallback(const std::string& name, const RecursiveAttribute& args,
                                               PersistentCallback callback);
    void removePersistentCallback(unsigned int id);
    void tryStop();
    // Client::close.
    void shutdown();

    ExceptionMapperPtr mapper() const { return std::atomic_load(&mapper_); }
    ExceptionMapperPtr swapMapper(ExceptionMapperPtr next) { return std::atomic_exchange(&mapper_, std::move(next)); }

    // The mapper a request uses: its own, else the installed one.
    ExceptionMapperPtr mapperFor(const ExceptionMapperPtr& own) const { return own ? own : mapper(); }
    std::exception_ptr lostConnection(const ExceptionMapperPtr& own) const {
        const ExceptionMapperPtr m = mapperFor(own);
        return MapException(m.get(), ClientConnectionError(host_, port_));
    }

    struct SendStep;
    struct OneWayStep;
    struct PersistentStep;

    const std::string host_;
    const int port_;
    std::set<std::string> commands_;

private:
    std::string Frame(const std::string& name, const RecursiveAttribute& args);
    // The buffer of a request whose last argument, a string of `tailSize` bytes, follows it
    // (`args` being the arguments before it).
    std::string FrameBorrowing(const std::string& name, const RecursiveAttribute& args, std::size_t tailSize);
    // The promise of a described request and its pending reply, which keeps the request's
    // mapper, deadline and late-reply wish; the ready notice goes to the promise.
    PendingReply promiseReply(RequestDescription& request, std::shared_ptr<PromisedReply>& promised) const;
    // Completes a request that did not go out with `error`.
    static void fail(PromisedReply& promised, std::exception_ptr error);
    // Lets a framed request out, from this thread on an idle connection, else through the loop.
    // True when it went out from here and its caller waits here: the caller reads its reply
    // (else such a reply is left to the loop at once).
    bool letOut(Message message, const std::shared_ptr<PromisedReply>& promised, const ExceptionMapperPtr& mapper,
                bool waitsHere);
    void run();

    const Client& client_;
    ExceptionMapperPtr mapper_;
    boost::asio::io_context io_;
    std::shared_ptr<MessageClient> transport_;
    // Set by the I/O thread once the loop has run out of work or was stopped.
    std::atomic<bool> loopDone_{false};
    std::thread thread_;
};

// Ends the reservation of a send through the loop (MessageClient::reserveSend) once the step
// that makes it has run.
namespace {
struct ReleaseSend {
    MessageClient& transport;
    ~ReleaseSend() { transport.releaseSend(); }
};
}  // namespace

// Posted by Impl::letOut. If it is destroyed without having run (the loop was torn down), the
// request fails with the connection error instead of leaving its caller waiting.
struct Client::Impl::SendStep {
    Impl* impl;
    std::shared_ptr<PromisedReply> request;
    Message message;
    ExceptionMapperPtr mapper;

    SendStep(Impl* i, std::shared_ptr<PromisedReply> r, Message m, ExceptionMapperPtr mp)
        : impl(i), request(std::move(r)), message(std::move(m)), mapper(std::move(mp)) {}
    SendStep(SendStep&&) = default;
    SendStep& operator=(SendStep&&) = delete;
    ~SendStep() {
        if (request && request->claim()) request->set_exception(impl->lostConnection(mapper));
    }

    // The transport's callback: hands the reply, or the error, to the waiting caller. A lost
    // connection reaches the caller as ConnectionError passed through the request's mapper, as
    // it does for a request made after the loss.
    static MessageClient::Callback completing(std::shared_ptr<PromisedReply> r, Impl* impl, ExceptionMapperPtr mapper) {
        return [r = std::move(r), impl, mapper = std::move(mapper)](Expected<std::string> reply) {
            r->benchmark.report();
            if (reply.valid()) {
                r->set_value(std::move(reply.get()));
                return;
            }
            try {
                std::rethrow_exception(reply.exception());
            } catch (const MessageClient::ConnectionError& e) {
                r->set_exception(
                    MapException(impl->mapperFor(mapper).get(), ClientConnectionError(e.host, e.port)));
            } catch (...) {
                r->set_exception(std::current_exception());
            }
        };
    }

    void operator()() {
        std::shared_ptr<PromisedReply> r = std::move(request);
        const ReleaseSend release{*impl->transport_};
        if (!r->claim()) return;
        try {
            impl->transport_->send(std::move(message), completing(r, impl, mapper), false);
        } catch (const MessageClient::ConnectionError& e) {
            const ExceptionMapperPtr m = impl->mapperFor(mapper);
            r->set_exception(MapException(m.get(), ClientConnectionError(e.host, e.port)));
        } catch (...) {
            r->set_exception(std::current_exception());
        }
    }
};

// A one-way request's reply: nobody waits for it.
static void DropReply(Expected<std::string>) noexcept {}

// Posted by Impl::sendOneWay: the send step without a caller to tell.
struct Client::Impl::OneWayStep {
    Impl* impl;
    Message message;

    void operator()() {
        const ReleaseSend release{*impl->transport_};
        try {
            impl->transport_->send(std::move(message), &DropReply, false);
        } catch (...) {
            // The connection is gone or closing: a one-way request fails silently.
        }
    }
};

struct Client::Impl::PersistentStep {
    Impl* impl;
    std::shared_ptr<PersistentRequest> request;
    std::string framed;
    PersistentCallback callback;

    PersistentStep(Impl* i, std::shared_ptr<PersistentRequest> r, std::string f, PersistentCallback c)
        : impl(i), request(std::move(r)), framed(std::move(f)), callback(std::move(c)) {}
    PersistentStep(PersistentStep&&) = default;
    PersistentStep& operator=(PersistentStep&&) = delete;
    ~PersistentStep() {
        if (request && request->claim()) {
            request->id.set_exception(std::make_exception_ptr(ClientConnectionError(impl->host_, impl->port_)));
        }
    }

    void operator()() {
        std::shared_ptr<PersistentRequest> r = std::move(request);
        const ReleaseSend release{*impl->transport_};
        if (!r->claim()) return;
        try {
            r->id.set_value(impl->transport_->send(Message::Framed(), std::move(framed), std::move(callback), true));
        } catch (...) {
            r->id.set_exception(std::current_exception());
        }
    }
};

Client::Impl::Impl(const Client& client, const std::string& host, unsigned short port, int timeoutSeconds)
    : host_(host), port_(port), client_(client), mapper_(defaultMapper()), io_(1), transport_(MessageClient::create(io_)) {
    try {
        transport_->connect(host, port, boost::posix_time::seconds(timeoutSeconds > 0 ? timeoutSeconds : 10));
    } catch (const MessageClient::ConnectionTimeout&) {
        throw ClientConnectionTimeout(host, port);
    } catch (const std::exception&) {
        throw ClientConnectionError(host, port);
    }  // anything else is the wait check's, and leaves as it is
    thread_ = std::thread([this] { run(); });
}

void Client::Impl::run() {
    // The transport's handlers contain their own failures; anything else that leaves the loop
    // ends the connection as lost, so that no caller is left waiting on an open socket.
    for (;;) {
        try {
            io_.run();
            break;
        } catch (const std::exception& e) {
            QUORVANE_LOG(Logging::ERROR) << "RPC client I/O loop: caught " << e.what();
        } catch (...) {
            QUORVANE_LOG(Logging::ERROR) << "RPC client I/O loop: caught unknown exception";
        }
        transport_->fail();
    }
    loopDone_.store(true);
    // Steps posted before the flag became visible are still queued: run them now (they find the
    // connection gone). A caller that posts later sees the flag and fails its own request.
    try {
        io_.restart();
        io_.poll();
    } catch (...) {
        // The loop has ended: a left-over step that fails has no caller left to tell.
    }
}

Client::Impl::~Impl() {
    try {
        tryStop();
    } catch (...) {
        // A destructor must not throw; the thread is joined below either way.
    }
    if (thread_.joinable()) thread_.join();
}

void Client::Impl::shutdown() {
    try {
        tryStop();
    } catch (...) {
        // As in the destructor: the thread is joined below either way.
    }
    if (thread_.joinable()) thread_.join();
    // The loop is gone (its thread joined): whatever it left awaited fails here, on this thread.
    transport_->fail();
}

std::string Client::Impl::Frame(const std::string& name, const RecursiveAttribute& args) {
    // The envelope [[name], args], written without copying the arguments into it, into the
    // buffer of a request already written where there is one.
    const RecursiveAttribute command(std::vector<std::string>{name});
    const RecursiveAttribute* const envelope[] = {&command, &args};
    std::string framed = transport_->spareBuffer();
    SerializeListAppend(envelope, 2, framed);
    return framed;
}

std::string Client::Impl::FrameBorrowing(const std::string& name, const RecursiveAttribute& args,
                                         std::size_t tailSize) {
    // Only the bytes before the tail: [[name], [args..., STRING [tail]]].
    std::string framed = Message::framedBuffer();
    SerializeRequestBorrowing(RecursiveAttribute(std::vector<std::string>{name}), args, tailSize, framed);
    return framed;
}

PendingReply Client::Impl::promiseReply(RequestDescription& request, std::shared_ptr<PromisedReply>& promised) const {
    promised = std::make_shared<PromisedReply>();
    promised->ready = std::move(request.ready);
    PendingReply reply;
    reply.pending_ = promised->promise.get_future();
    reply.client_ = &client_;
    reply.mapper_ = std::move(request.mapper);
    reply.deadline_ = request.deadline;
    reply.late_ = request.late;
    if (request.late.kind == WhenLate::Kind::Handled) promised->late = reply.lateReply_ = std::make_shared<LateReply>();
    return reply;
}

void Client::Impl::fail(PromisedReply& promised, std::exception_ptr error) {
    promised.claim();
    promised.set_exception(std::move(error));
}

PendingReply Client::Impl::refuse(RequestDescription& request) {
    std::shared_ptr<PromisedReply> promised;
    PendingReply reply = promiseReply(request, promised);
    const ExceptionMapperPtr m = mapperFor(reply.mapper_);
    fail(*promised, MapException(m.get(), UnknownCommand(*request.name)));
    return reply;
}

PendingReply Client::Impl::send(RequestDescription& request) {
    std::shared_ptr<PromisedReply> promised;
    PendingReply reply = promiseReply(request, promised);
    const ExceptionMapperPtr& mapper = reply.mapper_;
    if (loopDone_.load()) {
        fail(*promised, lostConnection(mapper));
        return reply;
    }
    // Framed (and compressed when large) here, off the I/O thread.
    const std::string& name = *request.name;
    std::string framed = request.tail ? FrameBorrowing(name, request.arguments, request.tail->size)
                                      : Frame(name, request.arguments);
    Message message;
    try {
        message = request.tail ? Message(Message::Framed(), std::move(framed), std::move(*request.tail))
                               : Message(Message::Framed(), std::move(framed));
    } catch (...) {
        fail(*promised, std::current_exception());  // the message is too long
        return reply;
    }
    // An id that came round again while its request still waits goes to no other request. The
    // count by slot answers "may" for every id while thousands of requests wait: after a few
    // tries the id stays, and the loop's exact check renumbers it should it still be taken.
    for (int tries = 0; tries < MaxRenumbering && transport_->mayAwait(message.id()); ++tries) message.renumber();
    reply.id_ = message.id();
    reply.sent_ = true;
    promised->benchmark.start(name);
    reply.own_ = letOut(std::move(message), promised, mapper, request.waitsHere);
    return reply;
}

bool Client::Impl::letOut(Message message, const std::shared_ptr<PromisedReply>& promised,
                          const ExceptionMapperPtr& mapper, bool waitsHere) {
    // On an idle connection the request goes out from this thread; otherwise the loop sends it.
    MessageClient::Callback callback = SendStep::completing(promised, this, mapper);
    if (transport_->trySend(message, callback)) {
        transport_->keepBuffer(message.releaseBuffer());  // nothing when the loop writes the rest
        promised->claim();
        if (waitsHere) return true;
        transport_->leaveRepliesToLoop();
        return false;
    }
    boost::asio::post(io_, SendStep(this, promised, std::move(message), mapper));
    // The loop may have ended between the check and the post.
    if (loopDone_.load() && promised->claim()) promised->set_exception(lostConnection(mapper));
    return false;
}

void Client::Impl::sendOneWay(const std::string& name, const RecursiveAttribute& args) {
    if (io_.get_executor().running_in_this_thread()) {
        // From the I/O thread (a ready notice, a late reply's handler) the request joins the
        // write queue at once: a close that another thread asks for meanwhile writes it out
        // first. (Posted from this thread, the step would wait until the running handler ends,
        // behind such a close.) Raises ConnectionError once the connection closes or is gone.
        transport_->send(Message(Message::Framed(), Frame(name, args)), &DropReply, false);
        return;
    }
    if (Logging::Detail::IsAllowed(Logging::INFO)) {
        RequestDescription request(name, args, defaultMapper());
        send(request);  // timed and logged as every request
        return;
    }
    if (loopDone_.load()) return;
    Message message(Message::Framed(), Frame(name, args));
    MessageClient::Callback callback(&DropReply);
    if (transport_->trySend(message, callback)) {
        transport_->keepBuffer(message.releaseBuffer());
        transport_->leaveRepliesToLoop();
        return;
    }
    boost::asio::post(io_, OneWayStep{this, std::move(message)});
}

unsigned int Client::Impl::sendWithPersistentCallback(const std::string& name, const RecursiveAttribute& args,
                                                         PersistentCallback callback) {
    if (loopDone_.load()) throw ClientConnectionError(host_, port_);
    auto request = std::make_shared<PersistentRequest>();
    std::future<unsigned int> id = request->id.get_future();
    std::string framed = Frame(name, args);
    transport_->reserveSend();  // keeps later requests behind this one
    boost::asio::post(io_, PersistentStep(this, request, std::move(framed), std::move(callback)));
    if (loopDone_.load() && request->claim()) throw ClientConnectionError(host_, port_);
    Detail::Wait(id);
    return id.get();
}

void Client::Impl::forget(unsigned int id) {
    MessageProtocol::PauseAt(MessageProtocol::PausePoint::Forgetting);
    if (loopDone_.load()) return;
    boost::asio::post(io_, [transport = transport_, id] { transport->forget(id); });
}

void Client::Impl::removePersistentCallback(unsigned int id) {
    if (loopDone_.load()) return;
    boost::asio::post(io_, [transport = transport_, id] { transport->removePersistentCallback(id); });
}

// The close is bounded by 4 seconds; a wait check that raises ends the wait early (what it
// raised is dropped here: the owner of the check keeps its own record of it).
void Client::Impl::tryStop() {
    if (loopDone_.load()) return;
    auto closed = std::make_shared<std::promise<void>>();
    std::future<void> done = closed->get_future();
    boost::asio::post(io_, [transport = transport_, closed] { transport->close([closed] { closed->set_value(); }); });
    if (!loopDone_.load()) {
        try {
            Detail::WaitUntil(done, std::chrono::steady_clock::now() + std::chrono::seconds(4));
        } catch (...) {
            // The wait check raised: stop now; the check's owner keeps its own record of it.
        }
    }
    io_.stop();
}

// ---- Client ----------------------------------------------------------------------------------

Client::Client(const std::string& host, unsigned short port, int timeoutSeconds)
    : impl_(nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds > 0 ? timeoutSeconds : 10);
    impl_ = std::make_unique<Impl>(*this, host, port, timeoutSeconds);
    // Not through sendRequest: the command list is still empty. A reply that has not come by
    // the deadline, or whose wait the wait check ends, is dropped (closing the connection does
    // not wait for it).
    RequestDescription query(Detail::CommandNameOf<Detail::GetCommands>(), RecursiveAttribute(std::vector<RecursiveAttribute>()));
    query.deadline = deadline;
    query.late = WhenLate::dropped();
    PendingReply reply = impl_->send(query);
    const std::string body = reply.get();
    std::vector<std::string> names = decodeReply<Detail::GetCommands>(*this, body, nullptr);
    impl_->commands_.insert(std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
}

Client::~Client() = default;

void Client::close() { impl_->shutdown(); }

const std::string& Client::host() const { return impl_->host_; }
int Client::port() const { return impl_->port_; }

bool Client::hasCommandImpl(const std::string& name) const { return impl_->commands_.count(name) != 0; }

std::future<std::string> Client::sendImpl(const std::string& name, const RecursiveAttribute& args) const {
    return sendImpl(name, args, nullptr);
}

std::future<std::string> Client::sendImpl(const std::string& name, const RecursiveAttribute& args,
                                          const ExceptionMapperPtr& mapper) const {
    PendingReply reply = sendRequest(RequestDescription(name, args, mapper));
    return std::move(reply.pending_);
}

PendingReply Client::sendRequest(RequestDescription&& request) const {
    // The caller waits next: a call made of many quick requests lets the wait check run
    // between them, before anything of this one is sent.
    if (request.waitsHere) PollWaitCheck();
    if (!hasCommandImpl(*request.name)) return impl_->refuse(request);
    return impl_->send(request);
}

void Client::sendOneWay(const std::string& name, const RecursiveAttribute& args) const {
    if (hasCommandImpl(name)) impl_->sendOneWay(name, args);
}

unsigned int Client::sendImplWithPersistentCallback(const std::string& name, const RecursiveAttribute& args,
                                                    PersistentCallback callback) const {
    return impl_->sendWithPersistentCallback(name, args, std::move(callback));
}

void Client::removePersistentCallback(unsigned int id) const { impl_->removePersistentCallback(id); }

Client::ExceptionMapper Client::setExceptionMapper(ExceptionMapper mapper) {
    ExceptionMapperPtr previous = impl_->swapMapper(std::make_shared<const ExceptionMapper>(std::move(mapper)));
    return previous ? *previous : ExceptionMapper();
}

void Client::setDefaultExceptionMapper() { impl_->swapMapper(defaultMapper()); }

void Client::DefaultExceptionMapper() { throw; }

const Client::ExceptionMapperPtr& Client::defaultMapper() {
    // Never destroyed: connections are torn down at process exit, after function-local statics
    // built later than the owner of the connection are gone.
    static const ExceptionMapperPtr* const instance =
        new ExceptionMapperPtr(std::make_shared<const ExceptionMapper>(&Client::DefaultExceptionMapper));
    return *instance;
}

Client::ExceptionMapperPtr Client::exceptionMapper() const { return impl_->mapper(); }

void Client::rethrow_mapped_exception() const {
    const ExceptionMapperPtr m = impl_->mapper();
    RethrowMapped(m.get());
}

bool Client::readOwnReply(unsigned int id, std::chrono::steady_clock::time_point deadline) const {
    return impl_->readReply(id, deadline);
}

void Client::forgetReply(unsigned int id) const { impl_->forget(id); }

void Client::leaveOwnReply() const noexcept {
    try {
        impl_->leaveRepliesToLoop();
    } catch (...) {
        // Only a failed lock: the loop takes the connection back with its next request.
    }
}

void Client::raiseTimeout(const ExceptionMapperPtr& mapper) const {
    const ExceptionMapperPtr m = impl_->mapperFor(mapper);
    std::rethrow_exception(MapException(m.get(), ClientConnectionTimeout(impl_->host_, impl_->port_)));
}

RecursiveAttribute Client::replyPayload(const std::string& body, const ExceptionMapperPtr& mapper) const {
    std::tuple<ResultCode, RecursiveAttribute> reply = ReadReplyEnvelope(body);
    const ResultCode code = std::get<0>(reply);
    if (code == ResultSuccess) return std::move(std::get<1>(reply));
    if (code != ResultRemoteError) throw BadResultCode(code);
    RaiseRemoteError(std::get<1>(reply), impl_->mapperFor(mapper).get());
}

}  // namespace RPC
}  // namespace Quorvane
