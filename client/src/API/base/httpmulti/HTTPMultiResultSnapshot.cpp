/*
 * Fetches the cumulative counters of a multi-client or multi-server and keeps them with the time
 * they were taken. Each Create overload picks the OwnedSnapshot bound to its owner's command, and
 * Make runs the first refresh before handing the object out. Later refreshes send that same
 * command, and setResult stores what came back.
 */
#include "httpmulti/HTTPMultiResultSnapshot.h"

#include <chrono>
#include <memory>

#include "httpmulti/HTTPMultiClient.h"
#include "httpmulti/HTTPMultiServer.h"
#include "Quorvane/Communication/Commands/HTTPMultiClient.h"
#include "Quorvane/Communication/Commands/HTTPMultiServer.h"
#include "results/RefreshableResultImpl.h"

namespace API {
namespace {

// The snapshot of one owner kind, bound to that kind's command: its class is the key under which
// batched refreshes group snapshots.
template <class Command> class OwnedSnapshot : public HTTPMultiResultSnapshot,
                                               private RefreshableResultImpl<OwnedSnapshot<Command>, Command> {
    friend class API::RefreshableResultImpl<OwnedSnapshot<Command>, Command>;
    using Batched = RefreshableResultImpl<OwnedSnapshot<Command>, Command>;
    // A batch's entry is the owner's remote id, which this object shares.
    using RefreshTraits = API::RefreshTraits;

public:
    // The owner is passed twice: as the parent in the object tree and as the remote object whose
    // connection and id the snapshot uses.
    template <class Owner> explicit OwnedSnapshot(Owner& owner) : HTTPMultiResultSnapshot(owner, owner) {}

    void RefreshImpl() override { Batched::RefreshAlone(*this, *getClient()); }
};

using ClientSnapshot = OwnedSnapshot<Quorvane::Communication::HTTP::MultiClient::GetCumulativeSnapshot>;
using ServerSnapshot = OwnedSnapshot<Quorvane::Communication::HTTP::MultiServer::GetCumulativeSnapshot>;

template <class Snapshot, class Owner> HTTPMultiResultSnapshot* Make(Owner& owner) {
    // The unique_ptr holds the snapshot until the first refresh has succeeded, so an exception
    // from RefreshImpl destroys it; release then passes ownership to the caller.
    auto snapshot = std::make_unique<Snapshot>(owner);
    snapshot->RefreshImpl();
    return snapshot.release();
}

}  // namespace

HTTPMultiResultSnapshot::HTTPMultiResultSnapshot(AbstractObject& owner, const Quorvane::RPC::AbstractClientObject& remote)
    : AbstractRefreshableResult(owner, "HTTPMultiResultSnapshot"),
      RemoteObject(remote.getClient(), remote.getRemoteId()) {}

HTTPMultiResultSnapshot::~HTTPMultiResultSnapshot() = default;

HTTPMultiResultSnapshot* HTTPMultiResultSnapshot::Create(HTTPMultiClient& owner) { return Make<ClientSnapshot>(owner); }

HTTPMultiResultSnapshot* HTTPMultiResultSnapshot::Create(HTTPMultiServer& owner) { return Make<ServerSnapshot>(owner); }

void HTTPMultiResultSnapshot::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterCounterAttributes(*this);
}


void HTTPMultiResultSnapshot::Finalize() { AbstractObject::Finalize(); }

long long HTTPMultiResultSnapshot::RefreshTimestampGet() const noexcept { return refreshTimestamp_; }

void HTTPMultiResultSnapshot::setResult(const Counters& counters) {
    using namespace std::chrono;
    const long long micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // The counters are replaced before the time is stored: if this throws, refreshTimestamp_ still
    // belongs to the previous refresh.
    RefreshCounters(counters);
    // Microseconds become nanoseconds: 1,700,000,000,000,000 is kept as 1,700,000,000,000,000,000,
    // which still fits a signed 64-bit value.
    refreshTimestamp_ = micros * 1000;
}

}  // namespace API
