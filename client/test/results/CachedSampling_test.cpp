// The two cache policies of the sampling settings: the stream's, where the server's -1 means
// "unknown" and is asked again, and the one that keeps every answer, -1 included.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "results/CachedSampling.h"

namespace {

// Empty tags that stand in for the real commands; only their types matter, to tell the two
// questions apart.
struct GetInterval {};
struct GetLength {};

// Answers the queued values in order and records what was asked; an empty queue raises.
struct Owner {
    template <class Command> long long send() const {
        // Recorded before the queue is checked, so a refused request counts as asked too.
        asked.push_back(std::is_same_v<Command, GetInterval> ? "interval" : "length");
        if (answers.empty()) throw std::runtime_error("refused");
        const long long value = answers.front();
        answers.pop_front();
        return value;
    }
    // Mutable because send is const yet uses up an answer and notes the question.
    mutable std::deque<long long> answers;
    mutable std::vector<std::string> asked;
};

struct MarkerTraits : API::HistoryTraits {
    using GetIntervalDuration = GetInterval;
    using GetIntervalCount = GetLength;
};
// Hides the inherited Cache constant; MarkerTraits keeps the one from HistoryTraits.
struct KeepTraits : MarkerTraits {
    static constexpr API::SamplingCache Cache = API::SamplingCache::KeepAnswer;
};

// Both rounds share one cache that starts empty, so whatever the second round does not ask for
// came from the first.
template <class Traits> std::vector<std::string> ReadTwice(Owner& owner, std::vector<long long>& seen) {
    API::CachedSampling<Traits> cache;
    for (int i = 0; i < 2; ++i) {
        seen.push_back(cache.IntervalDurationGet(owner));
        seen.push_back(cache.BufferLengthGet(owner));
    }
    return owner.asked;
}

TEST(CachedSampling, TheMarkerPolicyAsksAgainAfterMinusOneTheKeepingPolicyDoesNot) {
    {
        Owner owner{{-1, 60, 500, 60}, {}};
        std::vector<long long> seen;
        // Round one gets -1 and 60 and keeps only the 60. Round two asks for the interval again
        // and gets 500, while the length comes from the cache, so the last queued 60 is never
        // used.
        EXPECT_EQ(ReadTwice<MarkerTraits>(owner, seen), (std::vector<std::string>{"interval", "length", "interval"}));
        EXPECT_EQ(seen, (std::vector<long long>{-1, 60, 500, 60}));
    }
    {
        Owner owner{{-1, -1}, {}};
        std::vector<long long> seen;
        EXPECT_EQ(ReadTwice<KeepTraits>(owner, seen), (std::vector<std::string>{"interval", "length"}));
        EXPECT_EQ(seen, (std::vector<long long>{-1, -1, -1, -1}));
    }
}

TEST(CachedSampling, AFailedRequestKeepsNothingAndATakenValueIsKept) {
    Owner owner;
    API::CachedSampling<KeepTraits> cache;
    // The queue is empty, so the request raises. Nothing is stored, and the next call asks again
    // and gets 7.
    EXPECT_THROW(cache.IntervalDurationGet(owner), std::runtime_error);
    owner.answers = {7};
    EXPECT_EQ(cache.IntervalDurationGet(owner), 7);
    cache.BufferLengthTaken(-1);
    EXPECT_EQ(cache.BufferLengthGet(owner), -1);
    // No "length" appears: the -1 handed in by BufferLengthTaken was returned without a request.
    EXPECT_EQ(owner.asked, (std::vector<std::string>{"interval", "interval"}));
}

}  // namespace
