// Schedules of an owner and schedule groups: the timed actions on the server, membership and
// status, the fan-out per server, and what happens when members or groups go.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ChildObjects.h"
#include "core/InvalidEnumException.h"
#include "support/ObjectTestSupport.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "core/ScheduleGroup.h"
#include "support/TrafficServerTestSupport.h"
#include "session/ZephrodyneInterface.h"
#include "port/ZephrodynePort.h"

namespace {

using namespace ServerTest;
using API::ScheduleGroup;
using API::ScheduleGroupMemberKind;
using API::ScheduleGroupStatus;

ServerOptions OneInterface() {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(1LL)})};
    return options;
}

// A server with one port, and owners, schedules and group members on that port. Members are
// released before the server.
struct PortSession {
    // session is declared before port and so is built first, which lets the port be created
    // through it here.
    PortSession() : session(OneInterface()), port(session.api->PortCreate("nontrunk-1")) {}

    // The container owns the new object and the caller gets a borrowed pointer. The test picks the
    // id itself, so it can predict the request lines.
    ScheduleOwner* owner(long long id) { return owners.Add(new ScheduleOwner(*port, session.api->getClient(), id)); }
    GroupMember* member(long long id) {
        return members.Add(new GroupMember(port, "m" + std::to_string(id), &session.api->getClient(), id));
    }

    // Members are destroyed in reverse order of declaration: owners, then members, then the
    // session with its server. Moving session down would leave the others to be torn down without
    // it.
    Session session;
    API::ZephrodynePort* port;
    API::ChildObjects<GroupMember> members;
    API::ChildObjects<ScheduleOwner> owners;
};

TEST(Schedule, ForwardsItsCommandsAndKeepsTheAcceptedWait) {
    PortSession s;
    ScheduleOwner* owner = s.owner(700);
    TestSchedule* schedule = TestSchedule::Create(*owner);
    const std::string id = schedule->getRemoteId().toString();
    EXPECT_EQ(schedule->GetMetaDataName(), "TestSchedule");
    EXPECT_EQ(schedule->ParentGet(), owner);
    EXPECT_EQ(&schedule->GetSchedulableObject(), owner);
    EXPECT_EQ(schedule->ServerGet(), s.session.api);
    EXPECT_EQ(owner->ServerGet(), s.session.api);
    EXPECT_EQ(schedule->InitialTimeToWaitGet(), 0);

    // Drops the lines of the set-up, so that the list compared at the end holds only what follows.
    s.session.server.clearRequests();
    schedule->InitialTimeToWaitSet(5000000000LL);
    // The test server refuses this value. The request is still sent, as the list below shows, and
    // the exception arrives before the cached wait is replaced.
    EXPECT_THROW(schedule->InitialTimeToWaitSet(13), API::PrivateExceptions::InvalidConfig);
    EXPECT_EQ(schedule->InitialTimeToWaitGet(), 5000000000LL) << "a rejected wait keeps the previous one";
    // A negative wait goes out unchanged and is accepted, so the client does no range check of its
    // own.
    schedule->InitialTimeToWaitSet(-2);
    schedule->InitialTimeToWaitSet(1500000);
    EXPECT_EQ(schedule->InitialTimeToWaitGet(), 1500000);
    schedule->Prepare();
    schedule->Start();
    schedule->Stop();
    // The full comparison also shows that reading the wait sends nothing: there are four set
    // requests, the refused one included, and then one line for each command.
    EXPECT_EQ(s.session.server.requests(),
              (std::vector<std::string>{"Schedule.SetInitialTimeToWait " + id + " 5000000000",
                                        "Schedule.SetInitialTimeToWait " + id + " 13",
                                        "Schedule.SetInitialTimeToWait " + id + " -2",
                                        "Schedule.SetInitialTimeToWait " + id + " 1500000", "Schedule.Prepare " + id,
                                        "Schedule.Start " + id, "Schedule.Stop " + id}));
    // The wait is held in nanoseconds and scaled for display: 1500000 ns appears as 1.50ms.
    EXPECT_NE(owner->DescriptionGet().find("InitialTimeToWait: 1.50ms"), std::string::npos);
}

TEST(SchedulableObject, StartsInOrderStopsAtTheFirstErrorAndRemovesOnlyItsOwn) {
    PortSession s;
    ScheduleOwner* owner = s.owner(700);
    ScheduleOwner* other = s.owner(800);
    EXPECT_TRUE(owner->ScheduleGet().empty());
    s.session.server.clearRequests();
    owner->ScheduleStart();
    EXPECT_TRUE(s.session.server.requests().empty());

    TestSchedule* a = TestSchedule::Create(*owner);
    TestSchedule* b = TestSchedule::Create(*owner);
    TestSchedule* c = TestSchedule::Create(*owner);
    TestSchedule* foreign = TestSchedule::Create(*other);
    EXPECT_EQ(owner->ScheduleGet(), (std::vector<API::Schedule*>{a, b, c}));

    // The server will fail the second of three schedules. The expected lines hold a and b only: c
    // is never tried, and a, already started, gets no Stop.
    s.session.server.failScheduleId = b->getRemoteId();
    s.session.server.clearRequests();
    EXPECT_THROW(owner->ScheduleStart(), API::InProgressError);
    EXPECT_EQ(s.session.server.requests(), (std::vector<std::string>{"Schedule.Start " + a->getRemoteId().toString(),
                                                                       "Schedule.Start " + b->getRemoteId().toString()}));

    // A schedule of another owner is ignored without an error, and both lists keep their sizes of
    // 3 and 1.
    owner->ScheduleRemove(*foreign);
    EXPECT_EQ(owner->ScheduleGet().size(), 3u);
    EXPECT_EQ(other->ScheduleGet().size(), 1u);

    // The id is copied first because b points at a deleted object after the removal.
    const std::string bId = b->getRemoteId().toString();
    owner->ScheduleRemove(*b);
    EXPECT_EQ(owner->ScheduleGet(), (std::vector<API::Schedule*>{a, c}));
    EXPECT_TRUE(s.session.server.received("Schedule.Destroy " + bId));

    // The owner's tear-down releases the last added first.
    const std::string aId = a->getRemoteId().toString();
    const std::string cId = c->getRemoteId().toString();
    s.session.server.clearRequests();
    s.owners.Remove(*owner);
    // The Destroy of a is the last one sent, so once it is there the list compared next is
    // complete.
    EXPECT_TRUE(s.session.server.received("Schedule.Destroy " + aId));
    EXPECT_EQ(s.session.server.requests(), (std::vector<std::string>{"Schedule.Destroy " + cId, "Schedule.Destroy " + aId}));
}

TEST(Schedule, AnOwnerWithoutServerCannotHoldOneAndTheServerObjectIsDestroyed) {
    Session session;
    TreeTest::Journal journal;
    // A node without a parent has no server above it, so a search up the tree from the owner finds
    // none.
    TreeTest::Node detached(nullptr, "detached", journal);
    ScheduleOwner owner(detached, session.api->getClient(), 900);
    // The server object exists before the constructor runs. When that constructor throws, the id
    // must still be given back, which the received Destroy proves.
    const RemoteId id = owner.send<Comm::Test::CreateSchedule>();
    try {
        TestSchedule schedule(owner, id);
        ADD_FAILURE() << "built";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "There is no server");
    }
    EXPECT_TRUE(session.server.received("Schedule.Destroy " + id.toString()));
    EXPECT_TRUE(detached.GetMetaDataChildren().size() == 1u);  // only the owner
    // A construction that failed half way must not leave its entry among the owner's children,
    // where it would be a pointer to a dead object.
    EXPECT_TRUE(owner.GetMetaDataChildren().empty());
}

TEST(Root, StartsAndStopsSchedulesPerServer) {
    PortSession one, two;
    TestSchedule* a = TestSchedule::Create(*one.owner(1));
    TestSchedule* b = TestSchedule::Create(*two.owner(2));
    TestSchedule* c = TestSchedule::Create(*one.owner(3));
    one.session.server.clearRequests();
    two.session.server.clearRequests();
    // The schedules are split by server and keep the given order within each: from c, b, a the
    // first server gets c then a, and the second gets b. One root reaches both servers.
    one.session.root->SchedulesStart({c, b, a});
    EXPECT_EQ(one.session.server.requests(), (std::vector<std::string>{"Schedule.Start " + c->getRemoteId().toString(),
                                                                         "Schedule.Start " + a->getRemoteId().toString()}));
    EXPECT_EQ(two.session.server.requests(), (std::vector<std::string>{"Schedule.Start " + b->getRemoteId().toString()}));
    one.session.root->SchedulesStop({});
    EXPECT_EQ(one.session.server.count("Schedule.Stop"), 0u);
    // A null entry is refused with an error, not skipped, even when a valid schedule stands before
    // it.
    EXPECT_THROW(one.session.root->SchedulesStop({a, nullptr}), API::ConfigError);
}

TEST(ScheduleGroup, StatusGuardsStartAndStop) {
    API::Zephrodyne* root = API::Zephrodyne::InstanceGet();
    // The root owns the group, so the test does not delete it, and it outlives the session
    // declared further down.
    ScheduleGroup* group = root->ScheduleGroupCreate();
    EXPECT_EQ(root->ScheduleGroupGet().back(), group);
    EXPECT_EQ(group->ParentGet(), root);
    EXPECT_EQ(group->StatusGet(), ScheduleGroupStatus::Configuration);
    EXPECT_EQ(group->MembersLengthGet(), 0);
    EXPECT_THROW(group->Start(), API::PrivateExceptions::ScheduleNotPrepared);
    EXPECT_THROW(group->Stop(), API::ConfigError);

    PortSession s;
    GroupMember* m = s.member(41);
    s.session.server.clearRequests();
    // Status after each step; an empty string expects ScheduleNotPrepared.
    const struct {
        // The rows run in order on one group, each starting from the status the last one left.
        // Start needs Prepared and Stop needs Started. Adding falls back to Configuration, even
        // for an object that is already a member, and is refused while started. Removing keeps
        // Prepared. After Stop the group has to be prepared again.
        std::function<void()> step;
        ScheduleGroupStatus after;
        // True when the step has to throw ScheduleNotPrepared; `after` then holds the status that
        // must remain.
        bool refused;
    } steps[] = {
        {[&] { group->Prepare(); }, ScheduleGroupStatus::Prepared, false},
        {[&] { group->MembersAdd(*m, ScheduleGroupMemberKind::Stream); }, ScheduleGroupStatus::Configuration, false},
        {[&] { group->Start(); }, ScheduleGroupStatus::Configuration, true},
        {[&] { group->Prepare(); }, ScheduleGroupStatus::Prepared, false},
        {[&] { group->MembersAdd(*m, ScheduleGroupMemberKind::Stream); }, ScheduleGroupStatus::Configuration, false},
        {[&] { group->Prepare(); }, ScheduleGroupStatus::Prepared, false},
        {[&] { group->Stop(); }, ScheduleGroupStatus::Prepared, true},
        {[&] { group->Start(); }, ScheduleGroupStatus::Started, false},
        {[&] { group->MembersAdd(*m, ScheduleGroupMemberKind::HTTPClient); }, ScheduleGroupStatus::Started, true},
        {[&] { group->Start(); }, ScheduleGroupStatus::Started, true},
        {[&] { group->Stop(); }, ScheduleGroupStatus::Stopped, false},
        {[&] { group->Start(); }, ScheduleGroupStatus::Stopped, true},
        {[&] { group->Prepare(); }, ScheduleGroupStatus::Prepared, false},
        {[&] { group->MembersRemove(static_cast<API::GroupSchedulableObject&>(*m)); }, ScheduleGroupStatus::Prepared, false},
        {[&] { group->Start(); }, ScheduleGroupStatus::Started, false},
    };
    int index = 0;
    for (const auto& step : steps) {
        // Adds the row number, counted from 0, to a failure message, since the rows share the same
        // checks.
        SCOPED_TRACE(index++);
        if (step.refused) {
            EXPECT_THROW(step.step(), API::PrivateExceptions::ScheduleNotPrepared);
        } else {
            step.step();
        }
        EXPECT_EQ(group->StatusGet(), step.after);
    }
    // Only steps that pass and find a member reach the server. The first Prepare ran on an empty
    // group, and the last Start came after the only member was removed, so neither has a line
    // here.
    EXPECT_EQ(s.session.server.requests(),
              (std::vector<std::string>{"ScheduleGroup.Prepare 41", "ScheduleGroup.Prepare 41", "ScheduleGroup.Start 41",
                                        "ScheduleGroup.Stop 41", "ScheduleGroup.Prepare 41"}));
    EXPECT_NE(group->DescriptionGet().find("Status: started"), std::string::npos);
}

TEST(ScheduleGroup, SendsOneRequestPerServerWithStreamsThenHttpClientsThenSchedules) {
    PortSession one, two;
    ScheduleGroup* group = one.session.root->ScheduleGroupCreate();
    TestSchedule* schedule = TestSchedule::Create(*one.owner(700));
    GroupMember* http = one.member(31);
    GroupMember* stream = one.member(32);
    GroupMember* stream2 = one.member(33);
    GroupMember* remote = two.member(51);
    // Schedules are added without a kind. They take part in the requests but do not appear in
    // MembersGet or in its length.
    group->MembersAdd(*schedule);
    group->MembersAdd(*http, ScheduleGroupMemberKind::HTTPClient);
    group->MembersAdd(*stream, ScheduleGroupMemberKind::Stream);
    group->MembersAdd(*stream2, ScheduleGroupMemberKind::Stream);
    group->MembersAdd(*stream, ScheduleGroupMemberKind::Stream);  // once only
    group->MembersAdd(*remote, ScheduleGroupMemberKind::HTTPClient);

    // HTTP clients come first, then streams, each in the order they were added. The requests use
    // another order, with streams in front, as the Prepare line below shows.
    EXPECT_EQ(group->MembersGet(), (std::vector<API::AbstractObject*>{http, remote, stream, stream2}));
    EXPECT_EQ(group->MembersLengthGet(), 4);
    EXPECT_NE(group->DescriptionGet().find("Number of members: 4"), std::string::npos);

    one.session.server.clearRequests();
    group->Prepare();
    // One request carries all the ids of this server: streams 32 and 33, HTTP client 31, then the
    // schedule. Member 51 lives on the other server and gets its own request there.
    EXPECT_EQ(one.session.server.requests(),
              (std::vector<std::string>{"ScheduleGroup.Prepare 32,33,31," + schedule->getRemoteId().toString()}));
    EXPECT_EQ(two.session.server.count("ScheduleGroup.Prepare 51"), 1u);

    // The same member in a second group.
    ScheduleGroup* other = one.session.root->ScheduleGroupCreate();
    other->MembersAdd(*stream, ScheduleGroupMemberKind::Stream);
    other->Prepare();
    EXPECT_EQ(one.session.server.requests().back(), "ScheduleGroup.Prepare 32");

    // A failing server: the servers before it have had their request, none after it, and the
    // status stays.
    group->Start();
    two.session.server.failGroups = true;
    one.session.server.clearRequests();
    EXPECT_THROW(group->Stop(), API::ConfigError);
    EXPECT_EQ(group->StatusGet(), ScheduleGroupStatus::Started);
    // The servers are visited in the order of their addresses, which can change from run to run.
    // If the first server has the lower address it has already had its Stop when the second fails,
    // giving 1; otherwise the failure comes first, giving 0.
    const bool oneFirst = std::less<API::ZephrodyneServer*>()(one.session.api, two.session.api);
    EXPECT_EQ(one.session.server.count("ScheduleGroup.Stop"), oneFirst ? 1u : 0u);
}

TEST(ScheduleGroup, MembersThatAreDestroyedLeaveEveryGroup) {
    PortSession s;
    ScheduleGroup* g = s.session.root->ScheduleGroupCreate();
    ScheduleGroup* h = s.session.root->ScheduleGroupCreate();
    ScheduleOwner* owner = s.owner(700);
    TestSchedule* schedule = TestSchedule::Create(*owner);
    GroupMember* stream = s.member(32);
    GroupMember* http = s.member(31);
    for (ScheduleGroup* group : {g, h}) {
        group->MembersAdd(*schedule);
        group->MembersAdd(*stream, ScheduleGroupMemberKind::Stream);
        group->MembersAdd(*http, ScheduleGroupMemberKind::HTTPClient);
    }
    const std::string scheduleId = schedule->getRemoteId().toString();
    // The two removals cover both routes: a schedule taken off its owner and a member released by
    // its container. Neither tells the groups explicitly, so the dying objects have to leave by
    // themselves.
    owner->ScheduleRemove(*schedule);
    s.members.Remove(*stream);
    EXPECT_EQ(g->MembersGet(), std::vector<API::AbstractObject*>{http});
    EXPECT_TRUE(s.session.server.received("Schedule.Destroy " + scheduleId));
    s.session.server.clearRequests();
    g->Prepare();
    h->Prepare();
    // Each group sends only the surviving id 31. A stale entry would show here as an extra id or
    // be a read of a dead object.
    EXPECT_EQ(s.session.server.requests(), (std::vector<std::string>{"ScheduleGroup.Prepare 31", "ScheduleGroup.Prepare 31"}));
    s.members.Remove(*http);
    // Clearing a group whose last member has just died has to work on an empty list.
    g->MembersClear();
    EXPECT_EQ(h->MembersLengthGet(), 0);
}

TEST(ScheduleGroup, LinksAreSetApartFromMembershipAndClearedOnLeaving) {
    PortSession s;
    ScheduleGroup* g = s.session.root->ScheduleGroupCreate();
    ScheduleGroup* h = s.session.root->ScheduleGroupCreate();
    GroupMember* m = s.member(31);
    GroupMember* stranger = s.member(32);

    g->MembersAdd(*m, ScheduleGroupMemberKind::Stream);
    EXPECT_EQ(m->ScheduleGroupGet(), nullptr) << "adding does not link";
    m->SetScheduleGroup(*g);
    // Linking again to the same group changes nothing; in particular it must not take the object
    // out of the group, as moving to another one does below.
    m->SetScheduleGroup(*g);
    EXPECT_EQ(g->MembersLengthGet(), 1);
    // Moving the link to h takes the object out of g and does not add it to h.
    m->SetScheduleGroup(*h);
    EXPECT_EQ(m->ScheduleGroupGet(), h);
    EXPECT_EQ(g->MembersLengthGet(), 0);
    EXPECT_EQ(h->MembersLengthGet(), 0);

    h->MembersAdd(*m, ScheduleGroupMemberKind::Stream);
    h->MembersRemove(*stranger);  // no member: nothing
    EXPECT_EQ(h->MembersLengthGet(), 1);
    // Clearing ends the link as well as the membership. The link to h was set before the object
    // was added, so the order of the two does not matter.
    h->MembersClear();
    EXPECT_EQ(m->ScheduleGroupGet(), nullptr);
    EXPECT_EQ(h->MembersLengthGet(), 0);
}

TEST(ScheduleGroup, StatusTexts) {
    EXPECT_EQ(API::ConvertScheduleGroupStatusToString(ScheduleGroupStatus::Configuration), "configure");
    EXPECT_EQ(API::ConvertScheduleGroupStatusToString(ScheduleGroupStatus::Stopped), "stopped");
    EXPECT_EQ(API::ConvertScheduleGroupStatusToString(ScheduleGroupStatus::Error), "error");
    // The cast makes a value that has no text. It must raise an error and not return some default
    // string.
    EXPECT_THROW(API::ConvertScheduleGroupStatusToString(static_cast<ScheduleGroupStatus>(5)),
                 API::InvalidEnumException<ScheduleGroupStatus>);
}

// The root's tear-down: servers (with every group member below them) first, the groups last;
// a group reaches no dead member, and a torn-down group leaves no link behind.
TEST(ScheduleGroupLife, TheRootsTearDownReachesNoDeadMemberAndLeavesNoStaleLink) {
    // The check destroys the single root, which other tests in this process still use, so it runs
    // in a child process. The threadsafe style starts the test binary afresh for that child, which
    // avoids forking while other threads run. Exit code 0 means that the group died and that the
    // outsider, linked but never a member, lost its link.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool held = true;
            {
                TrafficServer server(OneInterface());
                API::Zephrodyne* root = API::Zephrodyne::InstanceGet();
                API::ZephrodyneServer* api = root->ServerAdd("127.0.0.1", server.port(), FiveSeconds);
                API::ZephrodynePort* port = api->PortCreate("nontrunk-1");
                ScheduleGroup* group = root->ScheduleGroupCreate();
                auto owner = std::make_unique<API::ChildObject<ScheduleOwner>>(new ScheduleOwner(*port, api->getClient(), 7));
                TestSchedule* schedule = TestSchedule::Create(**owner);
                group->MembersAdd(*schedule);
                schedule->SetScheduleGroup(*group);
                owner.reset();  // the member dies before the groups do
                GroupMember outsider(nullptr, "outsider", &api->getClient(), 99);
                outsider.SetScheduleGroup(*group);
                proxy::Proxy<ScheduleGroup> groupRef(group);
                API::Zephrodyne::DestroyInstance();
                held &= !groupRef && outsider.ScheduleGroupGet() == nullptr;
            }
            std::exit(held ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

namespace {

// A schedule that someone other than its owner holds (as a script holds the multicast ones).
std::unique_ptr<TestSchedule> Unowned(ScheduleOwner& owner) {
    // Built directly, without TestSchedule::Create, so the schedule exists on the server but is
    // not in the owner's list. The caller owns it and may keep it longer than the owner lives.
    return std::make_unique<TestSchedule>(owner, owner.send<Comm::Test::CreateSchedule>());
}

// Turns the outcome into a text that can be compared. Only NullPointerException is caught; another
// exception passes on to the test. The fallback text keeps a call that raised nothing from looking
// like the expected result.
std::string DetachedInfo(const std::function<void()>& call) {
    try {
        call();
    } catch (const API::PrivateExceptions::NullPointerException& e) {
        return e.GetAdditionalInfo();
    }
    return "(nothing raised)";
}

// Checks the state a schedule is left in once its owner is gone: parent and group link are null,
// while the wait is still answered from the cached copy. `wait` is the last value accepted before
// the owner went.
void ExpectDetached(TestSchedule& schedule, long long wait) {
    EXPECT_TRUE(schedule.isDetached());
    EXPECT_EQ(schedule.ParentGet(), nullptr);
    EXPECT_EQ(schedule.ScheduleGroupGet(), nullptr);
    EXPECT_EQ(schedule.InitialTimeToWaitGet(), wait) << "the cached value stays";
    // These calls all need the owner. They must raise an error that names it, and not follow a
    // pointer to the dead object.
    for (const std::function<void()>& call : std::vector<std::function<void()>>{
             [&] { schedule.InitialTimeToWaitSet(1); }, [&] { schedule.Prepare(); }, [&] { schedule.Start(); },
             [&] { schedule.Stop(); }, [&] { schedule.GetSchedulableObject(); }, [&] { schedule.ServerGet(); },
             [&] { schedule.groupServerGet(); }})
        EXPECT_EQ(DetachedInfo(call), "ScheduleOwner");
}

}  // namespace

TEST(ScheduleDetach, AnOwnersTearDownDetachesTheSchedulesOthersHold) {
    PortSession s;
    ScheduleOwner* owner = s.owner(700);
    TestSchedule* owned = TestSchedule::Create(*owner);
    std::unique_ptr<TestSchedule> held = Unowned(*owner);
    // Sets a value other than the default of 0, so the later check can tell a kept wait from a
    // reset one.
    held->InitialTimeToWaitSet(42);
    ScheduleGroup* group = s.session.root->ScheduleGroupCreate();
    group->MembersAdd(*held);
    // Membership and link are separate, so both are set up here to show that detaching undoes
    // both.
    held->SetScheduleGroup(*group);
    EXPECT_EQ(owner->ScheduleGet(), (std::vector<API::Schedule*>{owned})) << "the held schedule is not in the list";

    const std::string ownedId = owned->getRemoteId().toString();
    s.session.server.clearRequests();
    s.owners.Remove(*owner);
    EXPECT_TRUE(s.session.server.received("Schedule.Destroy " + ownedId));
    ExpectDetached(*held, 42);
    group->Prepare();  // the group no longer holds it
    // An empty group sends no request, so a count of 0 proves that the detached schedule has left
    // it.
    EXPECT_EQ(s.session.server.count("ScheduleGroup.Prepare"), 0u);

    s.session.server.clearRequests();
    // release() gives up the pointer without deleting it, so handle becomes the one owner and the
    // schedule is deleted once.
    API::ChildObject<TestSchedule> handle(held.release());
    handle.reset();  // finalized and deleted: nothing sent, nothing of the owner reached
    EXPECT_EQ(s.session.server.requests(), std::vector<std::string>());
}

TEST(ScheduleDetach, RemovingTheServerDetachesAndTheScheduleIsDeletedSafely) {
    // Held by pointer so that the test can destroy the whole session while the schedules are still
    // alive.
    auto s = std::make_unique<PortSession>();
    ScheduleOwner* owner = s->owner(700);
    std::unique_ptr<TestSchedule> held = Unowned(*owner);
    // An owner destroyed without its Finalize (a failed tear-down) detaches as well.
    std::unique_ptr<TestSchedule> second;
    {
        ScheduleOwner lone(*s->port, s->session.api->getClient(), 800);
        // second is declared outside the block, so it outlives lone, whose destructor runs at the
        // closing brace.
        second = Unowned(lone);
    }
    // No wait was ever set on this schedule, so the cached value is still the initial 0.
    ExpectDetached(*second, 0);
    s.reset();  // the server, its connection and the owner go
    ExpectDetached(*held, 0);
    // The order matters: both schedules are deleted after their connection has gone, so their
    // destructors must not try to send anything or reach the owner.
    held.reset();
    second.reset();
}
