#pragma once
// The aggregate counters of an HTTP multi-client or multi-server sampled by the server: each
// refresh fetches the samples the server holds ready and merges them into two lists kept on the
// client, one of cumulative and one of interval samples, by the one insert rule of the result
// histories (results/MergeSample.h: a sample whose time stamp is held updates that sample in
// place, rebuilding its by-name view; an older one is dropped with a warning; a newer one is
// appended). The lists grow until Clear. The sampling settings belong to the owner.
//
// The owner makes it on first request with Create; it sends nothing when built and refreshes
// once in Initialize (a failure there leaves no history). It has no server object: it asks with
// its owner's connection and remote id, and client and server histories refresh in separate
// batched groups, each with its own command.
//
// A sample without its time stamp is appended as it came; a held one is passed over when later
// samples are placed. A reply is taken whole or not at all: a failed request or a reply that
// does not decode leaves both lists and the refresh time stamp as they were.

#include "core/Proxy.h"
#include "httpmulti/HTTPMultiResultData.h"
#include "Quorvane/Communication/HTTPMultiClient.h"
#include "core/RemoteObject.h"
#include "results/AbstractRefreshableResult.h"
#include "results/ResultHistory.h"
#include "results/SampleLists.h"

namespace API {

class HTTPMultiClient;
class HTTPMultiServer;

namespace Detail {

struct HTTPMultiHistoryTraits : HistoryTraits {
    static constexpr const char* LogName = "HTTP Multi History";
    static constexpr UntimedSample Untimed = UntimedSample::Appended;
    // The server's interval samples are closed ones: the latest is the newest.
    static constexpr bool LastIntervalIsClosed = true;
};

}  // namespace Detail

class HTTPMultiResultHistory
    : public AbstractRefreshableResult,
      public RemoteObject<HTTPMultiResultHistory, NoDestroy>,
      public SampleLists<HTTPMultiResultData, Detail::HTTPMultiHistoryTraits, ResultLists<HTTPMultiResultData>>,
      public proxy::Proxiable<HTTPMultiResultHistory> {
public:
    using Record = Quorvane::Communication::HTTP::MultiClient::History;

    // A new history of `owner` (object name "HTTPMultiResultHistory", not yet initialized); sends
    // nothing. The caller owns it (a child handle, which initializes it).
    static HTTPMultiResultHistory* Create(HTTPMultiClient& owner);
    static HTTPMultiResultHistory* Create(HTTPMultiServer& owner);
    // Releases the interval samples, then the cumulative ones, each from the newest.
    ~HTTPMultiResultHistory() override;

    // "RefreshTimestamp".
    void RegisterAttributes() override;
    // Refreshes once.
    void Initialize() override;
    void Finalize() override;

    // The lists (SampleLists.h): an index at or past the end, a time stamp of no sample and the
    // newest sample of an empty list raise OutOfRange; the refresh time stamp is 0 before the
    // first reply; Clear empties both lists, sends nothing and keeps the refresh time stamp.

    // Takes one reply (the store step of a single or batched refresh).
    void setResult(const Record& record);

protected:
    HTTPMultiResultHistory(AbstractObject& owner, const Quorvane::RPC::AbstractClientObject& remote);
};

}  // namespace API
