#pragma once
// The member definitions of HTTPMultiResults.h, for the sources of the multi-client and the
// multi-server, which list their rows and instantiate the template.

#include "core/RemoteSetting.h"
#include "httpmulti/HTTPMultiResultHistory.h"
#include "httpmulti/HTTPMultiResultSnapshot.h"
#include "httpmulti/HTTPMultiResults.h"

// The two sampling rows of HTTPMultiResults, over the snapshot commands of the command namespace
// `ns`: asked once, then kept.
#define ZEPH_HTTP_MULTI_SAMPLING_ROWS(ns)                                                                     \
    RemoteSetting<long long, GetterRule::AskOnce, ns::SetSnapshotInterval, ns::GetSnapshotInterval> interval; \
    RemoteSetting<long long, GetterRule::AskOnce, ns::SetSnapshotBufferLength, ns::GetSnapshotBufferLength>   \
        bufferLength

namespace API {

template <class Self, class Rows> HTTPMultiResults<Self, Rows>::HTTPMultiResults() : rows_(std::make_unique<Rows>()) {}

template <class Self, class Rows> HTTPMultiResults<Self, Rows>::~HTTPMultiResults() = default;

template <class Self, class Rows> void HTTPMultiResults<Self, Rows>::SamplingIntervalDurationSet(long long duration) {
    rows_->interval.set(self(), duration);
}

template <class Self, class Rows> long long HTTPMultiResults<Self, Rows>::SamplingIntervalDurationGet() const {
    return rows_->interval.get(self());
}

template <class Self, class Rows> void HTTPMultiResults<Self, Rows>::SamplingBufferLengthSet(long long length) {
    rows_->bufferLength.set(self(), length);
}

template <class Self, class Rows> long long HTTPMultiResults<Self, Rows>::SamplingBufferLengthGet() const {
    return rows_->bufferLength.get(self());
}

template <class Self, class Rows> HTTPMultiResultSnapshot* HTTPMultiResults<Self, Rows>::ResultGet() {
    return KeptOrMade(snapshot_, [&] { return HTTPMultiResultSnapshot::Create(self()); });
}

template <class Self, class Rows> HTTPMultiResultHistory* HTTPMultiResults<Self, Rows>::ResultHistoryGet() {
    return KeptOrMade(history_, [&] { return HTTPMultiResultHistory::Create(self()); });
}

}  // namespace API
