// A call from C++ on an object whose Finalize let its private state go raises
// std::runtime_error "<Class>: used after Finalize", the guard of core/PrivateState.h, for every
// class whose Finalize lets it go. Each row runs in a child process of its own: a row that
// dereferences the missing state ends only its own process, and the root's row ends the root.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "capture/CaptureRawPacket.h"
#include "capture/CaptureResultSnapshot.h"
#include "capture/InterfaceMonitor.h"
#include "capture/InterfaceMonitorResultSnapshot.h"
#include "coordination/DeviceInfo.h"
#include "coordination/NetworkInfoMonitor.h"
#include "coordination/NetworkInfoMonitorResultData.h"
#include "coordination/NetworkInfoMonitorResultHistory.h"
#include "core/Capability.h"
#include "core/ChildObject.h"
#include "core/ScheduleGroup.h"
#include "http/HTTPServer.h"
#include "http/HTTPSessionInfo.h"
#include "port/ZephrodynePort.h"
#include "port/ZephrodynePortResultData.h"
#include "port/ZephrodynePortResultHistory.h"
#include "port/ZephrodynePortResultSnapshot.h"
#include "Quorvane/Communication/Commands/Capture.h"
#include "Quorvane/Communication/Commands/HTTPServer.h"
#include "Quorvane/Communication/Commands/HTTPSessionInfo.h"
#include "Quorvane/Communication/Commands/InterfaceMonitor.h"
#include "Quorvane/Communication/Commands/MobileDevice.h"
#include "Quorvane/Communication/Commands/TCPSessionInfo.h"
#include "Quorvane/Communication/Commands/Telnet.h"
#include "rtp/EndpointServer.h"  // answers the RTP, RTCP and capture commands
#include "rtp/RTCPProtocol.h"
#include "rtp/RTCPSessionInfo.h"
#include "rtp/RTPProtocol.h"
#include "rtp/RTPSessionInfo.h"
#include "session/PhysicalInterface.h"
#include "session/Zephrodyne.h"
#include "session/ZephrodyneInterface.h"
#include "session/ZephrodyneServer.h"
#include "session/ZephrodyneServerServiceInfo.h"
#include "support/CoordinationServerTestSupport.h"
#include "support/TrafficServerTestSupport.h"
#include "tcp/TCPSessionInfo.h"
#include "tcp/TCPTunnel.h"
#include "tcp/TelnetClient.h"

namespace UsedAfterFinalize {

namespace Comm = Quorvane::Communication;
using Quorvane::RPC::RemoteId;

// What the rows build on, each part made on first use: a traffic server with one port and the
// commands of the objects below it, a coordination server with one agent, a capability.
class World {
public:
    // The root is a process-wide instance that this class does not own, which is why a row that
    // finalizes it needs a process to itself.
    API::Zephrodyne* root() { return API::Zephrodyne::InstanceGet(); }
    ServerTest::Session& traffic() {
        // The server starts on first use, so a row that needs just the root or a capability starts
        // none. Later calls return the same session.
        if (!traffic_) traffic_ = std::make_unique<ServerTest::Session>(TrafficOptions());
        return *traffic_;
    }
    API::ZephrodyneServer* server() { return traffic().api; }
    API::ZephrodynePort* port() {
        // Creating the port reaches through server() to traffic(), so asking for a port is enough
        // to bring up the whole chain. The pointer is kept, and repeated calls within a row work
        // on one port.
        if (port_ == nullptr) port_ = server()->PortCreate("nontrunk-1");
        return port_;
    }
    API::Ambrovant* agent() {
        if (!coordination_) coordination_ = std::make_unique<CoordinationTest::AgentSession>(CoordinationOptions());
        return coordination_->agent;
    }
    API::Capability* capability() {
        // Built without a parent and therefore without any server. The member holds the object so
        // that the returned pointer stays usable after this function ends; a second call replaces
        // the object and the earlier pointer must not be used any more.
        capability_ = API::ChildObject<API::Capability>(
            new API::Capability(nullptr, Comm::Capability<bool>(Comm::CapabilityType::IPv4, true, "1.0")));
        return capability_.Get();
    }

private:
    // Describes the traffic server before it starts: one interface whose first port the rows
    // address as "nontrunk-1", and the answers to the commands that the rows trigger. It is a
    // member function because the command callback needs endpoint_.
    ServerTest::ServerOptions TrafficOptions() {
        ServerTest::ServerOptions options;
        options.interfaces = {ServerTest::MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
        endpoint_.replyWith("Capture.GetStatus", Comm::Capture::StatusInfo());
        // The callback captures this, so the World must stay in place for as long as the server
        // may call it. The class is therefore used as a local variable and passed by reference.
        options.moreCommands = [this](Quorvane::RPC::Server& server) {
            endpoint_.install(server);
            namespace Info = Comm::HTTP::SessionInfo;
            // Each create command answers with a different fixed id, 800 to 804, so the objects of
            // one row cannot be confused. The handlers ignore the id they receive.
            server.add<Comm::HTTP::Server::Create>([](const RemoteId&) { return RemoteId(800LL); });
            server.add<Comm::HTTP::Server::Destroy>([](const RemoteId&) {});
            server.add<Info::CreateServerInfoForClient>([](const RemoteId&, const std::string&) { return RemoteId(801LL); });
            server.add<Info::Destroy>([](const RemoteId&) {});
            server.add<Info::GetRequestType>([](const RemoteId&) { return Comm::HTTP::RequestType::Size; });
            server.add<Info::GetRequestValue>([](const RemoteId&) { return 4096LL; });
            server.add<Info::GetMethod>([](const RemoteId&) { return std::string("GET"); });
            // A default-constructed result is enough, because the rows care about the missing
            // state and not about counter values.
            server.add<Info::GetCumulativeSnapshot>([](const RemoteId&) { return Info::Result(); });
            server.add<Comm::TCP::SessionInfo::Create>([](const RemoteId&) { return RemoteId(802LL); });
            server.add<Comm::TCP::SessionInfo::GetCumulativeSnapshot>(
                [](const RemoteId&) { return Comm::TCP::SessionInfo::Result(); });
            server.add<Comm::Telnet::Client::Create>([](const RemoteId&) { return RemoteId(803LL); });
            server.add<Comm::Telnet::Client::Destroy>([](const RemoteId&) {});
            server.add<Comm::InterfaceMonitor::Create>([](const RemoteId&) { return RemoteId(804LL); });
            server.add<Comm::InterfaceMonitor::GetCounters>(
                [](const RemoteId&) { return Comm::InterfaceMonitor::InterfaceMonitorResult(); });
        };
        return options;
    }
    // Static, unlike its traffic counterpart, since its handlers use nothing from the World.
    static CoordinationTest::Options CoordinationOptions() {
        CoordinationTest::Options options;
        options.commands = [](Quorvane::RPC::Server& server) {
            namespace MD = Comm::MobileDevice;
            server.add<MD::NetworkInfoMonitorCreate>([](const RemoteId&) { return RemoteId(900LL); });
            server.add<MD::NetworkInfoMonitorDestroy>([](const RemoteId&) {});
        };
        return options;
    }

    // Declared before traffic_ and so destroyed after it: the server's commands rely on this
    // object and must not outlive it.
    EndpointTest::EndpointCommands endpoint_;
    std::unique_ptr<ServerTest::Session> traffic_;
    // A plain pointer to an object obtained from the server, not owned here. Null means that no
    // port was requested yet.
    API::ZephrodynePort* port_ = nullptr;
    std::unique_ptr<CoordinationTest::AgentSession> coordination_;
    API::ChildObject<API::Capability> capability_;
};

// One class: the object made in a world, and a call that reads or changes its state.
struct Row {
    // The class name exactly as the guard writes it; the expected message is built from it.
    std::string owner;
    // Makes the object and returns it twice over: as a base pointer, through which it is
    // finalized, and bound inside a call that is run afterwards.
    std::function<std::pair<API::AbstractObject*, std::function<void()>>(World&)> make;
};

// Hides the concrete type T so that rows of different classes fit in one vector. Both callables
// are captured by value because the row outlives this function's parameters.
template <class T, class Make, class Use> Row Case(std::string owner, Make make, Use use) {
    return {std::move(owner), [make, use](World& world) -> std::pair<API::AbstractObject*, std::function<void()>> {
                T* object = make(world);
                // The pointer is copied into the second callable, which runs after Finalize. The
                // object itself must therefore still exist then; just its private state is gone.
                return {object, [object, use] { use(*object); }};
            }};
}

// The text that the call raises once the object was finalized ("no error" when none).
std::string RaisedAfterFinalize(const Row& row, World& world) {
    const auto made = row.make(world);
    // Finalizing comes after make has returned, so a failure while the object is being built is
    // not mistaken for the guard's error.
    made.first->Finalize();
    try {
        // Just std::runtime_error is turned into text. Another kind of exception leaves this
        // function and ends the child abnormally, which the parent counts as a failed row.
        made.second();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

// Runs the row and leaves the process at once, with code 0 when the guard's text was raised: what
// the row left behind (a finalized object in a live tree, a finalized root) is not torn down.
[[noreturn]] void ExitWithRow(const Row& row) {
    // Lives until the process ends: its destructor does not run, because the function leaves
    // through std::_Exit.
    World world;
    const std::string raised = RaisedAfterFinalize(row, world);
    // A death test captures the error stream, so a failing row shows which text was raised. The
    // flush comes first because std::_Exit need not write out buffered output.
    std::cerr << raised << std::flush;
    // The whole message must match, class name included. A guard that names another class, or a
    // call that returns and yields "no error", ends with code 1.
    std::_Exit(raised == row.owner + ": used after Finalize" ? 0 : 1);
}

// Building the table creates no API object, as the makers run later and in the child. Each row
// pairs the shortest path to an object with one call that needs its private state.
std::vector<Row> Rows() {
    using namespace API;
    namespace MD = Comm::MobileDevice;
    return {
        Case<Zephrodyne>(
            "Zephrodyne", [](World& w) { return w.root(); }, [](Zephrodyne& o) { o.ServerCount(); }),
        Case<ZephrodyneServer>(
            "ZephrodyneServer", [](World& w) { return w.server(); }, [](ZephrodyneServer& o) { o.PhysicalInterfacesGet(); }),
        Case<ZephrodyneServerServiceInfo>(
            "ZephrodyneServerServiceInfo", [](World& w) { return w.server()->ServiceInfoGet(); },
            [](ZephrodyneServerServiceInfo& o) { o.TypeGet(); }),
        Case<PhysicalInterface>(
            "PhysicalInterface", [](World& w) { return w.server()->PhysicalInterfacesGet().at(0); },
            [](PhysicalInterface& o) { o.NameGet(); }),
        Case<ZephrodyneInterface>(
            "ZephrodyneInterface", [](World& w) { return w.server()->InterfaceGetByName("nontrunk-1"); },
            [](ZephrodyneInterface& o) { o.NameGet(); }),
        Case<ScheduleGroup>(
            "ScheduleGroup", [](World& w) { return w.root()->ScheduleGroupCreate(); },
            [](ScheduleGroup& o) { o.MembersLengthGet(); }),
        Case<Capability>(
            "Capability", [](World& w) { return w.capability(); }, [](Capability& o) { o.NameGet(); }),
        Case<ZephrodynePortResultSnapshot>(
            "ZephrodynePortResultSnapshot", [](World& w) { return w.port()->ResultGet(); },
            [](ZephrodynePortResultSnapshot& o) { o.TimestampGet(); }),
        Case<ZephrodynePortResultData>(
            "ZephrodynePortResultData",
            [](World& w) {
                using Id = Comm::Port::CounterId;
                // One second with one packet of 60 bytes, enough to form a single interval.
                const Comm::Port::Counters counters{
                    {Id::Timestamp, 10}, {Id::PacketCount, 1}, {Id::ByteCount, 60}, {Id::IntervalDuration, 1000000000LL}};
                // The history must be in place on the server before the client asks for it,
                // otherwise there would be no interval at index 0.
                w.traffic().server.setHistory({100, {{counters, counters}}, {}});
                return w.port()->ResultHistoryGet()->IntervalGetByIndex(0);
            },
            [](ZephrodynePortResultData& o) { o.TimestampGet(); }),
        Case<InterfaceMonitorResultSnapshot>(
            "InterfaceMonitorResultSnapshot",
            [](World& w) { return w.server()->InterfaceGetByName("nontrunk-1")->InterfaceMonitorCreate()->ResultGet(); },
            [](InterfaceMonitorResultSnapshot& o) { o.CountersGet(); }),
        Case<CaptureResultSnapshot>(
            "CaptureResultSnapshot", [](World& w) { return w.port()->RxCaptureBasicAdd()->ResultGet(); },
            [](CaptureResultSnapshot& o) { o.PacketCountGet(); }),
        Case<NetworkInfoMonitorResultData>(
            "NetworkInfoMonitorResultData",
            [](World& w) {
                // The history is reached through the agent's device information, so this row
                // starts the coordination server and not the traffic server.
                NetworkInfoMonitorResultHistory* history =
                    w.agent()->DeviceInfoGet()->NetworkInfoMonitorAdd()->ResultHistoryGet();
                MD::NetworkInfoMonitorResultHistory reply;
                // One default sample is enough to make index 0 valid below.
                reply.samples.resize(1);
                // The reply is handed straight to the history, so the row does not depend on a
                // monitoring result arriving from the agent.
                history->AcceptResult(reply);
                return history->IntervalGetByIndex(0);
            },
            [](NetworkInfoMonitorResultData& o) { o.TimestampGet(); }),
        Case<RTPSessionInfo>(
            "RTPSessionInfo", [](World& w) { return w.port()->ProtocolRtpAdd()->SessionInfo(); },
            [](RTPSessionInfo& o) { o.OutboundResultGet(); }),
        Case<RTCPSessionInfo>(
            "RTCPSessionInfo", [](World& w) { return w.port()->ProtocolRtcpAdd()->SessionInfo(); },
            [](RTCPSessionInfo& o) { o.InboundResultsGet(); }),
        Case<HTTPServer>(
            "HTTPServer", [](World& w) { return w.port()->ProtocolHttpServerAdd(); },
            [](HTTPServer& o) { o.HttpSessionInfoGet("client-A"); }),
        Case<HTTPSessionInfo>(
            "HTTPSessionInfo", [](World& w) { return w.port()->ProtocolHttpServerAdd()->HttpSessionInfoGet("client-A"); },
            [](HTTPSessionInfo& o) { o.RoleGet(); }),
        Case<TCPSessionInfo>(
            "TCPSessionInfo",
            [](World& w) { return w.port()->ProtocolHttpServerAdd()->HttpSessionInfoGet("client-A")->TcpSessionInfoGet(); },
            [](TCPSessionInfo& o) { o.ResultGet(); }),
        Case<TCPTunnel>(
            "TCPTunnel", [](World& w) { return w.port()->TunnelTcpAdd(); }, [](TCPTunnel& o) { o.LocalPortSet(8080); }),
        Case<TelnetClient>(
            "TelnetClient",
            [](World& w) {
                // The port gets its Ethernet and IPv4 layers before the Telnet client is added;
                // the other protocol rows add theirs without this step.
                w.port()->Layer2EthIISet();
                w.port()->Layer3IPv4Set();
                return w.port()->ProtocolTelnetClientAdd();
            },
            [](TelnetClient& o) { o.RemoteAddressGet(); }),
    };
}

TEST(UsedAfterFinalize, EveryClassThatLetsItsStateGoRaisesNamingItself) {
    // In this style the child starts the test program afresh and runs up to its own row, instead
    // of continuing from a bare fork. That matters because the servers and the root may involve
    // threads and process-wide state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code carries the verdict, so the empty pattern accepts whatever the child printed.
    // EXPECT_EXIT does not stop at a failure: the remaining rows still run, and the owner's name
    // identifies the one that failed.
    for (const Row& row : Rows()) EXPECT_EXIT(ExitWithRow(row), ::testing::ExitedWithCode(0), "") << row.owner;
}

}  // namespace UsedAfterFinalize
