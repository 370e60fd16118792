// The close of a connection, alone: its stages and the delays between its checks.
#include "Quorvane/RPC/MessageProtocol/Closing.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Quorvane::RPC::MessageProtocol::Closing;

TEST(Closing, StagesLingerAndHandlers) {
    Closing closing;
    std::vector<int> ran;
    EXPECT_TRUE(closing.begin([&] { ran.push_back(1); }));
    EXPECT_FALSE(closing.begin([&] { throw std::runtime_error("a handler that raises"); }));
    EXPECT_FALSE(closing.begin({}));
    EXPECT_FALSE(closing.begin([&] { ran.push_back(3); }));
    EXPECT_TRUE(closing.closing());
    EXPECT_FALSE(closing.halfClosed());
    closing.shutDown();
    EXPECT_TRUE(closing.halfClosed());
    std::vector<long> delays;
    for (int i = 0; i < 9; ++i) delays.push_back(closing.nextLinger().total_milliseconds());
    EXPECT_EQ(delays, (std::vector<long>{1, 2, 4, 8, 16, 32, 50, 50, 50}));
    std::vector<Closing::Handler> handlers = closing.finish();
    EXPECT_FALSE(closing.closing());
    Closing::RunHandlers(handlers);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    // A second close starts afresh, its linger from 1 ms again.
    EXPECT_TRUE(closing.begin({}));
    closing.shutDown();
    EXPECT_EQ(closing.nextLinger().total_milliseconds(), 1);
    EXPECT_TRUE(closing.finish().empty());
}

}  // namespace
