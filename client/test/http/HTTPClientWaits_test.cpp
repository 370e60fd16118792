// The two waits of an HTTP client through their seams (the status reads and the sleeps are
// handed in and counted), and the port text of a request URI reply.

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "core/Exception.h"
#include "core/PrivateExceptions.h"
#include "http/HTTPClient.h"

namespace {

using API::Detail::RequestWait;
using Status = API::HTTPRequestStatus;

constexpr long long Ms = 1000000LL;

// The steps of the two waits, in milliseconds, until they reach one second.
const std::vector<long long> ConnectedSteps = {100, 110, 121, 133, 146, 160, 176, 193, 212, 233, 256, 281, 309,
                                               339, 372, 409, 449, 493, 542, 596, 655, 720, 792, 871, 958};
const std::vector<long long> FinishedSteps = {50,  55,  60,  66,  72,  79,  86,  94,  103, 113, 124,
                                              136, 149, 163, 179, 196, 215, 236, 259, 284, 312, 343,
                                              377, 414, 455, 500, 550, 605, 665, 731, 804, 884, 972};

long long Sum(const std::vector<long long>& steps) { return std::accumulate(steps.begin(), steps.end(), 0LL); }

std::vector<long long> Then(std::vector<long long> steps, std::initializer_list<long long> more) {
    steps.insert(steps.end(), more);
    return steps;
}

struct Outcome {
    std::string result;  // "true", "false" or the error's text
    int polls = 0;
    std::vector<long long> sleepsMs;
    int errorsHandled = 0;
};

// Runs a wait whose successive status reads give `statuses` (the last one repeats); onError
// raises `recorded` when it is not empty.
Outcome RunWait(RequestWait goal, std::vector<Status> statuses, long long timeout, const std::string& recorded = "") {
    Outcome out;
    std::size_t next = 0;
    const auto poll = [&] {
        ++out.polls;
        const Status s = statuses[std::min(next, statuses.size() - 1)];
        ++next;
        return s;
    };
    const auto sleep = [&](long long ns) {
        EXPECT_EQ(ns % Ms, 0) << "the cases sleep whole milliseconds";
        out.sleepsMs.push_back(ns / Ms);
    };
    const auto onError = [&] {
        ++out.errorsHandled;
        if (!recorded.empty()) throw API::PrivateExceptions::InvalidConfig(recorded);
    };
    try {
        out.result = API::Detail::WaitForRequest(goal, timeout, poll, sleep, onError) ? "true" : "false";
    } catch (const API::Exception& e) {
        out.result = e.what();
    }
    return out;
}

TEST(HTTPClientWaitTest, StatusesAndTimeOutsGiveResultsRequestsAndSleeps) {
    const struct {
        RequestWait goal;
        std::vector<Status> statuses;
        long long timeout;
        std::string result;
        std::vector<long long> sleepsMs;
        int errorsHandled;
    } cases[] = {
        // A time-out of 0 or less polls once.
        {RequestWait::Connected, {Status::Connecting}, 0, "false", {}, 0},
        {RequestWait::Connected, {Status::Scheduled}, -5, "false", {}, 0},
        {RequestWait::Connected, {Status::Running}, 0, "true", {}, 0},
        {RequestWait::Connected, {Status::Finished}, 0, "true", {}, 0},
        {RequestWait::Connected, {Status::Configuration}, 0, "Invalid action for state: Configuration", {}, 0},
        {RequestWait::Connected, {Status::Stopped}, 0, "Config error: Stopped", {}, 0},
        {RequestWait::Connected, {Status::Error}, 0, "Technical error: Error", {}, 1},
        {RequestWait::Finished, {Status::Running}, 0, "false", {}, 0},
        {RequestWait::Finished, {Status::Finished}, 0, "true", {}, 0},
        {RequestWait::Finished, {Status::Configuration}, 0, "Invalid action for state: Configuration", {}, 0},
        {RequestWait::Finished, {Status::Stopped}, 0, "Invalid action for state: Stopped", {}, 0},
        // Error without a recorded error ends the wait all the same.
        {RequestWait::Finished, {Status::Error}, 5000 * Ms, "Technical error: Error", {}, 1},
        // Connected: whole steps while they are shorter than what is left, then the rest.
        {RequestWait::Connected, {Status::Connecting}, 150 * Ms, "false", {100, 50}, 0},
        {RequestWait::Connected, {Status::Scheduled, Status::Connecting, Status::Running}, 10000 * Ms, "true",
         {100, 110}, 0},
        {RequestWait::Connected, {Status::Connecting, Status::Error}, 10000 * Ms, "Technical error: Error", {100}, 1},
        {RequestWait::Connected, {Status::Connecting}, (Sum(ConnectedSteps) + 2300) * Ms, "false",
         Then(ConnectedSteps, {1000, 1000, 300}), 0},
        // Finished: whole steps while more than a second is left, then the rest at once.
        {RequestWait::Finished, {Status::Running}, 500 * Ms, "false", {500}, 0},
        {RequestWait::Finished, {Status::Running}, 1050 * Ms, "false", {50, 1000}, 0},
        {RequestWait::Finished, {Status::Scheduled, Status::Connecting, Status::Finished}, 10000 * Ms, "true",
         {50, 55}, 0},
        {RequestWait::Finished, {Status::Running}, (Sum(FinishedSteps) + 2200) * Ms, "false",
         Then(FinishedSteps, {1000, 1000, 200}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result + " after " + std::to_string(c.timeout) + " ns");
        const Outcome out = RunWait(c.goal, c.statuses, c.timeout);
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.sleepsMs, c.sleepsMs);
        EXPECT_EQ(out.polls, static_cast<int>(c.sleepsMs.size()) + 1);
        EXPECT_EQ(out.errorsHandled, c.errorsHandled);
    }
}

TEST(HTTPClientWaitTest, FinishedRaisesTheRecordedErrorOfAFailedRequest) {
    const Outcome out = RunWait(RequestWait::Finished, {Status::Running, Status::Error}, 10000 * Ms, "no route");
    EXPECT_EQ(out.result, "Invalid config: no route");
    EXPECT_EQ(out.polls, 2);
    EXPECT_EQ(out.errorsHandled, 1);
}

TEST(HTTPClientUriTest, ThePortTextIsAStrictDecimalThirtyTwoBitNumber) {
    const struct {
        const char* text;
        int port;
    } good[] = {{"8080", 8080}, {"+80", 80}, {"-0", 0}, {"007", 7}, {"2147483647", 2147483647},
                {"-2147483648", -2147483647 - 1}};
    for (const auto& g : good) EXPECT_EQ(API::Detail::ParseUriPort(g.text), g.port) << g.text;
    for (const char* bad : {"80a", "", "+", "-", " 80", "80 ", "0x50", "2147483648", "-2147483649",
                            "99999999999999999999999"}) {
        EXPECT_THROW(API::Detail::ParseUriPort(bad), boost::bad_lexical_cast) << bad;
    }
}

}  // namespace
