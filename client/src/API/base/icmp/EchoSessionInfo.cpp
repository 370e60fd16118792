/*
 * Reads the echo counters of one session and keeps the last reading for the getters. The
 * constructor and a single refresh go through RefreshImpl, which picks the command by what the
 * server lists; a batched refresh instead collects session ids through AppendToBatch and hands
 * each reading back through setResult. Both ways end in the same stored record.
 */
#include "icmp/EchoSessionInfo.h"

#include "core/RemoteObject.h"
#include "icmp/EchoTraits.h"
#include "icmp/ICMPEchoSession.h"
#include "icmp/ICMPEchoSessionInfo.h"
#include "icmp/ICMPv6EchoSession.h"
#include "icmp/ICMPv6EchoSessionInfo.h"
#include "Quorvane/Logging/Logging.h"

namespace API {

template <class Traits> class EchoSessionInfo<Traits>::Impl {
public:
    explicit Impl(Session& session) : session(session) {}

    // Not owned: the session owns this object and releases it first in its own Finalize.
    Session& session;
    // The last reading taken: the server's time stamp and the four counters.
    typename Refreshing::Record reading;
};

template <class Traits>
EchoSessionInfo<Traits>::EchoSessionInfo(Session& session)
    : AbstractRefreshableResult(session, Traits::InfoName), impl_(std::make_unique<Impl>(session)) {
    // Runs in the body because it stores into impl_, which must exist by then. The qualified name
    // makes it plain that no override of a derived class can run during construction.
    EchoSessionInfo::RefreshImpl();
}

template <class Traits> EchoSessionInfo<Traits>::~EchoSessionInfo() = default;

template <class Traits> void EchoSessionInfo<Traits>::RegisterAttributes() {
    AbstractRefreshableResult::RegisterAttributes();
    RegisterAttribute("TxEchoRequests", &EchoSessionInfo::TxEchoRequestsGet);
    RegisterAttribute("TxEchoReplies", &EchoSessionInfo::TxEchoRepliesGet);
    RegisterAttribute("RxEchoRequests", &EchoSessionInfo::RxEchoRequestsGet);
    RegisterAttribute("RxEchoReplies", &EchoSessionInfo::RxEchoRepliesGet);
}

template <class Traits> void EchoSessionInfo<Traits>::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

template <class Traits> void EchoSessionInfo<Traits>::RefreshImpl() {
    Impl& i = *impl_;
    if (i.session.getClient()->template hasCommand<typename Traits::GetCumulativeSnapshot>()) {
        // The record is stored only after the fetch has returned, so a failing request leaves the
        // previous reading in place.
        setResult(Refreshing::Fetch(*i.session.getClient(), std::make_tuple(i.session.getRemoteId())));
        return;
    }
    QUORVANE_LOG(Quorvane::Logging::INFO) << Traits::OlderCountersLine;
    // Replaces the counters alone; after an earlier cumulative reading, the time stamp is
    // therefore older than the counters beside it.
    i.reading.counters =
        i.session.getClient()->template do_send<typename Traits::GetCounters>(std::make_tuple(i.session.getRemoteId()));
}

// Adds the same single argument, the session's id, that RefreshImpl sends for one object.
template <class Traits> void EchoSessionInfo<Traits>::AppendToBatch(typename Refreshing::Batch& batch) const {
    batch.Emplace(impl_->session.getRemoteId());
}

// Overwrites time stamp and counters together, so the getters never mix two cumulative readings.
template <class Traits> void EchoSessionInfo<Traits>::setResult(const typename Refreshing::Record& record) {
    impl_->reading = record;
}

template <class Traits> long long EchoSessionInfo<Traits>::TxEchoRequestsGet() const {
    return impl_->reading.counters.echoRequestsSent;
}

template <class Traits> long long EchoSessionInfo<Traits>::TxEchoRepliesGet() const {
    return impl_->reading.counters.echoRepliesSent;
}

template <class Traits> long long EchoSessionInfo<Traits>::RxEchoRequestsGet() const {
    return impl_->reading.counters.echoRequestsReceived;
}

template <class Traits> long long EchoSessionInfo<Traits>::RxEchoRepliesGet() const {
    return impl_->reading.counters.echoRepliesReceived;
}

template <class Traits> long long EchoSessionInfo<Traits>::RefreshTimestampGet() const {
    return impl_->reading.timestamp;
}

template class EchoSessionInfo<ICMPv4EchoTraits>;
template class EchoSessionInfo<ICMPv6EchoTraits>;

}  // namespace API
