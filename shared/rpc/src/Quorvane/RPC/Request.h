#pragma once
// One request as its caller describes it: the command, its arguments, the mapper of its errors
// and what the caller wants beside the reply. Every call of the client that is not one-way or
// persistent is one description handed to Client::sendRequest (or to its typed forms,
// Client::call and Client::callAsync), which answers the request's pending reply
// (PendingReply.h):
//
//     client.call(Request<Commands::GetInterfaces>().until(deadline).whenLate(WhenLate::dropped()));
//     Future<void> sent = client.callAsync(
//         Request<Socket::Send>::borrowing(std::make_tuple(id), bytes).notify(onReply));
//
// A description is made and read on the caller's thread; sendRequest takes it apart. The
// connection keeps the ready notice (run once on the thread that completes the request) and
// the borrowed tail (until written); the pending reply keeps the mapper, the deadline and what
// becomes of a late reply.
//
// What a caller may want, each apart from the others (none of them changes the bytes on the wire):
//   mapper     the exception mapper of the request's errors (none: the mapper installed when an
//              error is mapped);
//   deadline   the latest moment its wait ends: a reply that has not come by then raises
//              ConnectionTimeout, through the mapper (none: it waits as long as the connection
//              lives);
//   tail       the bytes of its last argument, a string, borrowed instead of copied (BorrowedBytes);
//   ready      a notice that runs once the pending reply is ready, for a thread that must not
//              block: on the I/O thread, on the calling thread when the request fails before
//              it goes out or its caller reads the reply itself (waitsHere), or on the thread
//              that closes or destroys the client while it is awaited. It must be brief
//              and must not call into the client but for send_no_return; what it raises is
//              dropped;
//   late       what becomes of a reply that the caller does not take because it stopped waiting
//              first (LateReply.h);
//   waitsHere  the caller waits for the reply on this thread, at once or in its Future's get():
//              the wait check is polled before the request goes (PollWaitCheck), and on an idle
//              connection the request goes out from this thread and its reply is read here
//              (Client::call and Client::send_bound_async set it).
//
// A name that the server did not list is refused before anything goes out: the pending reply
// holds UnknownCommand, through the mapper, and its ready notice has run.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Quorvane/RPC/ExceptionMapper.h"
#include "Quorvane/RPC/LateReply.h"
#include "Quorvane/RPC/MessageProtocol/Message.h"
#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/Protocol.h"
#include "Quorvane/RPC/RecursiveAttribute.h"

namespace Quorvane {
namespace RPC {

// The bytes of a request's last argument, lent to the connection instead of copied into the
// request: the message's borrowed tail. `owner` keeps them alive and unchanged until the
// connection releases it, which it does once they are written, or when the request is dropped
// unwritten (a lost connection, a body that went compressed). Any thread may release it.
using BorrowedBytes = MessageProtocol::Message::Borrowed;

// The untyped description, by wire name: what Client::sendRequest reads.
struct RequestDescription {
    RequestDescription(const std::string& commandName, RecursiveAttribute packed, ExceptionMapperPtr mapperOfErrors = nullptr)
        : name(&commandName), arguments(std::move(packed)), mapper(std::move(mapperOfErrors)) {}

    // The wire name; it outlives the send (a command type's name, or the caller's string).
    const std::string* name;
    // The packed arguments: all of them, or those before a borrowed tail.
    RecursiveAttribute arguments;
    ExceptionMapperPtr mapper;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    std::optional<BorrowedBytes> tail;
    std::function<void()> ready;
    WhenLate late;
    bool waitsHere = false;
};

// The description of command C: its wire name and packed arguments, the wants set one by one.
template <class C> class Request : public RequestDescription {
public:
    // C's argument tuple made of `x...` (for a command on an object: its remote id, then the
    // further values), as Client::send<C> makes it.
    template <class... X, class = std::enable_if_t<std::is_constructible_v<typename C::argument_type, X&&...>>>
    explicit Request(X&&... x)
        : RequestDescription(Detail::CommandNameOf<C>(), Pack(typename C::argument_type(std::forward<X>(x)...))) {}
    // The arguments packed by the caller (the node that Pack(args) would give).
    static Request packed(RecursiveAttribute arguments) { return Request(Packed(), std::move(arguments)); }
    // For a command whose last argument is a string: its bytes are `tail`, borrowed, and `head`
    // holds the arguments before it.
    template <class... Head> static Request borrowing(std::tuple<Head...> head, BorrowedBytes tail) {
        static_assert(std::is_same_v<typename C::argument_type, std::tuple<Head..., std::string>>,
                      "the borrowed bytes are the command's last argument, a string");
        Request request(Packed(), Pack(std::move(head)));
        request.tail = std::move(tail);
        return request;
    }

    Request&& mapped(ExceptionMapperPtr mapperOfErrors) && {
        mapper = std::move(mapperOfErrors);
        return std::move(*this);
    }
    template <class Clock, class Duration> Request&& until(const std::chrono::time_point<Clock, Duration>& latest) && {
        using Steady = std::chrono::steady_clock;
        if constexpr (std::is_same_v<Clock, Steady>) {
            deadline = std::chrono::time_point_cast<Steady::duration>(latest);
        } else {
            deadline = Steady::now() + std::chrono::duration_cast<Steady::duration>(latest - Clock::now());
        }
        return std::move(*this);
    }
    Request&& notify(std::function<void()> notice) && {
        ready = std::move(notice);
        return std::move(*this);
    }
    Request&& whenLate(WhenLate what) && {
        late = what;
        return std::move(*this);
    }
    Request&& waitedHere() && {
        waitsHere = true;
        return std::move(*this);
    }

private:
    struct Packed {};
    Request(Packed, RecursiveAttribute arguments) : RequestDescription(Detail::CommandNameOf<C>(), std::move(arguments)) {}
};

}  // namespace RPC
}  // namespace Quorvane
