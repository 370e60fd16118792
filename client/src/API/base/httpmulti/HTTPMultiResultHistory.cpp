#include "httpmulti/HTTPMultiResultHistory.h"

#include "core/PrivateExceptions.h"
#include "httpmulti/HTTPMultiClient.h"
#include "httpmulti/HTTPMultiServer.h"
#include "Quorvane/Communication/Commands/HTTPMultiClient.h"
#include "Quorvane/Communication/Commands/HTTPMultiServer.h"
#include "results/MergeSample.h"
#include "results/RefreshableResultImpl.h"

namespace API {
namespace {

// The history of one owner kind, bound to that kind's command: its class is the key under which
// batched refreshes group histories.
template <class Command> class OwnedHistory : public HTTPMultiResultHistory,
                                              private RefreshableResultImpl<OwnedHistory<Command>, Command> {
    friend class API::RefreshableResultImpl<OwnedHistory<Command>, Command>;
    using Batched = RefreshableResultImpl<OwnedHistory<Command>, Command>;

public:
    template <class Owner> explicit OwnedHistory(Owner& owner) : HTTPMultiResultHistory(owner, owner) {}

    void RefreshImpl() override { Batched::RefreshAlone(*this, *getClient()); }
};

using ClientHistory = OwnedHistory<Quorvane::Communication::HTTP::MultiClient::GetHistory>;
using ServerHistory = OwnedHistory<Quorvane::Communication::HTTP::MultiServer::GetHistory>;

using CounterId = HTTPMultiResultCounters::CounterId;

}  // namespace

HTTPMultiResultHistory::HTTPMultiResultHistory(AbstractObject& owner, const Quorvane::RPC::AbstractClientObject& remote)
    : AbstractRefreshableResult(owner, "HTTPMultiResultHistory"),
      RemoteObject(remote.getClient(), remote.getRemoteId()) {}

HTTPMultiResultHistory::~HTTPMultiResultHistory() { Clear(); }

HTTPMultiResultHistory* HTTPMultiResultHistory::Create(HTTPMultiClient& owner) { return new ClientHistory(owner); }

HTTPMultiResultHistory* HTTPMultiResultHistory::Create(HTTPMultiServer& owner) { return new ServerHistory(owner); }

void HTTPMultiResultHistory::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("RefreshTimestamp", &HTTPMultiResultHistory::RefreshTimestampGet);
}

void HTTPMultiResultHistory::Initialize() {
    Refresh();
    AbstractObject::Initialize();
}

void HTTPMultiResultHistory::Finalize() { AbstractObject::Finalize(); }

void HTTPMultiResultHistory::CheckResult(const Record& record) {
    RequireTimestamps(record.interval, record.cumulative, CounterId::Timestamp);
}

void HTTPMultiResultHistory::setResult(const Record& record) {
    CheckResult(record);
    Samples::Samples interval, cumulative;
    for (const auto& counters : record.interval) interval.emplace_back(new HTTPMultiResultData(*this, counters));
    for (const auto& counters : record.cumulative) cumulative.emplace_back(new HTTPMultiResultData(*this, counters));
    samples_.Accept(record.timestamp, std::move(interval), std::move(cumulative));
}

}  // namespace API
