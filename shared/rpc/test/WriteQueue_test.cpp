// The connection's write queue and spare buffers alone.
#include "Quorvane/RPC/MessageProtocol/WriteQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>


namespace {

using Quorvane::RPC::MessageProtocol::Message;
using Quorvane::RPC::MessageProtocol::SpareBuffers;
using Quorvane::RPC::MessageProtocol::WriteQueue;

std::string GatheredBytes(const WriteQueue::Gather& gather) {
    std::string out;
    for (const auto& piece : gather) out.append(static_cast<const char*>(piece.data()), piece.size());
    return out;
}

std::string WireBytes(const Message& m) { return std::string(m.data(), m.size()) + std::string(m.tailData(), m.tailSize()); }

// A message of `head` bytes in its buffer followed by `tail` borrowed bytes.
Message BorrowingMessage(std::size_t head, std::size_t tail) {
    const auto bytes = std::make_shared<const std::string>(std::string(tail, 't'));
    return Message(Message::Framed(), Message::framedBuffer() + std::string(head, 'h'),
                   Message::Borrowed{bytes->data(), bytes->size(), bytes});
}

TEST(WriteQueue, OneWriteGathersTheQueueAndSkipsWhatWasWrittenElsewhere) {
    // The rest of a partly written message goes first, from where its writer stopped: inside its
    // buffer, at the end of the buffer, inside its borrowed bytes.
    for (const std::size_t written : {std::size_t(5), std::size_t(12 + 30), std::size_t(12 + 30 + 7)}) {
        SCOPED_TRACE(written);
        WriteQueue queue;
        Message first = BorrowingMessage(30, 20);
        Message second("second");
        Message third = BorrowingMessage(0, 9);
        const std::string expected = WireBytes(first).substr(written) + WireBytes(second) + WireBytes(third);
        queue.push(std::move(second));
        queue.push(std::move(third));
        queue.pushFrontRest(std::move(first), written);
        EXPECT_TRUE(GatheredBytes(queue.nextWrite()) == expected);
        EXPECT_TRUE(queue.writing());
        // Queued during the write: waits for the next one.
        queue.push(Message("later"));
        SpareBuffers spare;
        queue.written(spare);
        EXPECT_FALSE(queue.writing());
        EXPECT_EQ(GatheredBytes(queue.nextWrite()).substr(12), "later");
        queue.written(spare);
        EXPECT_TRUE(queue.empty());
    }
}

TEST(WriteQueue, AWriteTakesAsManyMessagesAsItsPiecesHold) {
    WriteQueue queue;
    std::string all;
    for (int i = 0; i < 40; ++i) {
        Message m = BorrowingMessage(10, 10);
        all += WireBytes(m);
        queue.push(std::move(m));
    }
    SpareBuffers spare;
    std::string sent;
    std::vector<std::size_t> pieces;
    while (!queue.empty()) {
        const WriteQueue::Gather gather = queue.nextWrite();
        pieces.push_back(gather.count);
        sent += GatheredBytes(gather);
        queue.written(spare);
    }
    EXPECT_EQ(pieces, (std::vector<std::size_t>{WriteQueue::MaxGather, 80 - WriteQueue::MaxGather}));
    EXPECT_TRUE(sent == all);
    // clear drops a write in flight and the rest of a partly written message.
    queue.pushFrontRest(Message("rest"), 3);
    queue.nextWrite();
    queue.clear();
    EXPECT_FALSE(queue.writing());
    queue.push(Message("after"));
    EXPECT_EQ(GatheredBytes(queue.nextWrite()).substr(12), "after");
}

TEST(WriteQueue, AWriteThatTookPartLeavesTheRestForTheNext) {
    // A server's session first writes what the socket takes at once: the write in flight may go out
    // in part, ending at any byte (in a header, a body, the borrowed bytes); the next write goes on
    // from there, with what was queued meanwhile, and may itself go out in part.
    const std::size_t first = 12 + 30, second = 12 + 6, third = 12 + 9;
    const std::size_t ends[] = {0, 5, first, first + 1, first + second, first + second + 7, first + second + 12 + 4,
                                first + second + third};
    for (const std::size_t taken : ends) {
        SCOPED_TRACE(taken);
        WriteQueue queue;
        Message one = BorrowingMessage(30, 0), two("second"), three = BorrowingMessage(0, 9);
        const std::string all = WireBytes(one) + WireBytes(two) + WireBytes(three);
        queue.push(std::move(one));
        queue.push(std::move(two));
        queue.push(std::move(three));
        EXPECT_TRUE(GatheredBytes(queue.nextWrite()) == all);
        queue.written(taken);
        EXPECT_FALSE(queue.writing());
        EXPECT_EQ(queue.empty(), taken == all.size());
        Message later("later");
        const std::string rest = all.substr(taken) + WireBytes(later);
        queue.push(std::move(later));
        EXPECT_TRUE(GatheredBytes(queue.nextWrite()) == rest);
        const std::size_t again = 3;  // of the same message when the first write ended inside one
        queue.written(again);
        EXPECT_TRUE(GatheredBytes(queue.nextWrite()) == rest.substr(again));
        queue.written(rest.size() - again);
        EXPECT_TRUE(queue.empty());
    }

    // Messages without borrowed bytes are one piece each: a write takes MaxGather of them.
    WriteQueue queue;
    for (std::size_t i = 0; i < WriteQueue::MaxGather + 6; ++i) queue.push(Message("reply"));
    EXPECT_EQ(queue.nextWrite().count, WriteQueue::MaxGather);
    queue.written(WriteQueue::MaxGather * (12 + 5));
    EXPECT_EQ(queue.nextWrite().count, 6u);
}

TEST(SpareBuffers, KeepsAFewBuffersOfModerateSize) {
    SpareBuffers spare;
    const auto sized = [](std::size_t capacity) {
        std::string s;
        s.reserve(capacity);
        return s;
    };
    spare.keep(sized(SpareBuffers::MinCapacity - 1));
    spare.keep(sized(SpareBuffers::MaxCapacity + 1));
    EXPECT_LT(spare.take().capacity(), SpareBuffers::MinCapacity) << "kept a buffer out of bounds";
    for (std::size_t i = 0; i < SpareBuffers::MaxBuffers + 2; ++i) spare.keep(sized(SpareBuffers::MinCapacity));
    for (std::size_t i = 0; i < SpareBuffers::MaxBuffers; ++i) {
        const std::string taken = spare.take();
        EXPECT_GE(taken.capacity(), SpareBuffers::MinCapacity);
        EXPECT_EQ(taken, std::string(12, '\0'));
    }
    EXPECT_LT(spare.take().capacity(), SpareBuffers::MinCapacity) << "kept more than its number";
}

}  // namespace
