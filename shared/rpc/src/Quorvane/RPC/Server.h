#pragma once
// The server end of the RPC protocol: listens on one TCP port, keeps a registry of named
// commands, answers each request with the command's result (code 100) or a remote error
// (code 101), keeps one ClientSession per connection, and ticks listeners every 100 ms.
//
// Everything runs on the thread that calls listen(): accepting, reading, dispatch, replies,
// ticks and posted tasks. Register commands, set the mapper and change the global listeners
// before listen() or on that thread. stop(), post_task(), is_running(), getNumberOfSessions(),
// waitUntilListening() and getListeningPort() may be called from any thread.
//
// A typed command is registered in one line:
//
//     server.add<Communication::Port::SetMDL>([](RPC::RemoteId port, int mdl) { ... });
//
// The handler takes the command's arguments (optionally preceded by the ClientSession&) and
// returns its result; an exception it raises is answered as a remote error.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/ServerCommand.h"

namespace Quorvane {
namespace RPC {

class TimerTickListener;

class Server {
public:
    using ExceptionMapper = std::function<void()>;

    // The type chain of the remote error sent for a failure that the exception mapper did not
    // turn into a Quorvane::RPC::Exception; the message is the failure's text.
    static constexpr const char* UnhandledFailureType = "TechnicalError";
    static constexpr const char* AnyIPv4Address = "0.0.0.0";

    // Registers the command-list command "RPC.Server.GetCommands" and arms the tick timer.
    Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    // Call only once listen() has returned (or was never called). Clean-up functions of
    // remaining client sessions are not run.
    ~Server();

    // Opens `port` on `address` (0 picks a free port) and runs the server on the calling thread
    // until stop(). When it returns, every client session has been cleaned up and the port and
    // all connections are closed. Raises boost::system::system_error when the port cannot be
    // opened; re-raises an exception that a tick listener or posted task let escape, after
    // stopping the server. A stopped server returns at once without opening the port.
    void listen(unsigned short port, const std::string& address = AnyIPv4Address);
    // Waits until listen() accepts connections; false after the time-out or when listen()
    // ended (or failed) first.
    bool waitUntilListening(std::chrono::milliseconds timeout) const;
    // The port that the running listen() is bound to; 0 when not listening.
    unsigned short getListeningPort() const;

    // Stops the event loop; listen() returns on its thread. Called on the event-loop thread, it
    // first runs the clean-up functions of every client session; called elsewhere, listen()
    // runs them on its own thread before it returns.
    void stop();
    // The event loop has not been stopped (also true before listen()).
    bool is_running() const;
    // Connections announced and not yet closed.
    std::size_t getNumberOfSessions() const;

    // Called while a failed request's exception is being handled; its task is to raise the
    // failure as a Quorvane::RPC::Exception. None is installed at first: a
    // Quorvane::RPC::Exception is then answered as it is, any other failure under
    // UnhandledFailureType.
    void setExceptionMapper(ExceptionMapper mapper);

    // Raises std::logic_error "Command already registered: " + name for a name taken
    // already (the first registration stays), and "Invalid ExecuteFunction." for an empty
    // function.
    void registerCommandImpl(const std::string& name, CommandFunction function);

    // Registers a typed handler of Command under `name`: the handler takes the command's
    // arguments (none when the tag says so) and returns its result of type R.
    template <class Command, class Handler, class R, bool IsVoid>
    void do_register(const std::string& name, Handler handler, Detail::ArgumentTypeIsVoid<IsVoid> noArguments,
                     Detail::ResultTypeTag<R> result) {
        registerCommandImpl(name, Detail::MakeCommandFunction<Command>(std::move(handler), noArguments, result));
    }

    // Registers a typed handler of Command under the command's wire name, or under `name`. The
    // handler of a batched command, Communication::Batch<Communication::Bound<C>>, takes one
    // vector per argument of C and returns one result per entry; they are answered as a LIST of
    // one node per entry.
    template <class Command, class Handler> void add(Handler handler) {
        using Communication::GetTypeName;
        add<Command>(GetTypeName(Identity<Command>()), std::move(handler));
    }
    template <class Command, class Handler> void add(const std::string& name, Handler handler) {
        using Arguments = typename Command::argument_type;
        using Result = typename Command::result_type;
        do_register<Command>(name, std::move(handler), Detail::ArgumentTypeIsVoid<Detail::HasNoArguments<Arguments>::value>(),
                             Detail::ResultTypeTag<Result>());
    }

    // The listener is not owned; adding it twice changes nothing, removing an absent one is
    // ignored.
    void addGlobalTimerTickListener(TimerTickListener& listener);
    void removeGlobalTimerTickListener(TimerTickListener& listener);

    // Runs the task on the event loop later, never inside this call. Any thread.
    void post_task(std::function<void()> task);

    class Impl;

private:
    std::unique_ptr<Impl> impl_;
};

inline void PostTask(Server& server, std::function<void()> task) { server.post_task(std::move(task)); }

}  // namespace RPC
}  // namespace Quorvane
