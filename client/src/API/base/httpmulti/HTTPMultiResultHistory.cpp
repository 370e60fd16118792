/*
 * Keeps the samples of an HTTP multi-client or multi-server up to date from the records of its
 * history command. Create picks the OwnedHistory instantiation that ties the shared base to the
 * GetHistory command of the owner's kind. A record given to setResult is wrapped in a Taking, the
 * adapter through which samples_ counts, reads, places, makes and updates samples.
 */
#include "httpmulti/HTTPMultiResultHistory.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "core/PrivateExceptions.h"
#include "httpmulti/HTTPMultiClient.h"
#include "httpmulti/HTTPMultiServer.h"
#include "Quorvane/Communication/Commands/HTTPMultiClient.h"
#include "Quorvane/Communication/Commands/HTTPMultiServer.h"
#include "results/CounterHistory.h"
#include "results/RefreshableResultImpl.h"
#include "results/TakingTraits.h"

namespace API {
namespace {

// The history of one owner kind, bound to that kind's command: its class is the key under which
// batched refreshes group histories.
template <class Command> class OwnedHistory : public HTTPMultiResultHistory,
                                              private RefreshableResultImpl<OwnedHistory<Command>, Command> {
    // Gives the batching base access to what is private here: the RefreshTraits alias, and the
    // inheritance itself, which a cast from base to derived needs.
    friend class API::RefreshableResultImpl<OwnedHistory<Command>, Command>;
    using Batched = RefreshableResultImpl<OwnedHistory<Command>, Command>;
    // A batch's entry is the owner's remote id, which this object shares.
    using RefreshTraits = API::RefreshTraits;

public:
    // The owner is passed twice, once as the parent object and once as the remote object whose
    // client and id this history shares.
    template <class Owner> explicit OwnedHistory(Owner& owner) : HTTPMultiResultHistory(owner, owner) {}

    void RefreshImpl() override { Batched::RefreshAlone(*this, *getClient()); }
};

using ClientHistory = OwnedHistory<Quorvane::Communication::HTTP::MultiClient::GetHistory>;
using ServerHistory = OwnedHistory<Quorvane::Communication::HTTP::MultiServer::GetHistory>;

using CounterId = HTTPMultiResultCounters::CounterId;

// The samples of one record as the history takes them (results/CounterHistory.h).
class Taking {
public:
    using TakingTraits = API::TakingTraits;
    using Reading = HTTPMultiResultCounters::Counters;
    using Record = HTTPMultiResultHistory::Record;

    // Keeps references only, so it must not outlive the record; setResult uses it within a single
    // call.
    Taking(HTTPMultiResultHistory& history, const Record& record) : history_(history), record_(record) {}

    std::size_t Count(ResultDataType list) const { return Maps(list).size(); }
    // Returns a copy, because Place takes the reading by mutable reference while the record stays
    // const.
    Reading Read(ResultDataType list, std::size_t index) const { return Maps(list)[index]; }
    std::optional<long long> Place(Reading& counters, bool empty) const {
        return PlacingTime<Detail::HTTPMultiHistoryTraits::Untimed>(counters, CounterId::Timestamp, empty);
    }
    [[noreturn]] void Untimed() const { throw PrivateExceptions::CounterUnavailable(CounterId::Timestamp); }
    // The sample goes straight into a ChildObject, so it has an owner from the start. The list
    // kind is ignored, as interval and cumulative samples share one type.
    ChildObject<HTTPMultiResultData> Make(Reading&& counters, ResultDataType) {
        return ChildObject<HTTPMultiResultData>(new HTTPMultiResultData(history_, counters));
    }
    // Changes the held sample in place, so references to it stay valid and see the newer counters.
    void Update(HTTPMultiResultData& held, Reading&& counters) { held.UpdateCounters(counters); }

private:
    const std::vector<Reading>& Maps(ResultDataType list) const {
        // Every kind other than Interval selects the cumulative list.
        return list == ResultDataType::Interval ? record_.interval : record_.cumulative;
    }

    HTTPMultiResultHistory& history_;
    const Record& record_;
};

}  // namespace

HTTPMultiResultHistory::HTTPMultiResultHistory(AbstractObject& owner, const Quorvane::RPC::AbstractClientObject& remote)
    : AbstractRefreshableResult(owner, "HTTPMultiResultHistory"),
      RemoteObject(remote.getClient(), remote.getRemoteId()) {}

// Clear runs here because this class's members would already be gone in the base destructors.
HTTPMultiResultHistory::~HTTPMultiResultHistory() { Clear(); }

// Nothing here keeps the new object, so the caller must take ownership.
HTTPMultiResultHistory* HTTPMultiResultHistory::Create(HTTPMultiClient& owner) { return new ClientHistory(owner); }

HTTPMultiResultHistory* HTTPMultiResultHistory::Create(HTTPMultiServer& owner) { return new ServerHistory(owner); }

void HTTPMultiResultHistory::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("RefreshTimestamp", &HTTPMultiResultHistory::RefreshTimestampGet);
}

void HTTPMultiResultHistory::Initialize() {
    // Comes before the base step, so if the first refresh throws, AbstractObject::Initialize does
    // not run.
    Refresh();
    AbstractObject::Initialize();
}

void HTTPMultiResultHistory::Finalize() { AbstractObject::Finalize(); }

void HTTPMultiResultHistory::setResult(const Record& record) {
    Taking taking(*this, record);
    samples_.Accept(record.timestamp, taking);
}

}  // namespace API
