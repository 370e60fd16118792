#pragma once
// The pieces that the IGMP and the MLD classes share: the owner's slot of a counters object,
// the parsing of source lists, and the set-up of a new server-side schedule.

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ChildObject.h"
#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/RemoteId.h"

namespace API {

// An owner's one counters object (a protocol's or a session's), made on first request and
// destroyed on request or with the owner.
template <class Info> class CountersSlot {
public:
    // The object, made for `owner` when there is none; a failure leaves the slot empty.
    template <class Owner> Info* Get(Owner& owner) {
        return KeptOrMade(handle_, [&] { return new Info(owner); });
    }
    // Releases the object (its Finalize runs). Raises std::runtime_error and changes nothing
    // when there is none ("API::ChildObject<...>*: value not set.") or when `info` is another
    // object (`notRegistered`).
    void Destroy(const Info& info, const std::string& notRegistered) {
        if (handle_.Get() != &info) throw std::runtime_error(notRegistered);
        handle_.reset();
    }
    void Release() noexcept { handle_.reset(); }

private:
    ChildObject<Info> handle_;
};

// Every text parsed, in order, before anything is sent: the first that is no address raises the
// address type's ParseError. The parsed addresses travel as their canonical texts.
template <class Address> std::vector<Address> ParseSources(const std::vector<std::string>& texts) {
    std::vector<Address> sources;
    sources.reserve(texts.size());
    for (const std::string& text : texts) sources.push_back(Address::FromString(text));
    return sources;
}

// Builds the object for a server object that exists already (`make()`); when building fails,
// the server object `id` is destroyed with `Destroy`, one-way, and the error passes on.
template <class Destroy, class Make>
auto BuildOrDestroy(Quorvane::RPC::Client& client, const Quorvane::RPC::RemoteId& id, Make make) -> decltype(make()) {
    try {
        return make();
    } catch (...) {
        client.send_no_return<Destroy>(id);
        throw;
    }
}

}  // namespace API
