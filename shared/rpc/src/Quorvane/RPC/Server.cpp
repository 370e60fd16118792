/*
 * Runs one event loop that carries requests, ticks and posted tasks, with the public Server
 * forwarding to its Impl. A request is decoded, its command looked up and run with the
 * connection's ClientSession, and the answer goes out through a shared Completion; failures on the
 * way become error replies in replyWithFailure. listen() opens the transport, runs the loop, then
 * stops it, cleans up the sessions and releases the transport, in that order. The command map,
 * session map and listener set have no lock and belong to the loop thread once it runs, while the
 * session count is atomic and the listen state and port sit behind a mutex for readers on other
 * threads.
 */
#include "Quorvane/RPC/Server.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/Errors.h"
#include "Quorvane/RPC/Exception.h"
#include "Quorvane/RPC/MessageProtocol/MessageServer.h"
#include "Quorvane/RPC/Protocol.h"
#include "Quorvane/RPC/TickListeners.h"

namespace Quorvane {
namespace RPC {

using MessageProtocol::AbstractMessageSession;
using ReplyFunction = std::function<void(std::string)>;

namespace {

constexpr std::chrono::milliseconds TickInterval{100};

// Wraps the payload as the second child of a two-node list whose first child is an int vector
// holding the code, so a value V is answered as [[ResultSuccess], V].
std::string ReplyBody(ResultCode code, RecursiveAttribute payload) {
    std::vector<RecursiveAttribute> children;
    children.reserve(2);
    // Filled by push_back because the elements of an initializer list are const and would be
    // copied, the whole payload tree included.
    children.push_back(RecursiveAttribute(std::vector<int>{code}));
    children.push_back(std::move(payload));
    return Serialize(RecursiveAttribute(std::move(children)));
}

// The payload is again a pair, the type chain and a one-element vector with the message: type T
// and text M give [[ResultRemoteError], [[T], [M]]].
std::string ErrorReplyBody(std::vector<std::string> types, std::string message) {
    std::vector<std::string> messages;
    messages.push_back(std::move(message));
    std::vector<RecursiveAttribute> error;
    error.reserve(2);
    error.push_back(RecursiveAttribute(std::move(types)));
    error.push_back(RecursiveAttribute(std::move(messages)));
    return ReplyBody(ResultRemoteError, RecursiveAttribute(std::move(error)));
}

}  // namespace

class Server::Impl final : public AbstractMessageSession::MessageHandler {
public:
    // The first wait is queued here, but its handler cannot run until listen() runs the loop.
    Impl() : tickTimer_(io_) { startTimer(); }
    ~Impl() override = default;

    void handleRequest(AbstractMessageSession& session, const std::string& body, ReplyFunction reply) override;
    void notifySessionClosed(AbstractMessageSession& session) override;
    void notifySessionCreated(AbstractMessageSession& session) override;

    void listen(unsigned short port, const std::string& address);
    bool waitUntilListening(std::chrono::milliseconds timeout) const;
    unsigned short listeningPort() const;
    void stop();
    // Nothing in this class restarts io_, so a stopped server cannot be used for a second
    // listen().
    bool is_running() const { return !io_.stopped(); }
    // Relaxed order is enough because the count stands alone: no other data is read on the
    // strength of it.
    std::size_t numberOfSessions() const { return sessionCount_.load(std::memory_order_relaxed); }
    void setExceptionMapper(ExceptionMapper mapper) { mapper_ = std::move(mapper); }
    void registerCommand(const std::string& name, CommandFunction function);
    std::vector<std::string> commandNames() const;
    // Stores the bare address, so a listener must be removed before it is destroyed or the next
    // tick would call through a dangling pointer.
    void addGlobalListener(TimerTickListener& listener) { globalListeners_.insert(&listener); }
    void removeGlobalListener(TimerTickListener& listener) { globalListeners_.erase(&listener); }
    void post(std::function<void()> task) { boost::asio::post(io_, std::move(task)); }

    // Answers the failure being handled (call it inside a catch block only).
    void replyWithFailure(const ReplyFunction& reply) noexcept;

private:
    // Where a command's completion answers: logs the command's time, then replies.
    struct Completion final : CommandCompletion::Target {
        // In the initializers the inner names mean the parameters, not the members. The clock
        // starts here, after decoding and lookup, so the logged time leaves those out.
        Completion(ReplyFunction reply, std::string name, Impl& impl)
            : reply(std::move(reply)), name(std::move(name)), start(std::chrono::system_clock::now()), impl(impl) {}
        void succeed(RecursiveAttribute value) const override;
        void failCurrent() const override;
        void logTime() const;

        ReplyFunction reply;
        std::string name;
        std::chrono::system_clock::time_point start;
        // Not owned: a completion kept for later must not be called once the server is destroyed.
        Impl& impl;
    };

    // Ended covers a finished listen() as well as a failed one, so waiters wake in both cases.
    // After a failure to open the port the loop is not stopped, and a further listen() can still
    // reach Listening.
    enum class ListenState { Idle, Listening, Ended };

    void doHandleMessage(AbstractMessageSession& session, TypeErasedCommand command, ReplyFunction& reply);
    void cleanupSessions();
    void startTimer();
    void onTick(const boost::system::error_code& error);
    void setListenState(ListenState state, unsigned short port);

    // Destroyed in reverse order: the global listeners, the mapper, the client sessions (their
    // clean-up functions not run), the registry, the tick timer, then the loop with any
    // handler still pending.
    boost::asio::io_context io_;
    boost::asio::steady_timer tickTimer_;
    std::map<std::string, CommandFunction, std::less<>> commands_;
    // Keyed by the connection's address, which serves for lookup. The shared_ptr lets a running
    // call or tick round keep a session alive after its entry is gone.
    std::map<const AbstractMessageSession*, std::shared_ptr<ClientSession>> clientSessions_;
    std::atomic<std::size_t> sessionCount_{0};
    ExceptionMapper mapper_;
    TickListenerSet globalListeners_;

    mutable std::mutex listenMutex_;
    mutable std::condition_variable listenChanged_;
    ListenState listenState_ = ListenState::Idle;
    unsigned short listeningPort_ = 0;
};

// ---- requests --------------------------------------------------------------------------------

void Server::Impl::handleRequest(AbstractMessageSession& session, const std::string& body, ReplyFunction reply) {
    try {
        TypeErasedCommand command;
        Unpack(Deserialize(body), command);
        // reply is passed by reference so that it is still usable in the catch block when decoding
        // or the command lookup throws.
        doHandleMessage(session, std::move(command), reply);
    } catch (...) {
        replyWithFailure(reply);
    }
}

void Server::Impl::doHandleMessage(AbstractMessageSession& session, TypeErasedCommand command, ReplyFunction& reply) {
    const auto function = commands_.find(command.name);
    if (function == commands_.end()) throw UnknownCommand(command.name);
    const auto entry = clientSessions_.find(&session);
    if (entry == clientSessions_.end()) {
        // A connection the server does not know: it ends at its next read.
        boost::system::error_code ignored;
        // The request gets no reply here. The overload with an error code does not throw, so a
        // socket that is already closed does not turn into an error reply.
        session.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_receive, ignored);
        return;
    }
    // Kept alive for the call, should the command stop the server.
    const std::shared_ptr<ClientSession> client = entry->second;
    // From here on reply is moved from and the completion owns the function, which is why a
    // failing command is caught below and answered through completion->reply instead of in
    // handleRequest().
    auto completion = std::make_shared<const Completion>(std::move(reply), std::move(command.name), *this);
    try {
        function->second(*client, std::move(command.arguments), CommandCompletion(completion));
    } catch (...) {
        replyWithFailure(completion->reply);
    }
}

void Server::Impl::Completion::logTime() const {
    QUORVANE_LOG(Logging::INFO) << "RPC: " << name << " "
                                << std::chrono::duration_cast<std::chrono::microseconds>(
                                       std::chrono::system_clock::now() - start)
                                       .count()
                                << " us";
}

void Server::Impl::Completion::succeed(RecursiveAttribute value) const {
    logTime();
    try {
        // Packing or sending the result may throw; the request is then answered with that failure.
        reply(ReplyBody(ResultSuccess, std::move(value)));
    } catch (...) {
        impl.replyWithFailure(reply);
    }
}

void Server::Impl::Completion::failCurrent() const {
    logTime();
    impl.replyWithFailure(reply);
}

// The bare throw raises the caller's exception again so that the handlers can sort it by type;
// with no exception in flight it would end the process. A throw from reply inside a handler is not
// seen by its sibling handlers, so the outer try catches and logs it.
void Server::Impl::replyWithFailure(const ReplyFunction& reply) noexcept {
    try {
        try {
            // An exception raised by the mapper replaces the original in the handlers below. If
            // the mapper returns normally, the next line raises the original.
            if (mapper_) mapper_();
            throw;
        } catch (const Exception& e) {
            reply(ErrorReplyBody(e.types, e.message));
        } catch (const std::exception& e) {
            // For example, std::runtime_error("disk full") is answered with the type chain
            // {"TechnicalError"} and the message "disk full".
            reply(ErrorReplyBody({UnhandledFailureType}, e.what()));
        } catch (...) {
            reply(ErrorReplyBody({UnhandledFailureType}, "Unknown exception"));
        }
    } catch (const std::exception& e) {
        QUORVANE_LOG(Logging::ERROR) << "RPC: the error reply could not be sent: " << e.what();
    } catch (...) {
        QUORVANE_LOG(Logging::ERROR) << "RPC: the error reply could not be sent";
    }
}

// ---- registry --------------------------------------------------------------------------------

void Server::Impl::registerCommand(const std::string& name, CommandFunction function) {
    QUORVANE_LOG(Logging::TRACE) << "Register RPC Command: " << name;
    if (commands_.count(name) != 0) {
        QUORVANE_LOG(Logging::ERROR) << "RPC Command already registered: " << name;
        throw std::logic_error("Command already registered: " + name);
    }
    // Refused now, since calling an empty std::function would fail only when a request arrives.
    // Both checks come before the insertion, so a refused registration leaves the map unchanged.
    if (!function) throw std::logic_error("Invalid ExecuteFunction.");
    commands_.emplace(name, std::move(function));
}

// The names come out in ascending order, the order of the map.
std::vector<std::string> Server::Impl::commandNames() const {
    std::vector<std::string> names;
    names.reserve(commands_.size());
    for (const auto& entry : commands_) names.push_back(entry.first);
    return names;
}

// ---- sessions --------------------------------------------------------------------------------

void Server::Impl::notifySessionCreated(AbstractMessageSession& session) {
    // A repeated announcement keeps the existing ClientSession and does not count the connection
    // twice.
    if (clientSessions_.count(&session) != 0) return;
    clientSessions_.emplace(&session, std::make_shared<ClientSession>());
    sessionCount_.fetch_add(1, std::memory_order_relaxed);
}

void Server::Impl::notifySessionClosed(AbstractMessageSession& session) {
    const auto entry = clientSessions_.find(&session);
    if (entry == clientSessions_.end()) return;
    // Holds the session across the erase, which could otherwise destroy it before cleanup(). With
    // the entry gone first, a nested close of the same connection returns early and the count
    // drops once.
    const std::shared_ptr<ClientSession> client = std::move(entry->second);
    clientSessions_.erase(entry);
    sessionCount_.fetch_sub(1, std::memory_order_relaxed);
    client->cleanup();
}

void Server::Impl::cleanupSessions() {
    // Taken out first: a clean-up function may stop the server again.
    auto sessions = std::move(clientSessions_);
    // A moved-from map is valid but its content is unspecified, so it is emptied explicitly.
    clientSessions_.clear();
    sessionCount_.store(0, std::memory_order_relaxed);
    for (const auto& entry : sessions) entry.second->cleanup();
}

// ---- ticks -----------------------------------------------------------------------------------

void Server::Impl::startTimer() {
    // Counted from the end of the previous round: if the listeners take 30 ms, the next round
    // starts about 130 ms after the last one began. The pending wait also keeps io_.run() from
    // returning for lack of work.
    tickTimer_.expires_after(TickInterval);
    tickTimer_.async_wait([this](const boost::system::error_code& error) { onTick(error); });
}

void Server::Impl::onTick(const boost::system::error_code& error) {
    if (error) return;
    if (!clientSessions_.empty()) {
        // A listener may close sessions or stop the server: tick only those still present.
        const std::vector<std::pair<const AbstractMessageSession*, std::shared_ptr<ClientSession>>> round(
            clientSessions_.begin(), clientSessions_.end());
        for (const auto& [key, client] : round) {
            const auto entry = clientSessions_.find(key);
            // The pointer comparison matters when a connection closed during this round is
            // replaced by a new one at the same address: the key is found, but its session is a
            // different one and waits for the next round.
            if (entry != clientSessions_.end() && entry->second == client) client->tick();
        }
    }
    TickAll(globalListeners_);
    // Not reached when a listener throws; that exception leaves io_.run() and ends listen(). After
    // a stop() during the round, the new wait stays queued and does not run.
    startTimer();
}

// ---- running ---------------------------------------------------------------------------------

void Server::Impl::setListenState(ListenState state, unsigned short port) {
    {
        // State and port change under one lock, so a reader cannot pair a new state with an old
        // port.
        const std::lock_guard<std::mutex> lock(listenMutex_);
        listenState_ = state;
        listeningPort_ = port;
    }
    listenChanged_.notify_all();
}

void Server::Impl::listen(unsigned short port, const std::string& address) {
    // A stopped loop would return from run() at once. The state is still set, so that threads in
    // waitUntilListening() wake instead of sitting out their time-out.
    if (io_.stopped()) {
        setListenState(ListenState::Ended, 0);
        return;
    }
    std::unique_ptr<MessageProtocol::MessageServer> transport;
    try {
        transport = std::make_unique<MessageProtocol::MessageServer>(io_, address, port, *this);
    } catch (...) {
        setListenState(ListenState::Ended, 0);
        throw;
    }
    // Takes the port from the transport because the argument may be 0, which asks for a free one.
    setListenState(ListenState::Listening, transport->port());

    std::exception_ptr failure;
    try {
        io_.run();
    } catch (...) {
        // Kept until the end so that the sessions and the transport are released before the caller
        // sees the exception.
        failure = std::current_exception();
    }
    // A loop left by an exception is stopped as well: its pending handlers refer to the
    // transport released below and must never run.
    io_.stop();
    try {
        cleanupSessions();
    } catch (...) {
        // The loop's exception takes precedence over one raised during clean-up. If stop() already
        // ran on the loop thread, the map is normally empty and this pass does nothing.
        if (!failure) failure = std::current_exception();
    }
    transport.reset();
    setListenState(ListenState::Ended, 0);
    if (failure) std::rethrow_exception(failure);
}

bool Server::Impl::waitUntilListening(std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(listenMutex_);
    // The predicate absorbs spurious wake-ups and returns at once if the state changed before the
    // call. On a time-out the state is still Idle, so the result is false.
    listenChanged_.wait_for(lock, timeout, [this] { return listenState_ != ListenState::Idle; });
    return listenState_ == ListenState::Listening;
}

unsigned short Server::Impl::listeningPort() const {
    const std::lock_guard<std::mutex> lock(listenMutex_);
    return listeningPort_;
}

void Server::Impl::stop() {
    // Off the loop thread the sessions belong to the running loop; listen() cleans them up
    // once the loop has stopped.
    if (io_.get_executor().running_in_this_thread()) cleanupSessions();
    // Lets the handler now running finish, but those still queued do not run.
    io_.stop();
}

// ---- Server ----------------------------------------------------------------------------------

Server::Server() : impl_(std::make_unique<Impl>()) {
    using Communication::GetTypeName;
    // The raw pointer is safe to capture because the function is stored in the registry of this
    // same Impl and is destroyed with it.
    Impl* impl = impl_.get();
    do_register<Detail::GetCommands>(GetTypeName(Identity<Detail::GetCommands>()),
                                     [impl] { return impl->commandNames(); }, Detail::ArgumentTypeIsVoid<true>(),
                                     Detail::ResultTypeTag<Detail::GetCommands::result_type>());
}

// Defined here because unique_ptr needs the complete Impl type to delete it.
Server::~Server() = default;

void Server::listen(unsigned short port, const std::string& address) { impl_->listen(port, address); }
bool Server::waitUntilListening(std::chrono::milliseconds timeout) const { return impl_->waitUntilListening(timeout); }
unsigned short Server::getListeningPort() const { return impl_->listeningPort(); }
void Server::stop() { impl_->stop(); }
bool Server::is_running() const { return impl_->is_running(); }
std::size_t Server::getNumberOfSessions() const { return impl_->numberOfSessions(); }
void Server::setExceptionMapper(ExceptionMapper mapper) { impl_->setExceptionMapper(std::move(mapper)); }
void Server::registerCommandImpl(const std::string& name, CommandFunction function) {
    impl_->registerCommand(name, std::move(function));
}
void Server::addGlobalTimerTickListener(TimerTickListener& listener) { impl_->addGlobalListener(listener); }
void Server::removeGlobalTimerTickListener(TimerTickListener& listener) { impl_->removeGlobalListener(listener); }
void Server::post_task(std::function<void()> task) { impl_->post(std::move(task)); }

}  // namespace RPC
}  // namespace Quorvane
