// Sessions make their own schedule classes only, and what they make belongs to the caller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Exception.h"
#include "core/PrivateExceptions.h"
#include "multicast/IGMPIPMulticastListen.h"
#include "multicast/IGMPJoin.h"
#include "multicast/IGMPLeave.h"
#include "multicast/IGMPProtocol.h"
#include "multicast/IGMPv1MemberSession.h"
#include "multicast/IGMPv2MemberSession.h"
#include "multicast/IGMPv3MemberSession.h"
#include "multicast/MLDProtocol.h"
#include "multicast/MLDv1MulticastListenerSession.h"
#include "multicast/MLDv1StartListening.h"
#include "multicast/MLDv1StopListening.h"
#include "multicast/MLDv2IPMulticastListen.h"
#include "multicast/MLDv2MulticastListenerSession.h"
#include "port/IPv4Configuration.h"
#include "port/IPv6Configuration.h"
#include "port/ZephrodynePort.h"
#include "support/TrafficServerTestSupport.h"

namespace {

using namespace ServerTest;
namespace IGMP = Comm::IGMP;
namespace MLD = Comm::MLD;

// A server that creates every multicast object it is asked for.
ServerOptions MulticastServer() {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(1LL)})};
    options.moreCommands = [](Quorvane::RPC::Server& server) {
        auto next = std::make_shared<long long>(5000);
        auto create = [next](const RemoteId&) { return RemoteId(++*next); };
        auto none = [](const RemoteId&) {};
        server.add<IGMP::Create>(create);
        server.add<IGMP::Destroy>(none);
        server.add<IGMP::CreateSession>([next](const RemoteId&, IGMP::Version, const Quorvane::IPv4Address&) {
            return RemoteId(++*next);
        });
        server.add<IGMP::DestroySession>(none);
        server.add<IGMP::CreateJoinSchedule>(create);
        server.add<IGMP::CreateLeaveSchedule>(create);
        server.add<IGMP::CreateIPMulticastListenSchedule>(create);
        server.add<IGMP::Schedule::SetFilterMode>([](const RemoteId&, IGMP::FilterMode) {});
        server.add<MLD::Create>(create);
        server.add<MLD::Destroy>(none);
        server.add<MLD::CreateSession>([next](const RemoteId&, MLD::Version, const Quorvane::IPv6Address&) {
            return RemoteId(++*next);
        });
        server.add<MLD::DestroySession>(none);
        server.add<MLD::CreateStartSchedule>(create);
        server.add<MLD::CreateStopSchedule>(create);
        server.add<MLD::CreateIPMulticastListenSchedule>(create);
        server.add<MLD::Schedule::SetFilterMode>([](const RemoteId&, MLD::FilterMode) {});
    };
    return options;
}

struct Sessions {
    Sessions() : session(MulticastServer()) {
        API::ZephrodynePort* v4 = session.api->PortCreate("nontrunk-1");
        v4->Layer2EthIISet();
        API::ZephrodynePort* v6 = session.api->PortCreate("nontrunk-1");
        v6->Layer2EthIISet();
        igmp = v4->Layer3IPv4Set()->ProtocolIgmpGet();
        mld = v6->Layer3IPv6Set()->ProtocolMldGet();
    }
    Session session;
    API::IGMPProtocol* igmp;
    API::MLDProtocol* mld;
};

template <class S> std::string Made(S& session, const std::type_info& type) {
    try {
        std::unique_ptr<API::Schedule> schedule(session.createSchedule(type));
        EXPECT_TRUE(session.ScheduleGet().empty()) << "the caller owns it";
        EXPECT_EQ(schedule->ParentGet(), &session);
        return API::Demangle(typeid(*schedule).name());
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

TEST(MulticastSchedules, ASchedulesSessionMayGoFirst) {
    Sessions s;
    API::IGMPv3MemberSession* v3 = s.igmp->SessionV3Add("232.0.0.1");
    API::MLDv1MulticastListenerSession* l1 = s.mld->SessionV1Add("ff02::1");
    std::unique_ptr<API::Schedule> listen(v3->createSchedule(typeid(API::IGMPIPMulticastListen)));
    std::unique_ptr<API::Schedule> start(l1->createSchedule(typeid(API::MLDv1StartListening)));
    s.igmp->SessionDestroy(*v3);
    EXPECT_TRUE(listen->IsDetached());
    EXPECT_THROW(dynamic_cast<API::IGMPIPMulticastListen&>(*listen).SourceFilterSet(API::MulticastSourceFilter::Include),
                 API::PrivateExceptions::NullPointerException);
    EXPECT_EQ(dynamic_cast<API::IGMPIPMulticastListen&>(*listen).SourceFilterGet(), API::MulticastSourceFilter::Exclude);
    listen.reset();
    s.session.root->ServerRemove(*s.session.api);
    s.session.api = nullptr;
    EXPECT_TRUE(start->IsDetached());
    EXPECT_THROW(start->Start(), API::PrivateExceptions::NullPointerException);
    start.reset();
}

}  // namespace
