// The hand-over of a request sent from a caller's thread, alone.
#include "Quorvane/RPC/MessageProtocol/DirectSend.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Quorvane::RPC::Expected;
using Quorvane::RPC::MessageProtocol::DirectSend;
using Quorvane::RPC::MessageProtocol::Message;

TEST(DirectSend, OneSendAtATimeAndNoneWhileASendThroughTheLoopIsOnItsWay) {
    DirectSend direct;
    EXPECT_FALSE(direct.claim()) << "allowed before the loop allowed it";
    EXPECT_EQ(direct.reserved(), 1u) << "a refused send goes through the loop";
    EXPECT_FALSE(direct.allow());
    EXPECT_EQ(direct.release(), 0u);
    EXPECT_TRUE(direct.allow());
    EXPECT_TRUE(direct.claim());
    EXPECT_FALSE(direct.claim()) << "a second send before the first was taken over";
    direct.release();
    ASSERT_TRUE(direct.allow());
    direct.reserve();
    EXPECT_FALSE(direct.claim());
    EXPECT_EQ(direct.reserved(), 2u);
    EXPECT_EQ(direct.release(), 1u);
    EXPECT_EQ(direct.release(), 0u);
    EXPECT_EQ(direct.release(), 0u) << "released more often than reserved";
}

TEST(DirectSend, TheRequestGoesToItsOwnReplyOrToTheLoopOnce) {
    std::string got;
    DirectSend::Callback callback = [&](Expected<std::string> reply) { got = reply.get(); };
    DirectSend direct;
    direct.start(7, std::move(callback));
    DirectSend::Callback taken;
    EXPECT_FALSE(direct.takeReply(8, taken)) << "another message's reply";
    ASSERT_TRUE(direct.takeReply(7, taken));
    EXPECT_FALSE(direct.active());
    taken(Expected<std::string>(std::string("seven")));
    EXPECT_EQ(got, "seven");

    // Taken over by the loop, with the rest of its message.
    direct.start(9, [](Expected<std::string>) {});
    direct.keepRest(Message("body"), 5);
    unsigned int adopted = 0;
    std::size_t restFrom = 0;
    const auto adopt = [&](unsigned int id, DirectSend::Callback&&) { adopted = id; };
    const auto requeue = [&](Message&&, std::size_t written) { restFrom = written; };
    EXPECT_TRUE(direct.takeOver(adopt, requeue));
    EXPECT_EQ(adopted, 9u);
    EXPECT_EQ(restFrom, 5u);
    EXPECT_FALSE(direct.takeOver(adopt, requeue));
    EXPECT_FALSE(direct.hasRest());
    EXPECT_FALSE(direct.takeReply(9, taken)) << "a reply read after the loop took the request over";
}

}  // namespace
