// Transmit streams and their frames against the test server: the order in which their server
// objects go, what is left behind when making one fails, and streams as members of schedule
// groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PublicExceptions.h"
#include "core/ScheduleGroup.h"
#include "frame/Frame.h"
#include "frame/FrameResultHistory.h"
#include "frame/FrameResultSnapshot.h"
#include "frame/FrameTagTx.h"
#include "port/ZephrodynePort.h"
#include "stream/Stream.h"
#include "stream/StreamResultHistory.h"
#include "stream/StreamResultSnapshot.h"
#include "support/TrafficServerTestSupport.h"

namespace {

using namespace ServerTest;
using API::Frame;
using API::Stream;

// A single descriptor carrying two ids, 5 and 6. The flag is off by default; the test of failing
// switch reads turns it on.
ServerOptions TwoInterfaces(bool frameSwitchQueries = false) {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL), RemoteId(6LL)})};
    options.frameSwitchQueries = frameSwitchQueries;
    return options;
}

// The Session base is built before the port member, so api is ready when the port's initialiser
// uses it.
struct StreamSession : Session {
    explicit StreamSession(bool frameSwitchQueries = false)
        : Session(TwoInterfaces(frameSwitchQueries)), port(api->PortCreate("nontrunk-1")) {}
    API::ZephrodynePort* port;
};

// Gives the id as it appears at the end of a recorded request line. Call it while the object still
// exists.
std::string Id(const Quorvane::RPC::AbstractClientObject& object) { return object.getRemoteId().toString(); }

TEST(Stream, RemovalReleasesTheFramesLastFirstBeforeTheStreamAndEachFrameBeforeItsChildren) {
    StreamSession s;
    Stream* stream = s.port->TxStreamAdd();
    Frame* first = stream->FrameAdd();
    Frame* second = stream->FrameAdd();
    Frame* third = stream->FrameAdd();
    // Children of every kind that exists, so that their release is part of the order.
    second->FrameTagTimeGet();
    second->ResultGet();  // makes the frame's history too, for the sampling interval
    stream->ResultGet();
    // Ids are copied as text before the removal, since the objects must not be touched after it.
    const std::string ids[] = {Id(*stream), Id(*first), Id(*second), Id(*third)};

    s.server.clearRequests();
    s.port->TxStreamRemove(*stream);
    // The stream's Destroy is the last line expected, so once it has arrived the whole list can be
    // compared.
    ASSERT_TRUE(s.server.received("Stream.Destroy " + ids[0]));
    // An exact match: frames go third, second, first, then the stream. A separate request for the
    // time tag, a result or a history would fail it.
    EXPECT_EQ(s.server.requests(), (std::vector<std::string>{"Frame.Destroy " + ids[3], "Frame.Destroy " + ids[2],
                                                             "Frame.Destroy " + ids[1], "Stream.Destroy " + ids[0]}));
    EXPECT_TRUE(s.port->TxStreamGet().empty());
}

TEST(Stream, ThePortReleasesItsStreamsLastFirstBeforeItGoes) {
    StreamSession s;
    Stream* a = s.port->TxStreamAdd();
    Stream* b = s.port->TxStreamAdd();
    const std::string frame = Id(*b->FrameAdd());
    // Built before PortDestroy, while the ids can still be read. Stream b was made last, so its
    // frame and then b itself precede a, and the port closes the list.
    const std::vector<std::string> expected = {"Frame.Destroy " + frame, "Stream.Destroy " + Id(*b),
                                               "Stream.Destroy " + Id(*a), "Port.Destroy " + Id(*s.port)};
    s.server.clearRequests();
    s.api->PortDestroy(*s.port);
    ASSERT_TRUE(s.server.received(expected.back()));
    EXPECT_EQ(s.server.requests(), expected);
}

TEST(Stream, FailuresWhileMakingLeaveNothingBehind) {
    // With the flag on, making a frame also sends four switch queries, which gives the test a
    // point of failure after Frame.Create.
    StreamSession s(true);
    s.server.failCommand("Stream.Create");
    EXPECT_THROW(s.port->TxStreamAdd(), API::ConfigError);
    EXPECT_TRUE(s.port->TxStreamGet().empty());
    s.server.healCommand("Stream.Create");

    Stream* stream = s.port->TxStreamAdd();
    // A frame whose switches cannot be read is removed from the server again, and not listed.
    s.server.failCommand("Frame.GetL4AutoChecksumEnabled");
    s.server.clearRequests();
    EXPECT_THROW(stream->FrameAdd(), API::ConfigError);
    EXPECT_TRUE(stream->FrameGet().empty());
    const std::vector<std::string> sent = s.server.requests();  // the one-way Destroy may be on its way
    // Guards the indexing below. Create and three queries make four lines, the third query being
    // the one that fails; a fifth, the Destroy, may or may not be there yet.
    ASSERT_GE(sent.size(), 4u);
    // FrameAdd threw, so there is no frame to ask for its id. It is taken from the first query
    // instead, as the text after the last space: a line ending in " 12" gives "12".
    const std::string created = sent[1].substr(sent[1].rfind(' ') + 1);
    EXPECT_EQ(sent[3], "Frame.GetL4AutoChecksumEnabled " + created);
    EXPECT_TRUE(s.server.received("Frame.Destroy " + created));

    // Without the failure, the server's switches are read once, in their order, and kept.
    s.server.healCommand("Frame.GetL4AutoChecksumEnabled");
    s.server.clearRequests();
    Frame* frame = stream->FrameAdd();
    const std::string id = Id(*frame);
    // Compared whole, so a repeated or reordered query fails. The same stream is used as for the
    // failed attempt, which shows that it can still take frames.
    EXPECT_EQ(s.server.requests(),
              (std::vector<std::string>{"Frame.Create " + Id(*stream), "Frame.GetL3AutoChecksumEnabled " + id,
                                        "Frame.GetL3AutoLengthEnabled " + id, "Frame.GetL4AutoChecksumEnabled " + id,
                                        "Frame.GetL4AutoLengthEnabled " + id}));
    EXPECT_TRUE(frame->L3AutoChecksumGet() && frame->L3AutoLengthGet() && frame->L4AutoChecksumGet() &&
                frame->L4AutoLengthGet());
}

TEST(Stream, GroupsSendStreamIdsFirstPerServerAndForgetARemovedStream) {
    StreamSession s;
    API::ScheduleGroup* group = s.root->ScheduleGroupCreate();
    Stream* kept = s.port->TxStreamAdd();
    Stream* removed = s.port->TxStreamAdd();
    ScheduleOwner owner(*s.port, s.api->getClient(), 900);
    TestSchedule* schedule = TestSchedule::Create(owner);
    // Added before the streams on purpose: Prepare must still send its id after theirs.
    group->MembersAdd(*schedule);
    group->MembersAdd(*kept);
    group->MembersAdd(*removed);
    group->MembersAdd(*kept);  // once
    // Two, for the streams alone: the second adding of kept changes nothing, and the schedule is
    // not counted here although Prepare sends its id.
    EXPECT_EQ(group->MembersLengthGet(), 2);

    group->Prepare();
    // Added as schedule, kept, removed, kept; sent as kept, removed, schedule. The streams keep
    // their own order.
    EXPECT_TRUE(s.server.received("ScheduleGroup.Prepare " + Id(*kept) + "," + Id(*removed) + "," + Id(*schedule)));

    // Nobody calls MembersRemove for this stream; removing it from the port must be enough to take
    // it out of the group.
    s.port->TxStreamRemove(*removed);
    EXPECT_EQ(group->MembersGet(), std::vector<API::AbstractObject*>{kept});
    group->MembersRemove(*kept);
    group->Prepare();
    // With both streams gone, the request carries the schedule's id alone.
    EXPECT_TRUE(s.server.received("ScheduleGroup.Prepare " + Id(*schedule)));
    // The group comes from the root, while the schedule's owner is a local that ends with this
    // test, so the group is emptied first.
    group->MembersClear();
}

}  // namespace
