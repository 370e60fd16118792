#pragma once
// A fetch whose results take the place of those held, for the session information of RTP and
// RTCP endpoints. What is held stays while the request waits, and is released once the request
// has failed (an error reply, a lost connection, a command the server did not list, an
// interrupted wait), so that a failed request leaves nothing of it, or once its reply has
// decoded, just before the new results are handed back; a reply that does not decode is refused
// and leaves what is held in place. A wait whose script code destroyed an object of the call
// (ServedObjectDied, core/ServedObjects.h: the session information, or an object above it)
// ends the call without the release: what was held may have gone with its holder.
//
//     std::vector<Commands::InboundResult> results =
//         ReleasingFetch<Commands::GetInboundResults>(endpoint, [&] { held.clear(); });
//     for (...) held.Add(...);
//
// The request and the reading of its reply are two steps: the request answers the reply's
// payload (PayloadOf<C>, the same command on the wire), which is read as C's result afterwards.

#include <string>

#include "core/ServedObjects.h"
#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/Protocol.h"
#include "Quorvane/RPC/RecursiveAttribute.h"
#include "Quorvane/RPC/ResultReading.h"

namespace API {
namespace Detail {

// Command C with its reply's payload as the result.
template <class C> struct PayloadOf {
    using argument_type = typename C::argument_type;
    using result_type = Quorvane::RPC::RecursiveAttribute;
};

// PayloadOf<C> is C on the wire.
template <class C> const std::string& GetTypeName(Quorvane::RPC::Identity<PayloadOf<C>>) {
    return Quorvane::RPC::Detail::CommandNameOf<C>();
}

// Sends C on `object` (a client object: the object's id goes first) and waits; `release` runs
// when the request has failed, before its error leaves, and when its reply decoded, before the
// result is returned. ServedObjectDied leaves without it.
template <class C, class Object, class Release>
typename C::result_type ReleasingFetch(const Object& object, Release release) {
    using Result = typename C::result_type;
    Quorvane::RPC::RecursiveAttribute payload;
    try {
        payload = object.template send<PayloadOf<C>>();
    } catch (const ServedObjectDied&) {
        throw;  // not a failed request: the call ends, and `release` may reach a destroyed object
    } catch (...) {
        release();
        throw;
    }
    using Quorvane::RPC::ReadResult;
    Result result =
        Quorvane::RPC::UnpackingReply([&payload] { return ReadResult(payload, Quorvane::RPC::Identity<Result>()); });
    release();
    return result;
}

}  // namespace Detail
}  // namespace API
