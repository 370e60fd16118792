// Protocols list and destroy their own sessions; sessions make their own schedule classes only,
// what they make belongs to the caller and runs by its own id.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/Exception.h"
#include "core/PrivateExceptions.h"
#include "multicast/IGMPJoinLeaveSession.h"
#include "multicast/IGMPProtocol.h"
#include "multicast/IGMPSchedules.h"
#include "multicast/IGMPv3MemberSession.h"
#include "multicast/MLDProtocol.h"
#include "multicast/MLDv1MulticastListenerSession.h"
#include "multicast/MLDSchedules.h"
#include "multicast/MLDv2MulticastListenerSession.h"
#include "port/IPv4Configuration.h"
#include "port/IPv6Configuration.h"
#include "port/ZephrodynePort.h"
#include "support/TrafficServerTestSupport.h"

namespace {

using namespace ServerTest;
namespace IGMP = Comm::IGMP;
namespace MLD = Comm::MLD;

// What the multicast commands of the server below received, as "Name id" lines.
struct Received {
    // Taken by both add and take, so a command handler may record a line while the test body is
    // collecting, even from another thread.
    std::mutex mutex;
    std::vector<std::string> lines;
    void add(const std::string& name, const RemoteId& id) {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(name + " " + id.toString());
    }
    // Swaps the lines out under the lock, so each call returns what arrived since the previous one
    // and leaves the list empty. Tests also call it without using the result, to drop what earlier
    // steps recorded.
    std::vector<std::string> take() {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
};

// A server that creates every multicast object it is asked for.
ServerOptions MulticastServer(const std::shared_ptr<Received>& received) {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(1LL)})};
    // The handlers hold the record through a copied shared_ptr, so it stays alive for as long as a
    // handler can still write to it, whatever the order of tear-down.
    options.moreCommands = [received](Quorvane::RPC::Server& server) {
        // One counter serves the IGMP and the MLD commands alike. It is incremented before use, so
        // the first object gets 5001, the next 5002, and a session never shares its id with a
        // schedule. It sits behind a shared_ptr because each handler keeps its own copy of the
        // capture.
        auto next = std::make_shared<long long>(5000);
        auto create = [next](const RemoteId&) { return RemoteId(++*next); };
        // Builds a handler for one schedule command. The handler records the id of the session it
        // was asked for, not the new id it returns, so a test can tell which session the client
        // named. The name is kept as a bare pointer, which is valid here because the callers pass
        // string literals.
        auto schedule = [next, received](const char* name) {
            return [next, received, name](const RemoteId& session) {
                received->add(name, session);
                return RemoteId(++*next);
            };
        };
        auto none = [](const RemoteId&) {};
        auto destroySession = [received](const char* name) {
            return [received, name](const RemoteId& session) { received->add(name, session); };
        };
        server.add<IGMP::Create>(create);
        server.add<IGMP::Destroy>(none);
        // Session creation is answered but not recorded, so the record holds schedule creations
        // and session destructions and tests need not filter out their own set-up.
        server.add<IGMP::CreateSession>([next](const RemoteId&, IGMP::Version, const Quorvane::IPv4Address&) {
            return RemoteId(++*next);
        });
        server.add<IGMP::DestroySession>(destroySession("IGMP.DestroySession"));
        server.add<IGMP::CreateJoinSchedule>(schedule("IGMP.CreateJoinSchedule"));
        server.add<IGMP::CreateLeaveSchedule>(schedule("IGMP.CreateLeaveSchedule"));
        server.add<IGMP::CreateIPMulticastListenSchedule>(schedule("IGMP.CreateIPMulticastListenSchedule"));
        server.add<IGMP::Schedule::SetFilterMode>([](const RemoteId&, IGMP::FilterMode) {});
        server.add<MLD::Create>(create);
        server.add<MLD::Destroy>(none);
        server.add<MLD::CreateSession>([next](const RemoteId&, MLD::Version, const Quorvane::IPv6Address&) {
            return RemoteId(++*next);
        });
        server.add<MLD::DestroySession>(destroySession("MLD.DestroySession"));
        server.add<MLD::CreateStartSchedule>(schedule("MLD.CreateStartSchedule"));
        server.add<MLD::CreateStopSchedule>(schedule("MLD.CreateStopSchedule"));
        server.add<MLD::CreateIPMulticastListenSchedule>(schedule("MLD.CreateIPMulticastListenSchedule"));
        server.add<MLD::Schedule::SetFilterMode>([](const RemoteId&, MLD::FilterMode) {});
    };
    return options;
}

// One server with an IGMP and an MLD protocol on it. They sit on two ports because a port takes a
// single layer 3: asking for IPv6 on a port that already has IPv4 raises Layer3AlreadySet.
struct Sessions {
    Sessions() : received(std::make_shared<Received>()), session(MulticastServer(received)) {
        igmp = NewPort()->Layer3IPv4Set()->ProtocolIgmpGet();
        mld = NewPort()->Layer3IPv6Set()->ProtocolMldGet();
    }
    // Layer 2 has to be set before the port is handed out, since the layer 3 setters that the
    // callers use next raise Layer2NotSet without it. Repeated calls make further ports on the
    // same interface.
    API::ZephrodynePort* NewPort() {
        API::ZephrodynePort* port = session.api->PortCreate("nontrunk-1");
        port->Layer2EthIISet();
        return port;
    }
    // Must stay declared before session: members are initialised in declaration order, and the
    // session's server options are built from this pointer.
    std::shared_ptr<Received> received;
    Session session;
    API::IGMPProtocol* igmp;
    API::MLDProtocol* mld;
};

// Turns the outcome of createSchedule into text, so that one table can hold both successes and
// refusals: the class name of what was made, or "TechnicalError" with the additional info. An
// exception of another type passes through and fails the test.
template <class S> std::string Made(S& session, const std::type_info& type) {
    try {
        std::unique_ptr<API::Schedule> schedule(session.createSchedule(type));
        EXPECT_TRUE(session.ScheduleGet().empty()) << "the caller owns it";
        EXPECT_EQ(schedule->ParentGet(), &session);
        // typeid on a reference to a polymorphic object gives its dynamic class, so the name
        // returned is that of the class the factory really built and not API::Schedule.
        const API::Schedule& made = *schedule;
        return API::Demangle(typeid(made).name());
    } catch (const API::TechnicalError& e) {
        return "TechnicalError " + e.GetAdditionalInfo();
    }
}

TEST(MulticastSchedules, EachVersionMakesItsOwnClassesOnly) {
    Sessions s;
    API::IGMPv1MemberSession* v1 = s.igmp->SessionV1Add("239.0.0.1");
    API::IGMPv2MemberSession* v2 = s.igmp->SessionV2Add("239.0.0.2");
    API::IGMPv3MemberSession* v3 = s.igmp->SessionV3Add("232.0.0.1");
    API::MLDv1MulticastListenerSession* l1 = s.mld->SessionV1Add("ff02::1");
    API::MLDv2MulticastListenerSession* l2 = s.mld->SessionV2Add("ff3e::1");
    struct Row {
        std::string made;
        std::string expected;
    };
    // The Made calls run while this vector is being built, so each schedule is already destroyed
    // before the first comparison. The first eight rows are the pairs that work. The last five are
    // refused: a class of another version of the same protocol, or of the other protocol, and the
    // text names both the refusing session class and the requested class.
    const std::vector<Row> rows{
        {Made(*v1, typeid(API::IGMPJoin)), "API::IGMPJoin"},
        {Made(*v1, typeid(API::IGMPLeave)), "API::IGMPLeave"},
        {Made(*v2, typeid(API::IGMPJoin)), "API::IGMPJoin"},
        {Made(*v2, typeid(API::IGMPLeave)), "API::IGMPLeave"},
        {Made(*v3, typeid(API::IGMPIPMulticastListen)), "API::IGMPIPMulticastListen"},
        {Made(*l1, typeid(API::MLDv1StartListening)), "API::MLDv1StartListening"},
        {Made(*l1, typeid(API::MLDv1StopListening)), "API::MLDv1StopListening"},
        {Made(*l2, typeid(API::MLDv2IPMulticastListen)), "API::MLDv2IPMulticastListen"},
        {Made(*v2, typeid(API::IGMPIPMulticastListen)),
         "TechnicalError IGMPv2MemberSession::createSchedule did not implement: API::IGMPIPMulticastListen"},
        {Made(*v3, typeid(API::IGMPJoin)), "TechnicalError IGMPv3MemberSession::createSchedule did not implement: API::IGMPJoin"},
        {Made(*v1, typeid(API::MLDv1StartListening)),
         "TechnicalError IGMPv1MemberSession::createSchedule did not implement: API::MLDv1StartListening"},
        {Made(*l1, typeid(API::MLDv2IPMulticastListen)),
         "TechnicalError MLDv1MulticastListenerSession::createSchedule did not implement: API::MLDv2IPMulticastListen"},
        {Made(*l2, typeid(API::MLDv1StopListening)),
         "TechnicalError MLDv2MulticastListenerSession::createSchedule did not implement: API::MLDv1StopListening"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.made, row.expected);
}

// Schedules owned by the caller can outlive their session. The test reaches that state in two
// ways: the protocol destroys the session of the first schedule, and the removal of the whole
// server takes away the session of the second.
TEST(MulticastSchedules, ASchedulesSessionMayGoFirst) {
    Sessions s;
    API::IGMPv3MemberSession* v3 = s.igmp->SessionV3Add("232.0.0.1");
    API::MLDv1MulticastListenerSession* l1 = s.mld->SessionV1Add("ff02::1");
    std::unique_ptr<API::Schedule> listen(v3->createSchedule(typeid(API::IGMPIPMulticastListen)));
    std::unique_ptr<API::Schedule> start(l1->createSchedule(typeid(API::MLDv1StartListening)));
    s.igmp->SessionDestroy(*v3);
    EXPECT_TRUE(listen->isDetached());
    // A detached schedule refuses a change but can still be read: the setter raises and the getter
    // goes on answering Exclude, so the refused Include was not stored.
    EXPECT_THROW(dynamic_cast<API::IGMPIPMulticastListen&>(*listen).SourceFilterSet(API::MulticastSourceFilter::Include),
                 API::PrivateExceptions::NullPointerException);
    EXPECT_EQ(dynamic_cast<API::IGMPIPMulticastListen&>(*listen).SourceFilterGet(), API::MulticastSourceFilter::Exclude);
    // Destroying a schedule whose session is gone has to work too, so it is done here explicitly
    // while the server is still present, and again for the other schedule after the server has
    // been removed.
    listen.reset();
    s.session.root->ServerRemove(*s.session.api);
    // The removed server object must not be reached through the fixture any more, so its pointer
    // is cleared together with the removal.
    s.session.api = nullptr;
    EXPECT_TRUE(start->isDetached());
    EXPECT_THROW(start->Start(), API::PrivateExceptions::NullPointerException);
    start.reset();
}

// Three sessions of one group, versions mixed, then one of another protocol: the list keeps the
// creation order, the stranger is left alone and the middle one goes by its own id.
template <class Protocol, class Other> void CheckSessionList(Protocol& protocol, Other& other, Received& received,
                                                              const std::string& group, const std::string& destroy) {
    EXPECT_TRUE(protocol.SessionGet().empty());
    auto* a = protocol.SessionV1Add(group);
    auto* b = protocol.SessionV2Add(group);
    auto* c = protocol.SessionV1Add(group);
    auto* stranger = other.SessionV1Add(group);
    // Both were made for the same group and the same version, so the remote id is what tells them
    // apart.
    EXPECT_NE(a->getRemoteId(), c->getRemoteId());
    using Base = typename std::remove_pointer<typename decltype(protocol.SessionGet())::value_type>::type;
    // Base is taken from the element type of the list that SessionGet returns, which lets the same
    // check run for IGMP and MLD although their session base classes differ.
    EXPECT_EQ(protocol.SessionGet(), (std::vector<Base*>{a, b, c}));
    // Drops earlier lines, so that the next take shows just what destroying the stranger sends.
    received.take();
    // The stranger belongs to a protocol object on another port. The call neither raises nor sends
    // a destroy command, and the session stays in the list of its real owner.
    protocol.SessionDestroy(*stranger);
    EXPECT_TRUE(received.take().empty());
    EXPECT_EQ(other.SessionGet(), (std::vector<Base*>{stranger}));
    // Copied before the destroy call, because b must not be dereferenced once its session is gone.
    const std::string middle = b->getRemoteId().toString();
    protocol.SessionDestroy(*b);
    EXPECT_EQ(received.take(), (std::vector<std::string>{destroy + " " + middle}));
    EXPECT_EQ(protocol.SessionGet(), (std::vector<Base*>{a, c}));
}

TEST(MulticastProtocols, SessionsAreListedInCreationOrderAndDestroyTouchesOnlyItsOwn) {
    Sessions s;
    // The second pair of protocols has the same types as the first, so a foreign session can be
    // passed to SessionDestroy without a compile error and the ownership check has to happen at
    // run time.
    API::IGMPProtocol* otherIgmp = s.NewPort()->Layer3IPv4Set()->ProtocolIgmpGet();
    API::MLDProtocol* otherMld = s.NewPort()->Layer3IPv6Set()->ProtocolMldGet();
    CheckSessionList(*s.igmp, *otherIgmp, *s.received, "239.0.0.1", "IGMP.DestroySession");
    CheckSessionList(*s.mld, *otherMld, *s.received, "ff02::1", "MLD.DestroySession");
}

// Made by the session's own factory.
template <class S> std::function<API::Schedule*()> Factory(S* session, const std::type_info& type) {
    // Capturing the type_info by reference is sound because objects named by typeid live until the
    // program ends. The session is held as a plain pointer and must still exist when the function
    // is called.
    return [session, &type] { return session->createSchedule(type); };
}

TEST(MulticastSchedules, AreMadeForTheirSessionAndRunByTheirOwnId) {
    Sessions s;
    API::IGMPMemberSession* v1 = s.igmp->SessionV1Add("239.0.0.1");
    API::IGMPMemberSession* v2 = s.igmp->SessionV2Add("239.0.0.2");
    API::IGMPMemberSession* v3 = s.igmp->SessionV3Add("232.0.0.1");
    API::MLDMulticastListenerSession* l1 = s.mld->SessionV1Add("ff02::1");
    API::MLDMulticastListenerSession* l2 = s.mld->SessionV2Add("ff3e::1");
    // Each row pairs a session with a factory, the server command that the factory should cause,
    // and the metadata name. The names follow no common spelling (IgmpJoin but IGMPLeave) and are
    // compared exactly.
    const struct {
        API::SchedulableObject* session;
        std::string sessionId;
        std::function<API::Schedule*()> make;
        std::string create;
        std::string name;
    } rows[] = {
        {v1, v1->getRemoteId().toString(), Factory(v1, typeid(API::IGMPJoin)), "IGMP.CreateJoinSchedule", "IgmpJoin"},
        {v2, v2->getRemoteId().toString(), Factory(v2, typeid(API::IGMPJoin)), "IGMP.CreateJoinSchedule", "IgmpJoin"},
        {v2, v2->getRemoteId().toString(), Factory(v2, typeid(API::IGMPLeave)), "IGMP.CreateLeaveSchedule", "IGMPLeave"},
        {v3, v3->getRemoteId().toString(), Factory(v3, typeid(API::IGMPIPMulticastListen)),
         "IGMP.CreateIPMulticastListenSchedule", "IpMulticastListen"},
        {l1, l1->getRemoteId().toString(), Factory(l1, typeid(API::MLDv1StartListening)), "MLD.CreateStartSchedule",
         "MLDv1StartListening"},
        {l1, l1->getRemoteId().toString(), Factory(l1, typeid(API::MLDv1StopListening)), "MLD.CreateStopSchedule",
         "MLDv1StopListening"},
        {l2, l2->getRemoteId().toString(), Factory(l2, typeid(API::MLDv2IPMulticastListen)),
         "MLD.CreateIPMulticastListenSchedule", "MLDv2IPMulticastListen"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        s.received->take();
        std::unique_ptr<API::Schedule> first(row.make());
        std::unique_ptr<API::Schedule> second(row.make());
        // Two schedules from one session give two identical lines, since the recorded id is that
        // of the session. The ids of the schedules themselves are compared below.
        EXPECT_EQ(s.received->take(), (std::vector<std::string>(2, row.create + " " + row.sessionId)));
        EXPECT_EQ(first->GetMetaDataName(), row.name);
        const std::string id = first->getRemoteId().toString();
        const std::string other = second->getRemoteId().toString();
        EXPECT_NE(other, id);
        // Forgets the creation requests, so that the empty list below proves that reading the
        // initial wait asks the server nothing.
        s.session.server.clearRequests();
        EXPECT_EQ(first->InitialTimeToWaitGet(), 0);
        EXPECT_TRUE(s.session.server.requests().empty());
        // The value is above 4294967295, so it would not survive being squeezed into 32 bits
        // anywhere between the setter, the request and the getter.
        first->InitialTimeToWaitSet(5000000000LL);
        first->Start();
        // Start goes to one schedule and Stop to its sibling, so that a request sent with the
        // session's id or with the wrong schedule's id would show in the list.
        second->Stop();
        EXPECT_EQ(s.session.server.requests(),
                  (std::vector<std::string>{"Schedule.SetInitialTimeToWait " + id + " 5000000000",
                                            "Schedule.Start " + id, "Schedule.Stop " + other}));
        EXPECT_EQ(first->InitialTimeToWaitGet(), 5000000000LL);
        // Both schedules are still alive here, yet the session does not list them: createSchedule
        // hands them over without registering them.
        EXPECT_TRUE(row.session->ScheduleGet().empty());
    }
}

}  // namespace
