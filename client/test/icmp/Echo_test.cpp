// The echo sessions where the scripts cannot look: the wrap of the identifier sequence, the log
// line of a refresh over the older statistics command, the tear-down of an ICMPv6 session whose
// destroy the server refuses, and the place of the echo protocol in its layer's tear-down. The
// rest is tested from scripts (tests/python/icmp).
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "access/DHCPv4Protocol.h"
#include "access/DHCPv6Protocol.h"
#include "icmp/EchoIdentifiers.h"
#include "icmp/ICMPEchoSession.h"
#include "icmp/ICMPEchoSessionInfo.h"
#include "icmp/ICMPProtocol.h"
#include "icmp/ICMPv6EchoSession.h"
#include "icmp/ICMPv6EchoSessionInfo.h"
#include "icmp/ICMPv6Protocol.h"
#include "port/IPv4Configuration.h"
#include "port/IPv6Configuration.h"
#include "port/ZephrodynePort.h"
#include "multicast/IGMPProtocol.h"
#include "multicast/MLDProtocol.h"
#include "Quorvane/Communication/Commands/DHCPv4.h"
#include "Quorvane/Communication/Commands/DHCPv6.h"
#include "Quorvane/Communication/Commands/ICMP.h"
#include "Quorvane/Communication/Commands/IGMP.h"
#include "Quorvane/Communication/Commands/MLD.h"
#include "support/ObjectTestSupport.h"
#include "support/TrafficServerTestSupport.h"

namespace {

using namespace ServerTest;
using Quorvane::Logging::LogLine;

// The first draw returns the starting value itself. The sequence runs through the full 16-bit
// range, so 65535 is followed by 0, and 0 is a valid identifier.
TEST(EchoIdentifiers, CountUpAndWrapAfter65535) {
    struct Case {
        std::uint16_t first;
        std::vector<int> expected;
    };
    // The cases start just before the wrap, at zero, and on the last value, where the very first
    // step already wraps.
    const Case cases[] = {
        {65534, {65534, 65535, 0, 1}},
        {0, {0, 1, 2}},
        {65535, {65535, 0}},
    };
    for (const Case& c : cases) {
        API::EchoIdentifiers identifiers(c.first);
        std::vector<int> drawn;
        // Draws exactly as many identifiers as the case expects, so the vectors can be compared
        // whole.
        for (std::size_t i = 0; i < c.expected.size(); ++i) drawn.push_back(identifiers.Next());
        EXPECT_EQ(drawn, c.expected) << "from " << c.first;
    }
}

// The echo commands a test needs, recorded as "<name> <id>" lines.
class EchoCommands {
public:
    // Returns a copy under the lock, since handlers may still be recording while the test looks at
    // the lines.
    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }

    // ICMPv4 without the cumulative reading: its counters come from ICMPv4.GetStats.
    void addOlderICMPv4(Quorvane::RPC::Server& server) {
        namespace V4 = Quorvane::Communication::ICMPv4;
        // record returns the id it was given, so one expression both logs the creation and
        // supplies the new session's id.
        server.add<V4::CreateSession>([this](const RemoteId&, int) { return RemoteId(record("ICMPv4.CreateSession", 501)); });
        // The setters must exist because setting up a session may send them, but they are not
        // recorded and so do not disturb the checks on the last line.
        addSetters<V4::SetDataSize, V4::SetEchoLoopCount, V4::SetEchoLoopInterval, V4::SetTTL>(server);
        server.add<V4::DestroySession>([this](const RemoteId& id) { record("ICMPv4.DestroySession", id); });
        // The four counters get distinct values, so a client that swapped two of them would fail
        // the test.
        server.add<V4::GetStats>([this](const RemoteId& id) {
            record("ICMPv4.GetStats", id);
            V4::Snapshot counters;
            counters.echoRequestsReceived = 1;
            counters.echoRepliesReceived = 2;
            counters.echoRequestsSent = 3;
            counters.echoRepliesSent = 4;
            return counters;
        });
    }

    // ICMPv6 whose DestroySession is refused.
    void addICMPv6(Quorvane::RPC::Server& server) {
        namespace V6 = Quorvane::Communication::ICMPv6;
        server.add<V6::CreateSession>([this](const RemoteId&, int) { return RemoteId(record("ICMPv6.CreateSession", 601)); });
        addSetters<V6::SetDataSize, V6::SetEchoLoopCount, V6::SetEchoLoopInterval, V6::SetHopLimit>(server);
        // Records the attempt first and refuses it afterwards, so the test can prove that the
        // command arrived although it failed.
        server.add<V6::DestroySession>([this](const RemoteId& id) {
            record("ICMPv6.DestroySession", id);
            throw Quorvane::Communication::ConfigError("session busy");
        });
        // An empty result is enough: the test needs the counters object to exist, not its numbers.
        server.add<V6::SessionInfo::GetCumulativeSnapshot>([this](const RemoteId& id) {
            record("ICMPv6.SessionInfo.GetCumulativeSnapshot", id);
            return V6::ICMPv6Result();
        });
    }

private:
    // Convenience overload for the create handlers: it wraps the number for the line and hands the
    // plain number back.
    long long record(const std::string& name, long long id) {
        record(name, RemoteId(id));
        return id;
    }
    // The one place that appends, so all handlers share the same lock and the same line format,
    // such as "ICMPv6.DestroySession 601".
    void record(const std::string& name, const RemoteId& id) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(name + " " + id.toString());
    }
    // The fold registers one do-nothing handler per listed command. Each command's argument tuple
    // has the session id at position 0 and the setting at position 1, and the latter gives the
    // handler its parameter type.
    template <class... Setters> void addSetters(Quorvane::RPC::Server& server) {
        (server.add<Setters>([](const RemoteId&, typename std::tuple_element_t<1, typename Setters::argument_type>) {}),
         ...);
    }

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// The lines of the API's own log, without the RPC layer's timing lines.
std::vector<LogLine> ApiLines(const TreeTest::LogCapture& log) {
    // The capture also receives the RPC layer's lines, recognised by their "RPC: " prefix.
    // Dropping them allows the tests to compare exact lists and counts.
    std::vector<LogLine> lines;
    for (const LogLine& line : log.lines())
        if (line.second.rfind("RPC: ", 0) != 0) lines.push_back(line);
    return lines;
}

// The member pointer selects which command set the server offers. The commands object is held by
// reference and must outlive the Session, so the tests declare it first.
ServerOptions EchoServer(EchoCommands& commands, void (EchoCommands::*add)(Quorvane::RPC::Server&)) {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
    options.moreCommands = [&commands, add](Quorvane::RPC::Server& server) { (commands.*add)(server); };
    return options;
}

TEST(EchoSessionInfo, OlderServerIsReadWithGetStatsAndSaysSoAtInfo) {
    EchoCommands commands;
    Session s(EchoServer(commands, &EchoCommands::addOlderICMPv4));
    API::ZephrodynePort* port = s.api->PortCreate("nontrunk-1");
    port->Layer2EthIISet();
    API::ICMPEchoSession* session = port->Layer3IPv4Set()->ProtocolIcmpGet()->SessionAdd(7);

    // The capture begins after the session is set up, so the comparison below sees only what the
    // refresh logs.
    TreeTest::LogCapture log;
    API::ICMPEchoSessionInfo* info = session->SessionInfoGet();
    // This server registers no cumulative reading, so the refresh has to end with the older
    // command, sent for session 501.
    EXPECT_EQ(commands.lines().back(), "ICMPv4.GetStats 501");
    const LogLine line{Quorvane::Logging::INFO,
                       "Using a pre 2.3.x call command to update the ICMPv4 session statistics.  Please update your server."};
    // Compares the whole list: the notice must appear exactly once, at INFO, with nothing else
    // beside it.
    EXPECT_EQ(ApiLines(log), std::vector<LogLine>{line});
    // Counters by wire position; no time stamp came.
    EXPECT_EQ(info->RxEchoRequestsGet(), 1);
    EXPECT_EQ(info->RxEchoRepliesGet(), 2);
    EXPECT_EQ(info->TxEchoRequestsGet(), 3);
    EXPECT_EQ(info->TxEchoRepliesGet(), 4);
    EXPECT_EQ(info->RefreshTimestampGet(), 0);
}

TEST(ICMPv6EchoSession, RefusedDestroyIsLoggedAfterTheCountersWentAndTheSessionIsGone) {
    EchoCommands commands;
    Session s(EchoServer(commands, &EchoCommands::addICMPv6));
    API::ZephrodynePort* port = s.api->PortCreate("nontrunk-1");
    port->Layer2EthIISet();
    API::ICMPv6Protocol* protocol = port->Layer3IPv6Set()->ProtocolIcmpGet();
    API::ICMPv6EchoSession* session = protocol->SessionAdd(9);
    // Creates the counters object. Without it there would be no second "Finalizing" line to check
    // the order against.
    session->SessionInfoGet();

    {
        TreeTest::LogCapture log;
        protocol->SessionDestroy(*session);
        const std::vector<LogLine> lines = ApiLines(log);
        // A fatal check, because the lines are indexed directly below.
        ASSERT_EQ(lines.size(), 3u);
        // The order matters: the session is announced first, then its counters are released, and
        // only then is the Destroy sent and its refusal logged.
        EXPECT_EQ(lines[0], LogLine(Quorvane::Logging::TRACE, "Finalizing API::ChildObject<API::ICMPv6EchoSession>*"));
        EXPECT_EQ(lines[1], LogLine(Quorvane::Logging::TRACE, "Finalizing API::ChildObject<API::ICMPv6EchoSessionInfo>*"));
        EXPECT_EQ(lines[2].first, Quorvane::Logging::WARNING);
        // Only the start of the warning is compared: the handle and the exception type. What
        // follows inside the parentheses is left open.
        EXPECT_EQ(lines[2].second.rfind("API::ChildObject<API::ICMPv6EchoSession>*: Caught API::ConfigError(", 0), 0u)
            << lines[2].second;
    }
    EXPECT_EQ(commands.lines().back(), "ICMPv6.DestroySession 601");
    // The refusal neither reaches the caller as an exception nor keeps the session in the
    // protocol's list.
    EXPECT_TRUE(protocol->SessionGet().empty());
}

// A layer releases its protocols in one agreed order, whatever order they were made in:
// IPv4 IGMP, DHCP, ICMP; IPv6 MLD, DHCPv6, ICMPv6.
TEST(Layer3Teardown, TheEchoProtocolGoesLast) {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
    options.moreCommands = [](Quorvane::RPC::Server& server) {
        namespace Comm = Quorvane::Communication;
        // The counter is captured by value because the handlers run after this setup function has
        // ended, and the lambda is mutable so that it can advance its own copy: 800, then 801. The
        // ids themselves are not checked in this test.
        long long next = 800;
        const auto create = [next](const RemoteId&) mutable { return RemoteId(next++); };
        server.add<Comm::IGMP::Create>(create);
        server.add<Comm::IGMP::Destroy>([](const RemoteId&) {});
        server.add<Comm::MLD::Create>(create);
        server.add<Comm::MLD::Destroy>([](const RemoteId&) {});
        server.add<Comm::DHCPv4::Create>(create);
        server.add<Comm::DHCPv6::Create>(create);
    };
    Session s(options);

    // Runs a release under a log capture and returns the class names of the protocols finalized,
    // in order. Ports, layers and other objects are dropped because their handles do not end in
    // "Protocol>".
    const auto finalized = [](auto release) {
        TreeTest::LogCapture log;
        release();
        std::vector<std::string> handles;
        // The matched prefix is 33 characters long, and the name runs from there to the first '>'.
        // "Finalizing API::ChildObject<API::IGMPProtocol>*" has its '>' at position 45, so 12
        // characters, "IGMPProtocol", are kept.
        for (const LogLine& line : log.lines())
            if (line.second.rfind("Finalizing API::ChildObject<API::", 0) == 0 &&
                line.second.find("Protocol>") != std::string::npos)
                handles.push_back(line.second.substr(33, line.second.find('>') - 33));
        return handles;
    };

    API::ZephrodynePort* v4 = s.api->PortCreate("nontrunk-1");
    v4->Layer2EthIISet();
    API::IPv4Configuration* ipv4 = v4->Layer3IPv4Set();
    // The echo protocol is made first and is still expected to be released last.
    ipv4->ProtocolIcmpGet();
    ipv4->ProtocolDhcpGet();
    ipv4->ProtocolIgmpGet();
    EXPECT_EQ(finalized([&] { s.api->PortDestroy(*v4); }),
              (std::vector<std::string>{"IGMPProtocol", "DHCPv4Protocol", "ICMPProtocol"}));

    // The same interface can be taken again because the IPv4 port was destroyed above.
    API::ZephrodynePort* v6 = s.api->PortCreate("nontrunk-1");
    v6->Layer2EthIISet();
    API::IPv6Configuration* ipv6 = v6->Layer3IPv6Set();
    // Made as ICMPv6, MLD, DHCPv6 and released as MLD, DHCPv6, ICMPv6. Neither the creation order
    // nor its reverse gives that list, so the layer's own fixed order is what is tested.
    ipv6->ProtocolIcmpGet();
    ipv6->ProtocolMldGet();
    ipv6->ProtocolDhcpGet();
    EXPECT_EQ(finalized([&] { s.api->PortDestroy(*v6); }),
              (std::vector<std::string>{"MLDProtocol", "DHCPv6Protocol", "ICMPv6Protocol"}));
}

}  // namespace
