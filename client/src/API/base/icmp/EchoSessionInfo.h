#pragma once
// The counters of one echo session, for either family of EchoTraits.h (ICMPEchoSessionInfo,
// ICMPv6EchoSessionInfo): the echo requests and replies the session sent and received, and the
// server's time of the last cumulative reading. It has no server object of its own: it reads
// the counters of its session's server object, over the session's connection and under the
// session's id.
//
// Made by the session on first request and read once then (an error leaves the constructor).
// A refresh alone asks for the cumulative reading; a server that does not list that command is
// asked the older statistics command instead (an INFO line says so), which gives the counters
// without a time stamp, so the time stamp keeps its value. Batched with the other counters
// objects of its family on one server (the root's ResultsRefresh), one request carries every
// session's id when the server lists the batched command; otherwise each object refreshes alone.
// A reading shorter than the record leaves the missing values at 0, and those zeros are stored.
// Getters answer the last reading taken and send nothing.

#include <memory>

#include "core/PrivateState.h"
#include "results/AbstractRefreshableResult.h"
#include "results/RefreshableResultImpl.h"

namespace API {

template <class Traits>
class EchoSessionInfo
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<typename Traits::Info, typename Traits::GetCumulativeSnapshot> {
    using Refreshing = RefreshableResultImpl<typename Traits::Info, typename Traits::GetCumulativeSnapshot>;
    friend Refreshing;

public:
    using Session = typename Traits::Session;

    ~EchoSessionInfo() override;

    // Registers "TxEchoRequests", "TxEchoReplies", "RxEchoRequests" and "RxEchoReplies".
    void RegisterAttributes() override;
    void Finalize() override;
    void RefreshImpl() override;

    long long TxEchoRequestsGet() const;
    long long TxEchoRepliesGet() const;
    long long RxEchoRequestsGet() const;
    long long RxEchoRepliesGet() const;
    // Nanoseconds since the epoch on the server's clock; 0 until a cumulative reading came.
    long long RefreshTimestampGet() const;

protected:
    // A child of `session`, named after the family; reads the counters once.
    explicit EchoSessionInfo(Session& session);

private:
    class Impl;
    // The hooks of the batched refresh: the entry of this object (the session's id), and the
    // reading that the batched reply gives it.
    struct RefreshTraits : API::RefreshTraits {
        static constexpr BatchEntry Entry = BatchEntry::Arguments;
    };
    void AppendToBatch(typename Refreshing::Batch& batch) const;
    void setResult(const typename Refreshing::Record& record);

    PrivateState<typename Traits::Info, Impl> impl_;
};

}  // namespace API
