// The connection's reply table alone: which callback a reply goes to, the ids still awaited, and
// the order in which a lost connection tells the waiting callbacks.
#include "Quorvane/RPC/MessageProtocol/ReplyTable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Quorvane::RPC::Expected;
using Quorvane::RPC::MessageProtocol::Message;
using Quorvane::RPC::MessageProtocol::ReplyTable;
using Quorvane::RPC::MessageProtocol::SetNextMessageId;

Message MessageWithId(unsigned int id) {
    SetNextMessageId(id);
    return Message("request");
}

TEST(ReplyTable, ALostConnectionTellsOneShotCallbacksInIdOrderAndSparesPersistentOnes) {
    // Registered out of order and across the wrap of the counter; two callbacks raise.
    ReplyTable table;
    std::vector<std::string> told;
    const auto recorder = [&](const std::string& name) {
        return [&told, name](Expected<std::string> reply) {
            try {
                reply.get();
                told.push_back(name + ": a reply");
            } catch (const std::runtime_error& e) {
                told.push_back(name + ": " + e.what());
            }
        };
    };
    for (const unsigned int id : {1u, 0xFFFFFFFFu, 0u}) {
        Message m = MessageWithId(id);
        table.add(m, recorder(std::to_string(id)), false);
    }
    Message raises = MessageWithId(7);
    table.add(raises, [&](Expected<std::string>) { told.push_back("7"); throw std::logic_error("refused"); }, false);
    Message raisesAnything = MessageWithId(8);
    table.add(raisesAnything, [&](Expected<std::string>) { told.push_back("8"); throw 8; }, false);
    Message watch = MessageWithId(5);
    table.add(watch, recorder("persistent"), true);

    ReplyTable::Pending taken = table.takeAllOneShot();
    EXPECT_FALSE(table.awaitsOneShot());
    for (const unsigned int id : {0u, 1u, 7u, 8u, 0xFFFFFFFFu}) EXPECT_FALSE(table.mayAwait(id)) << id;
    EXPECT_TRUE(table.mayAwait(5));
    ReplyTable::Fail(taken, [] { return std::make_exception_ptr(std::runtime_error("lost")); }, nullptr);
    EXPECT_EQ(told, (std::vector<std::string>{"0: lost", "1: lost", "7", "8", "4294967295: lost"}));

    ReplyTable::Callback kept;
    ASSERT_TRUE(table.findPersistent(5, kept));
    kept(Expected<std::string>(std::string("late")));
    EXPECT_EQ(told.back(), "persistent: a reply");
}

TEST(ReplyTable, AnIdStillAwaitedGoesToNoOtherRequest) {
    ReplyTable table;
    Message first = MessageWithId(40);
    Message watch = MessageWithId(41);
    EXPECT_EQ(table.add(first, [](Expected<std::string>) {}, false), 40u);
    EXPECT_EQ(table.add(watch, [](Expected<std::string>) {}, true), 41u);
    // The counter comes round to 40 again: the new request skips both ids still awaited.
    Message again = MessageWithId(40);
    EXPECT_EQ(table.add(again, [](Expected<std::string>) {}, false), 42u);
    EXPECT_EQ(again.id(), 42u);

    // A reply takes a one-shot callback once; a persistent one stays until it is removed.
    ReplyTable::Callback callback;
    EXPECT_TRUE(table.takeOneShot(40, callback));
    EXPECT_FALSE(table.takeOneShot(40, callback));
    EXPECT_FALSE(table.takeOneShot(41, callback));
    EXPECT_TRUE(table.findPersistent(41, callback));
    EXPECT_TRUE(table.findPersistent(41, callback));
    table.removePersistent(41);
    EXPECT_FALSE(table.findPersistent(41, callback));
    Message reused = MessageWithId(40);
    EXPECT_EQ(table.add(reused, [](Expected<std::string>) {}, false), 40u);
}

TEST(ReplyTable, AwaitedIdsAreCountedBySlotUntilAnswered) {
    // mayAwait answers for the slot of an id: another id of the same slot answers true as well,
    // and each way out of the table (a reply, forget, a failure, a removal) counts the id off once.
    constexpr unsigned int slots = ReplyTable::AwaitedIdSlots;
    ReplyTable table;
    Message a = MessageWithId(3);
    Message b = MessageWithId(3 + slots);
    table.add(a, [](Expected<std::string>) {}, false);
    table.add(b, [](Expected<std::string>) {}, false);
    EXPECT_TRUE(table.mayAwait(3 + 2 * slots));
    ReplyTable::Callback callback;
    table.takeOneShot(3, callback);
    EXPECT_TRUE(table.mayAwait(3));
    table.forget(3 + slots);
    table.forget(3 + slots);
    EXPECT_FALSE(table.mayAwait(3));
    // A request sent from a caller's thread is counted before the table adopts its callback.
    table.awaitId(9);
    table.adopt(9, [](Expected<std::string>) {});
    EXPECT_TRUE(table.awaitsOneShot());
    ReplyTable::Pending taken = table.takeAllOneShot();
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_FALSE(table.mayAwait(9));
}

}  // namespace
