#pragma once
// Commands of the RPC server: the command function that the server runs for a request, the
// completion through which it answers, and the adapters that turn a typed handler into one.
//
// A command function receives the connection's ClientSession, the argument tree of the request
// and the completion `done`. It hands its result to `done`, as a future (ready or not) or as a
// value, at once, later, or more than once; every call sends one reply under the request's id.
// A command that finishes on another thread hands the call of `done` to the server's event loop
// (PostTask): replies are written on that thread only.

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Quorvane/RPC/ClientSession.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/RecursiveAttribute.h"

namespace Quorvane {
namespace RPC {

// The completion of one request: a cheap handle that may be copied and kept for later.
class CommandCompletion {
public:
    // Where the answers go (the server's reply path).
    class Target {
    public:
        virtual void succeed(RecursiveAttribute value) const = 0;
        // Called inside a catch block: answers the exception being handled.
        virtual void failCurrent() const = 0;

    protected:
        ~Target() = default;
    };

    CommandCompletion() = default;
    explicit CommandCompletion(std::shared_ptr<const Target> target) : target_(std::move(target)) {}

    // Waits for the future, then answers with its value (code 100) or its exception (code 101).
    void operator()(std::future<RecursiveAttribute> result) const {
        const Target& to = target();
        RecursiveAttribute value;
        try {
            value = result.get();
        } catch (...) {
            to.failCurrent();
            return;
        }
        to.succeed(std::move(value));
    }
    // Answers with a value.
    void operator()(RecursiveAttribute value) const { target().succeed(std::move(value)); }
    // Answers with an exception.
    void fail(std::exception_ptr error) const {
        const Target& to = target();
        try {
            if (error) std::rethrow_exception(error);
            throw std::invalid_argument("CommandCompletion::fail without an exception");
        } catch (...) {
            to.failCurrent();
        }
    }

    explicit operator bool() const noexcept { return target_ != nullptr; }

private:
    const Target& target() const {
        if (!target_) throw std::bad_function_call();
        return *target_;
    }
    std::shared_ptr<const Target> target_;
};

using CommandFunction = std::function<void(ClientSession&, RecursiveAttribute, CommandCompletion done)>;

namespace Detail {

// Whether a command takes no arguments.
template <bool IsVoid> struct ArgumentTypeIsVoid {
    static constexpr bool value = IsVoid;
};
// The result type of a command.
template <class R> struct ResultTypeTag {
    using type = R;
};

inline std::future<RecursiveAttribute> MakeReadyFuture(RecursiveAttribute value) {
    std::promise<RecursiveAttribute> promise;
    promise.set_value(std::move(value));
    return promise.get_future();
}

inline std::future<RecursiveAttribute> MakeFailedFuture(std::exception_ptr error) {
    std::promise<RecursiveAttribute> promise;
    promise.set_exception(std::move(error));
    return promise.get_future();
}

template <class T> struct HasNoArguments : std::is_void<T> {};
template <> struct HasNoArguments<std::tuple<>> : std::true_type {};

template <class Tuple> struct StoredArguments;
template <class... A> struct StoredArguments<std::tuple<A...>> {
    using type = std::tuple<std::decay_t<A>...>;
};

// Calls the handler with the unpacked arguments, preceded by the session when it takes one.
template <class Handler, class Tuple>
decltype(auto) InvokeWithArguments(Handler& handler, ClientSession& session, Tuple&& arguments) {
    return std::apply(
        [&handler, &session](auto&&... values) -> decltype(auto) {
            if constexpr (std::is_invocable_v<Handler&, ClientSession&, decltype(values)...>) {
                return handler(session, std::forward<decltype(values)>(values)...);
            } else {
                return handler(std::forward<decltype(values)>(values)...);
            }
        },
        std::forward<Tuple>(arguments));
}

template <class T> struct IsBoundBatch : std::false_type {};
template <class C> struct IsBoundBatch<Communication::Batch<Communication::Bound<C>>> : std::true_type {};

// The reply value of a command's result. A batched command answers with a LIST of one node per
// entry, in entry order, which is how the client reads a batch's result.
template <class Command, class R> RecursiveAttribute PackResult(R&& result) {
    if constexpr (IsBoundBatch<Command>::value) {
        std::vector<RecursiveAttribute> entries;
        entries.reserve(result.size());
        for (auto& entry : result) entries.push_back(Pack(std::move(entry)));
        return RecursiveAttribute(std::move(entries));
    } else {
        return Pack(std::forward<R>(result));
    }
}

// The result tree of one call of a typed handler; a handler without result answers with the
// default (empty) node.
template <class Command, class R, class Handler, class Tuple>
RecursiveAttribute InvokeAndPack(Handler& handler, ClientSession& session, Tuple&& arguments) {
    if constexpr (std::is_void_v<R>) {
        InvokeWithArguments(handler, session, std::forward<Tuple>(arguments));
        return RecursiveAttribute();
    } else {
        R result = InvokeWithArguments(handler, session, std::forward<Tuple>(arguments));
        return PackResult<Command>(std::move(result));
    }
}

// A command function around a typed handler of Command: it unpacks the argument tree into the
// command's argument tuple (an argument-less command ignores the tree), calls the handler,
// packs its result and answers at once. An exception of the unpacking or the handler leaves the
// command function.
template <class Command, class Handler, bool IsVoid, class R>
CommandFunction MakeCommandFunction(Handler handler, ArgumentTypeIsVoid<IsVoid>, ResultTypeTag<R>) {
    return [handler = std::move(handler)](ClientSession& session, RecursiveAttribute tree,
                                          const CommandCompletion& done) mutable {
        if constexpr (IsVoid) {
            done(InvokeAndPack<Command, R>(handler, session, std::tuple<>()));
        } else {
            typename StoredArguments<typename Command::argument_type>::type arguments;
            Unpack(tree, arguments);
            done(InvokeAndPack<Command, R>(handler, session, std::move(arguments)));
        }
    };
}

}  // namespace Detail
}  // namespace RPC
}  // namespace Quorvane
