#include "icmp/EchoSessionInfo.h"

#include "core/RemoteObject.h"
#include "icmp/EchoFamily.h"
#include "icmp/ICMPEchoSession.h"
#include "icmp/ICMPEchoSessionInfo.h"
#include "icmp/ICMPv6EchoSession.h"
#include "icmp/ICMPv6EchoSessionInfo.h"
#include "Quorvane/Logging/Logging.h"

namespace API {

template <class Family> class EchoSessionInfo<Family>::Impl {
public:
    explicit Impl(Session& session) : session(session) {}

    Session& session;
    // The last reading taken: the server's time stamp and the four counters.
    typename Refreshing::Record reading;
};

template <class Family>
EchoSessionInfo<Family>::EchoSessionInfo(Session& session)
    : AbstractRefreshableResult(session, Family::InfoName), impl_(std::make_unique<Impl>(session)) {
    EchoSessionInfo::RefreshImpl();
}

template <class Family> EchoSessionInfo<Family>::~EchoSessionInfo() = default;

template <class Family> void EchoSessionInfo<Family>::RegisterAttributes() {
    AbstractRefreshableResult::RegisterAttributes();
    RegisterAttribute("TxEchoRequests", &EchoSessionInfo::TxEchoRequestsGet);
    RegisterAttribute("TxEchoReplies", &EchoSessionInfo::TxEchoRepliesGet);
    RegisterAttribute("RxEchoRequests", &EchoSessionInfo::RxEchoRequestsGet);
    RegisterAttribute("RxEchoReplies", &EchoSessionInfo::RxEchoRepliesGet);
}

template <class Family> void EchoSessionInfo<Family>::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

template <class Family> void EchoSessionInfo<Family>::RefreshImpl() {
    Impl& i = *impl_;
    if (i.session.getClient()->template hasCommand<typename Family::GetCumulativeSnapshot>()) {
        setResult(Refreshing::Fetch(*i.session.getClient(), std::make_tuple(i.session.getRemoteId())));
        return;
    }
    QUORVANE_LOG(Quorvane::Logging::INFO) << Family::OlderCountersLine;
    i.reading.counters =
        i.session.getClient()->template do_send<typename Family::GetCounters>(std::make_tuple(i.session.getRemoteId()));
}

template <class Family> void EchoSessionInfo<Family>::AppendToBatch(typename Refreshing::Batch& batch) const {
    batch.Emplace(impl_->session.getRemoteId());
}

template <class Family> void EchoSessionInfo<Family>::setResult(const typename Refreshing::Record& record) {
    impl_->reading = record;
}

template <class Family> long long EchoSessionInfo<Family>::TxEchoRequestsGet() const {
    return impl_->reading.counters.echoRequestsSent;
}

template <class Family> long long EchoSessionInfo<Family>::TxEchoRepliesGet() const {
    return impl_->reading.counters.echoRepliesSent;
}

template <class Family> long long EchoSessionInfo<Family>::RxEchoRequestsGet() const {
    return impl_->reading.counters.echoRequestsReceived;
}

template <class Family> long long EchoSessionInfo<Family>::RxEchoRepliesGet() const {
    return impl_->reading.counters.echoRepliesReceived;
}

template <class Family> long long EchoSessionInfo<Family>::RefreshTimestampGet() const {
    return impl_->reading.timestamp;
}

template class EchoSessionInfo<ICMPv4Echo>;
template class EchoSessionInfo<ICMPv6Echo>;

}  // namespace API
