#pragma once
// A pending refresh of a group of results: its requests have been sent, and AcceptResults hands
// the replies to the results. It is called at most once; dropping a pending result without it
// discards the replies.

namespace API {

class AbstractAsyncResult {
public:
    AbstractAsyncResult() = default;
    AbstractAsyncResult(const AbstractAsyncResult&) = delete;
    AbstractAsyncResult& operator=(const AbstractAsyncResult&) = delete;
    virtual ~AbstractAsyncResult();

    // Waits for the replies and stores them in the results; raises the request's error.
    virtual void AcceptResults() = 0;
};

}  // namespace API
