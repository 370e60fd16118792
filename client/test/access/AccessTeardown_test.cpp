// Tear-down of the access objects below a port: a PPPoE client releases its PPP object, which
// releases its protocols kind by kind (IPv6CP, IPv4CP, CHAP, PAP); an IPv4 layer releases its
// DHCPv4 client, which releases its session information, and its three protocols in the order
// IGMP, DHCP, ICMP. None of the access objects sends anything.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "access/DHCPv4Protocol.h"
#include "access/DHCPv4SessionInfo.h"
#include "access/PPPProtocol.h"
#include "access/PPPoEClient.h"
#include "port/IPv4Configuration.h"
#include "port/ZephrodynePort.h"
#include "icmp/ICMPProtocol.h"
#include "multicast/IGMPProtocol.h"
#include "Quorvane/Communication/Commands/DHCPv4.h"
#include "Quorvane/Communication/Commands/IGMP.h"
#include "Quorvane/Communication/Commands/PPP.h"
#include "Quorvane/Communication/Commands/PPPoE.h"
#include "support/ObjectTestSupport.h"
#include "support/TrafficServerTestSupport.h"

namespace {

using namespace ServerTest;
using Lines = std::vector<std::string>;

// The access commands, recorded in the server's order of arrival as "<name> <first argument>".
class AccessCommands {
public:
    // Takes the same mutex as lines(), so a test can read the record while a command handler is
    // adding to it.
    void record(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
    }
    // Returns a copy made under the lock, so the caller compares a snapshot that later commands
    // cannot change.
    Lines lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }

private:
    // Mutable because lines() is const and still has to lock it.
    mutable std::mutex mutex_;
    Lines lines_;
};

// The handlers keep a reference to the log, so it must outlive the server that runs them. Each
// test therefore declares its AccessCommands before its Session, which is then destroyed first.
ServerOptions AccessServer(AccessCommands& log) {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
    options.moreCommands = [&log](Quorvane::RPC::Server& server) {
        // Each creation answers with a fixed id of its own. When an id turns up as the argument of
        // a later command, it tells which object that command was meant for: 500 is the PPPoE
        // client, 600 the PPP object, 700 the DHCPv4 client.
        server.add<Comm::PPPoE::Client::Create>([&log](const RemoteId& port) {
            log.record("PPPoE.Client.Create " + port.toString());
            return RemoteId(500LL);
        });
        server.add<Comm::PPP::CreateOnTopOfPPPoE>([&log](const RemoteId& client) {
            log.record("PPP.CreateOnTopOfPPPoE " + client.toString());
            return RemoteId(600LL);
        });
        server.add<Comm::DHCPv4::Create>([&log](const RemoteId& port) {
            log.record("DHCPv4.Create " + port.toString());
            return RemoteId(700LL);
        });
        server.add<Comm::DHCPv4::SessionInfo::CreateSessionInfo>([&log](const RemoteId& client) {
            log.record("DHCPv4.SessionInfo.CreateSessionInfo " + client.toString());
            return RemoteId(701LL);
        });
        server.add<Comm::DHCPv4::SessionInfo::GetCurrentStats>([&log](const RemoteId& info) {
            log.record("DHCPv4.SessionInfo.GetCurrentStats " + info.toString());
            // The Rx counter of 2 is what RxGet() must return in the DHCP test.
            return Comm::DHCPv4::SessionInfo::CurrentStats{1, {{"Rx", 2}}};
        });
        server.add<Comm::IGMP::Create>([&log](const RemoteId& layer) {
            log.record("IGMP.Create " + layer.toString());
            return RemoteId(800LL);
        });
        // Records the id and answers nothing. It is the only destroy command recorded here, so a
        // line from it marks the release of the IGMP protocol.
        server.add<Comm::IGMP::Destroy>([&log](const RemoteId& id) { log.record("IGMP.Destroy " + id.toString()); });
    };
    return options;
}

// The handles released while `release` runs, in order.
template <class Release> Lines Finalized(Release release) {
    // The capture must be in place before release() runs, or the first handles would be missed.
    TreeTest::LogCapture log;
    release();
    Lines handles;
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    // "Finalizing " is 11 characters long, so substr(11) leaves the bare handle, such as
    // "API::ChildObject<API::PPPProtocol>*".
    for (const auto& line : log.lines())
        if (line.second.rfind("Finalizing ", 0) == 0) handles.push_back(line.second.substr(11));
    return handles;
}

// The protocols are added in a mixed order (IPv4CP, PAP, CHAP, IPv6CP, PAP), so the expected list
// can come neither from the order of creation nor from its reverse. With two PAP protocols it also
// shows that every one of a kind is released before the work is done.
TEST(AccessTeardown, PPPReleasesItsProtocolsKindByKindAndSendsNothing) {
    AccessCommands access;
    Session s(AccessServer(access));
    API::ZephrodynePort* port = s.api->PortCreate("nontrunk-1");
    port->Layer2EthIISet();
    API::PPPoEClient* client = port->Layer25PPPoEAdd();
    API::PPPProtocol* ppp = client->PppGet();
    ppp->NcpIpcpAdd();
    ppp->AuthProtocolPapAdd();
    ppp->AuthProtocolChapAdd();
    ppp->NcpIpv6cpAdd();
    ppp->AuthProtocolPapAdd();
    // PppGet() creates the PPP object on top of client 500, the id that the server gave for the
    // PPPoE client. Adding the five protocols leaves no further line in the record.
    EXPECT_EQ(access.lines(), (Lines{"PPPoE.Client.Create " + port->getRemoteId().toString(),
                                     "PPP.CreateOnTopOfPPPoE 500"}));
    // Drops the requests of the set-up, so that the comparison below sees only what comes from the
    // removal onwards. The access record is not cleared, which is why its size is still compared
    // with 2 at the end.
    s.server.clearRequests();

    // The handles of the client and of its PPP object are finalized in this call, so neither
    // pointer is used after it.
    EXPECT_EQ(Finalized([&] { port->Layer25PPPoERemove(*client); }),
              (Lines{"API::ChildObject<API::PPPoEClient>*", "API::ChildObject<API::PPPProtocol>*",
                     "API::ChildObject<API::IPv6CPProtocol>*", "API::ChildObject<API::IPv4CPProtocol>*",
                     "API::ChildObject<API::CHAPProtocol>*", "API::ChildObject<API::PAPProtocol>*",
                     "API::ChildObject<API::PAPProtocol>*"}));
    EXPECT_TRUE(port->Layer25PPPoEGet().empty());
    port->MDLGet();  // a request after the removal: anything the removal sent arrived before it
    EXPECT_EQ(s.server.requests(), Lines{"Port.GetMDL " + port->getRemoteId().toString()});
    EXPECT_EQ(access.lines().size(), 2u);
}

TEST(AccessTeardown, IPv4LayerReleasesItsDHCPClientAndSendsNothingForIt) {
    AccessCommands access;
    Session s(AccessServer(access));
    API::ZephrodynePort* port = s.api->PortCreate("nontrunk-1");
    // Copied now because the port is destroyed before the id is compared with the requests.
    const std::string id = port->getRemoteId().toString();
    port->Layer2EthIISet();
    API::DHCPv4Protocol* dhcp = port->Layer3IPv4Set()->ProtocolDhcpGet();
    // A second get returns the same client and does not create another: the record below has a
    // single DHCPv4.Create.
    EXPECT_EQ(port->Layer3IPv4Get()->ProtocolDhcpGet(), dhcp);
    // This line leads to two commands: the session information is created for client 700, then its
    // counters are asked for under id 701.
    EXPECT_EQ(dhcp->DHCPv4SessionInfoGet()->RxGet(), 2);
    EXPECT_EQ(access.lines(), (Lines{"DHCPv4.Create " + id, "DHCPv4.SessionInfo.CreateSessionInfo 700",
                                     "DHCPv4.SessionInfo.GetCurrentStats 701"}));
    s.server.clearRequests();

    const Lines handles = Finalized([&] { s.api->PortDestroy(*port); });
    // Gives the position of the first matching handle, or -1 when it was not released at all.
    const auto at = [&](const std::string& handle) {
        for (std::size_t i = 0; i < handles.size(); ++i)
            if (handles[i] == handle) return static_cast<long>(i);
        return -1L;
    };
    EXPECT_LT(at("API::ChildObject<API::Layer3Configuration>*"), at("API::ChildObject<API::DHCPv4Protocol>*"));
    EXPECT_LT(at("API::ChildObject<API::DHCPv4Protocol>*"), at("API::ChildObject<API::DHCPv4SessionInfo>*"));
    // This check gives the two comparisons above their full meaning. A missing handle counts as
    // -1, so once the layer is known to be at 0 or later, the client and the session information
    // must have been found after it.
    EXPECT_GE(at("API::ChildObject<API::Layer3Configuration>*"), 0);
    EXPECT_TRUE(s.server.received("Port.Destroy " + id));
    // The port's own request is the only one: the DHCP client and its session information go
    // without a command of their own.
    EXPECT_EQ(s.server.requests(), Lines{"Port.Destroy " + id});
    // Still the two creations and the one request for counters from before the tear-down.
    EXPECT_EQ(access.lines().size(), 3u);
}

TEST(AccessTeardown, IPv4LayerReleasesIGMPThenDHCPThenICMP) {
    AccessCommands access;
    Session s(AccessServer(access));
    API::ZephrodynePort* port = s.api->PortCreate("nontrunk-1");
    const std::string portId = port->getRemoteId().toString();
    port->Layer2EthIISet();
    API::IPv4Configuration* ipv4 = port->Layer3IPv4Set();
    ipv4->ProtocolIcmpGet();  // made first, released last
    ipv4->ProtocolDhcpGet();
    ipv4->ProtocolIgmpGet();
    const Lines handles = Finalized([&] { s.api->PortDestroy(*port); });
    // Keeps only the handles of the three protocols, in their order of release, so that other
    // objects finalized with the port don't disturb the comparison. Comparing whole lists also
    // requires that each of the three is released exactly once.
    Lines slots;
    for (const std::string& handle : handles)
        if (handle == "API::ChildObject<API::IGMPProtocol>*" || handle == "API::ChildObject<API::DHCPv4Protocol>*" ||
            handle == "API::ChildObject<API::ICMPProtocol>*")
            slots.push_back(handle);
    EXPECT_EQ(slots, (Lines{"API::ChildObject<API::IGMPProtocol>*", "API::ChildObject<API::DHCPv4Protocol>*",
                            "API::ChildObject<API::ICMPProtocol>*"}));
    // One-way, before the port's own Destroy on the same connection.
    ASSERT_TRUE(s.server.received("Port.Destroy " + portId));
    // 800 is the id answered to IGMP.Create. The DHCP client is released after the IGMP protocol,
    // yet the IGMP line stays the last one, so that release adds nothing to the record.
    EXPECT_EQ(access.lines().back(), "IGMP.Destroy 800");
}

}  // namespace
