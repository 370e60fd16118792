#pragma once
// The results of the HTTP multi-client and multi-server: the server's sampling of their aggregate
// counters (nanoseconds and samples; asked once, then kept, and stored only after the server
// accepted a setter's value) and those counters as a cumulative snapshot and a history. The
// snapshot and the history are made on first use (a failure keeps nothing, so the next call
// tries again), then the same object; neither makes the other, and the snapshot is not refreshed
// by later calls. The history goes before the snapshot.
//
// Each class's source lists its two sampling settings as rows of core/RemoteSetting.h
// (`interval`, `bufferLength`) and instantiates the template with
// httpmulti/HTTPMultiResultsDefinitions.h, as tcp/TCPOptions.h shows.

#include <memory>

#include "core/ChildObject.h"

namespace API {

class HTTPMultiResultHistory;
class HTTPMultiResultSnapshot;

template <class Self, class Rows> class HTTPMultiResults {
public:
    void SamplingIntervalDurationSet(long long duration);
    long long SamplingIntervalDurationGet() const;
    void SamplingBufferLengthSet(long long length);
    long long SamplingBufferLengthGet() const;
    HTTPMultiResultSnapshot* ResultGet();
    HTTPMultiResultHistory* ResultHistoryGet();

protected:
    HTTPMultiResults();
    ~HTTPMultiResults();
    HTTPMultiResults(const HTTPMultiResults&) = delete;
    HTTPMultiResults& operator=(const HTTPMultiResults&) = delete;

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
    Self& self() { return static_cast<Self&>(*this); }

    std::unique_ptr<Rows> rows_;
    // Declared last, released first: the history, then the snapshot.
    ChildObject<HTTPMultiResultSnapshot> snapshot_;
    ChildObject<HTTPMultiResultHistory> history_;
};

}  // namespace API
