// Connecting to traffic servers through the root: what a failed connection becomes, the port
// and time-out rules, the server's own requests and the tear-down of a server with ports.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "session/CommunicationCompatibility.h"
#include "session/ConnectionParameters.h"
#include "support/ObjectTestSupport.h"
#include "session/PhysicalInterface.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "Quorvane/RPC/Client.h"
#include "support/TrafficServerTestSupport.h"
#include "session/User.h"
#include "session/ZephrodyneInterface.h"
#include "port/ZephrodynePort.h"
#include "session/ZephrodyneServerServiceInfo.h"

namespace {

using namespace ServerTest;
using API::Zephrodyne;
using API::ZephrodyneServer;

// Points the probe of the older server generation at `port` for the length of a test.
class ProbePort {
public:
    // The setter returns the port it replaces; the destructor puts that one back, so a test that
    // fails or throws half-way leaves no redirected probe for the tests after it.
    explicit ProbePort(int port) : saved_(API::CommunicationCompatibility::SetServer1xPort(port)) {}
    ~ProbePort() { API::CommunicationCompatibility::SetServer1xPort(saved_); }

private:
    int saved_;
};

// The listener is destroyed only after its port number has been read for the return value, so the
// caller gets a port that was just in use and on which nothing listens any more.
unsigned short ClosedPort() {
    PlainListener gone(PlainListener::Mode::Accepting);
    return gone.port();
}

// No probe reached `legacy`: a marker connection made now is the first one it accepts.
void ExpectNotProbed(const PlainListener& legacy) {
    // Had an earlier call probed this listener, that connection would already be counted and the
    // marker would bring the total to 2, failing the exact comparison below.
    EXPECT_TRUE(API::CommunicationCompatibility::CheckServer("127.0.0.1", legacy.port()));
    EXPECT_TRUE(legacy.acceptedAtLeast(1));
    EXPECT_EQ(legacy.accepted(), 1);
}

// Returns a copy of the exception, so that a test can examine it after the handler has ended. An
// exception of another type passes through and fails the test.
template <class E> E Caught(const std::function<void()>& call) {
    try {
        call();
    } catch (const E& e) {
        return e;
    }
    // Thrown outside the try block, so it leaves this helper even when E is a base of
    // std::logic_error.
    throw std::logic_error("nothing of the expected type was thrown");
}

TEST(ServerAdd, ConnectsReadsTheInterfacesAndListsTheServer) {
    TrafficServer::Options options;
    // One interface of type nontrunk; the client derives the name nontrunk-1 for it, which is
    // checked below.
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(7LL)})};
    TrafficServer server(options);
    Zephrodyne* root = Zephrodyne::InstanceGet();
    // The root is one object for the whole process and other tests use it too, so the counts are
    // compared with this value and not with fixed numbers.
    const std::size_t before = root->ServerCount();

    ZephrodyneServer* api = root->ServerAdd("127.0.0.1", server.port(), FiveSeconds);

    EXPECT_EQ(api->ParentGet(), root);
    EXPECT_EQ(root->ServerCount(), before + 1);
    EXPECT_EQ(root->ServerGet().back(), api);
    EXPECT_EQ(api->getClient().port(), server.port());
    EXPECT_EQ(api->HostGet(), "127.0.0.1");
    EXPECT_EQ(api->InterfaceNamesGet(), std::vector<std::string>{"nontrunk-1"});
    EXPECT_EQ(api->ServiceInfoGet()->ParentGet(), api);
    EXPECT_EQ(api->TimestampGet(), 1700000000123456789LL);
    EXPECT_NE(api->DescriptionGet().find("Timestamp: 1700000000123456789"), std::string::npos);
    EXPECT_EQ(root->APIVersionGet(), "2.24.0");
    // The root destroys the server object here; api must not be used after this line.
    root->ServerRemove(*api);
    EXPECT_EQ(root->ServerCount(), before);
}

TEST(ServerAdd, ARefusedConnectionIsUnreachableWithoutProbing) {
    // This listener would answer a probe. If a refused connection led to one, the error would be
    // the incompatible one and not the unreachable one.
    PlainListener legacy(PlainListener::Mode::Accepting);
    ProbePort probe(legacy.port());
    const unsigned short closed = ClosedPort();
    Zephrodyne* root = Zephrodyne::InstanceGet();
    // The children are counted as well as the servers elsewhere, because a server object whose
    // construction failed could remain attached to the root without being in its server list.
    const std::size_t children = root->GetMetaDataChildren().size();

    const auto e = Caught<API::ZephrodyneServerUnreachable>(
        [&] { root->ServerAdd("127.0.0.1", closed, FiveSeconds); });

    EXPECT_EQ(e.getInfo(), "127.0.0.1:" + std::to_string(closed));
    EXPECT_EQ(e.getPublicName(), "ZephrodyneServerUnreachable");
    ExpectNotProbed(legacy);
    EXPECT_EQ(root->GetMetaDataChildren().size(), children);
}

// A host whose server drops the connection while it is set up: the older generation's port
// tells an incompatible server from an unreachable one.
TEST(ServerAdd, AConnectionLostWhileSettingUpProbesTheOlderGeneration) {
    // Both listeners run in the same mode: one plays the host being added, where the TCP connect
    // succeeds but the set-up does not, and the other plays the older generation's port.
    PlainListener dropping(PlainListener::Mode::Accepting);
    PlainListener legacy(PlainListener::Mode::Accepting);
    Zephrodyne* root = Zephrodyne::InstanceGet();
    const std::size_t children = root->GetMetaDataChildren().size();
    {
        // Each block has its own ProbePort, so the first redirection is undone before the second
        // is made.
        ProbePort probe(legacy.port());
        const auto e = Caught<API::ZephrodyneServerIncompatible>(
            [&] { root->ServerAdd("127.0.0.1", dropping.port(), FiveSeconds); });
        // The incompatible error carries the host alone, while the unreachable error in the second
        // block carries host and port.
        EXPECT_EQ(e.getInfo(), "127.0.0.1");
        EXPECT_TRUE(legacy.acceptedAtLeast(1));
    }
    {
        // Same failure of the host as above, but now nothing answers the probe, so the outcome
        // falls back to unreachable.
        ProbePort probe(ClosedPort());
        const auto e = Caught<API::ZephrodyneServerUnreachable>(
            [&] { root->ServerAdd("127.0.0.1", dropping.port(), FiveSeconds); });
        EXPECT_EQ(e.getInfo(), "127.0.0.1:" + std::to_string(dropping.port()));
    }
    EXPECT_EQ(root->GetMetaDataChildren().size(), children);
}

TEST(ServerAdd, AHostThatDoesNotResolveIsUnreachable) {
    // The top-level domain .invalid is reserved and has no hosts, so the lookup fails on any
    // network that follows the standard.
    const auto e = Caught<API::ZephrodyneServerUnreachable>(
        [] { Zephrodyne::InstanceGet()->ServerAdd("no-such-host.invalid", 9002, FiveSeconds); });
    EXPECT_EQ(e.getInfo(), "no-such-host.invalid:9002");
    // The probe itself reports a failed lookup as false and does not throw, so it cannot replace
    // the error that led to it.
    EXPECT_FALSE(API::CommunicationCompatibility::CheckServer("no-such-host.invalid", 9001));
}

TEST(ServerAdd, PortsAreTakenModulo65536) {
    // Negative ports wrap upwards: 9002 - 65536 is -56534 and gives 9002 again, and -1 gives
    // 65535. INT_MAX is 32767 * 65536 + 65535, hence 65535, and INT_MIN is an exact multiple of
    // 65536, hence 0.
    const struct {
        int port;
        unsigned short connected;
    } cases[] = {{9002, 9002}, {9002 + 65536, 9002}, {9002 - 65536, 9002}, {0, 0},       {65536, 0},
                 {-1, 65535},  {INT_MAX, 65535},    {INT_MIN, 0},         {65535, 65535}};
    for (const auto& c : cases) EXPECT_EQ(API::Detail::ConnectionPort(c.port), c.connected) << c.port;
}

TEST(ServerAdd, HostsWithANulByteAreRefusedBeforeConnecting) {
    // A working server has to listen here: if the host were cut at the NUL, the connection would
    // succeed and the test would notice.
    TrafficServer server;
    Zephrodyne* root = Zephrodyne::InstanceGet();
    const std::size_t before = root->ServerCount();
    // The resolver would take the part before the NUL: the server at 127.0.0.1.
    for (const std::string& host : {std::string("127.0.0.1\0junk", 14), std::string("127.0.0.1\0", 10),
                                   std::string("\0", 1)}) {
        // The strings are built with explicit lengths, 14, 10 and 1, because a plain literal would
        // end at the NUL. A failure prints the length, which tells the three cases apart where the
        // text would not.
        EXPECT_THROW(root->ServerAdd(host, server.port(), FiveSeconds), API::ConfigError) << host.size();
        EXPECT_THROW(root->ConvalloAdd(host, server.port(), FiveSeconds), API::ConfigError) << host.size();
    }
    EXPECT_EQ(root->ServerCount(), before);
    // The empty log shows that the refusal came before any request went out.
    EXPECT_TRUE(server.requests().empty());
}

TEST(ServerAdd, TimeOutsCountInWholeSecondsAndUnderOneGiveTheDefault) {
    // Nanoseconds are cut down to whole seconds, so 2500000000 gives 2. 999999999 comes to 0
    // seconds and, like zero and negative values, gives 10. LLONG_MAX is about 9.2 billion
    // seconds, more than an int holds, and is limited to INT_MAX.
    const struct {
        long long ns;
        int seconds;
    } cases[] = {{500000000LL, 10},  {0, 10},          {-5000000000LL, 10},  {999999999LL, 10}, {LLONG_MIN, 10},
                 {1000000000LL, 1}, {2500000000LL, 2}, {10000000000LL, 10}, {LLONG_MAX, INT_MAX}};
    for (const auto& c : cases) EXPECT_EQ(API::Detail::ConnectionTimeoutSeconds(c.ns), c.seconds) << c.ns;
}

TEST(ServerAdd, ASubSecondTimeOutGivesUpAfterTheDefaultTenSeconds) {
    PlainListener full(PlainListener::Mode::Full);  // connects hang
    const auto start = std::chrono::steady_clock::now();
    const auto e = Caught<API::ZephrodyneServerUnreachable>(
        [&] { Zephrodyne::InstanceGet()->ServerAdd("127.0.0.1", full.port(), 500000000LL); });
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(e.getInfo(), "127.0.0.1:" + std::to_string(full.port()));
    // The lower bound proves that the 500 ms asked for were not used; it sits a little under ten
    // seconds to allow for timer tolerance. The upper bound leaves room for a slow machine. This
    // test therefore takes about ten seconds to run.
    EXPECT_GE(elapsed, 9500ms);
    EXPECT_LT(elapsed, 15s);
}

TEST(ServerAdd, ErrorsOfTheFirstInterfaceListingArriveUntranslatedAndLeaveNoChild) {
    TrafficServer server;
    // The switch is set before the server is added, so the interface listing that belongs to the
    // set-up is the call that fails.
    server.failInterfaces = true;
    Zephrodyne* root = Zephrodyne::InstanceGet();
    const std::size_t before = root->ServerCount();
    try {
        root->ServerAdd("127.0.0.1", server.port(), FiveSeconds);
        ADD_FAILURE() << "no error";
    } catch (const API::Exception&) {
        // An error of the API's own hierarchy would mean that the set-up path had translated it;
        // callers get the RPC exception at this point.
        ADD_FAILURE() << "translated";
    } catch (const Quorvane::RPC::Exception& e) {
        // The RPC exception carries a list of type names, and the last of them is the one the
        // server raised.
        EXPECT_EQ(e.getTypes().back(), "ConfigError");
        EXPECT_EQ(e.getMessage(), "no interfaces today");
    }
    EXPECT_EQ(root->ServerCount(), before);

    // Once the server is set up, the same error is translated.
    server.failInterfaces = false;
    // The listing has to work while the server is added; the switch is turned on again only
    // afterwards, so that the failure hits Update.
    ZephrodyneServer* api = root->ServerAdd("127.0.0.1", server.port(), FiveSeconds);
    server.failInterfaces = true;
    EXPECT_THROW(api->Update(), API::ConfigError);
    root->ServerRemove(*api);
}

TEST(ServerAdd, AMalformedInterfaceListRaisesAndLeavesNoChild) {
    TrafficServer::Options options;
    options.malformedInterfaces = true;
    TrafficServer server(options);
    Zephrodyne* root = Zephrodyne::InstanceGet();
    const std::size_t before = root->ServerCount();
    // Only std::exception is asked for: the test fixes that the add fails and leaves nothing
    // behind, not which type reports it.
    EXPECT_THROW(root->ServerAdd("127.0.0.1", server.port(), FiveSeconds), std::exception);
    EXPECT_EQ(root->ServerCount(), before);
}

TEST(ConvalloAdd, EveryConnectionFailureIsConvalloUnreachable) {
    PlainListener legacy(PlainListener::Mode::Accepting);
    // The older generation's port answers here too, so a probe on the dropped connection would
    // succeed. ServerAdd would report an incompatible server in that case; ConvalloAdd must not
    // look.
    ProbePort probe(legacy.port());
    PlainListener dropping(PlainListener::Mode::Accepting);
    Zephrodyne* root = Zephrodyne::InstanceGet();
    // The first port refuses the connection and the second accepts and then loses it, the two
    // cases that ServerAdd tells apart.
    for (unsigned short port : {ClosedPort(), dropping.port()}) {
        const auto e = Caught<API::ConvalloUnreachable>([&] { root->ConvalloAdd("127.0.0.1", port, FiveSeconds); });
        EXPECT_EQ(e.getInfo(), "127.0.0.1:" + std::to_string(port));
    }
    ExpectNotProbed(legacy);
    EXPECT_TRUE(root->ConvalloGet().empty());
}

TEST(Root, RemovingKeepsTheOrderOfTheOthersAndIgnoresStrangers) {
    TrafficServer s1, s2, s3;
    Zephrodyne* root = Zephrodyne::InstanceGet();
    // Clears whatever earlier tests left, since the counts below are absolute.
    root->ServerRemoveAll();
    ZephrodyneServer* a = root->ServerAdd("127.0.0.1", s1.port(), FiveSeconds);
    ZephrodyneServer* b = root->ServerAdd("127.0.0.1", s2.port(), FiveSeconds);
    ZephrodyneServer* c = root->ServerAdd("127.0.0.1", s3.port(), FiveSeconds);
    {
        // Its parent is the root, but only ServerAdd enters a server in the list. The object lives
        // on the stack, so a removal that deleted it would destroy it twice.
        ZephrodyneServer stranger(*root, "127.0.0.1", s1.port(), FiveSeconds);  // not in the list
        root->ServerRemove(stranger);
        EXPECT_EQ(root->ServerCount(), 3u);
    }
    // The proxy becomes false when its object is destroyed, which is how the test sees the
    // deletion without touching b afterwards.
    proxy::Proxy<ZephrodyneServer> removed(b);
    root->ServerRemove(*b);
    EXPECT_FALSE(removed);
    EXPECT_EQ(root->ServerGet(), (std::vector<ZephrodyneServer*>{a, c}));
    root->ServerRemoveAll();
    EXPECT_EQ(root->ServerCount(), 0u);
    EXPECT_TRUE(root->ServerGet().empty());
}

TEST(ZephrodyneServer, RemovalSendsEveryPortsDestroyBeforeClosing) {
    TrafficServer::Options options;
    options.interfaces = {MakeDescriptor("trunk", "00:01", {RemoteId(1LL), RemoteId(2LL)})};
    TrafficServer server(options);
    Zephrodyne* root = Zephrodyne::InstanceGet();
    ZephrodyneServer* api = root->ServerAdd("127.0.0.1", server.port(), FiveSeconds);
    // The ids are copied out now, because removing the server destroys the port objects.
    const RemoteId first = api->PortCreate("trunk-1-1")->getRemoteId();
    const RemoteId second = api->PortCreate("trunk-1-2")->getRemoteId();
    root->ServerRemove(*api);
    EXPECT_TRUE(server.received("Port.Destroy " + second.toString()));
    EXPECT_TRUE(server.received("Port.Destroy " + first.toString()));
    const std::vector<std::string> r = server.requests();
    // With two ports the destroys must fill the last two places of the log: the second port's here
    // and the first port's after it. The opposite order, or a further request behind them, fails
    // this check.
    EXPECT_EQ(r[r.size() - 2], "Port.Destroy " + second.toString()) << "the last created goes first";
}

TEST(ZephrodyneServer, UsersAreRebuiltOnEveryCallAndUnknownInterfacesSkipped) {
    TrafficServer::Options options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(7LL)})};
    // Id 7 belongs to the interface above. Id 99 belongs to none, so its user ghost has nothing to
    // hang below and is left out.
    options.users = {{RemoteId(7LL), {"ann", "bob"}}, {RemoteId(99LL), {"ghost"}}};
    Session session(options);
    const std::vector<API::User*> first = session.api->UsersGet();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->NameGet(), "ann");
    EXPECT_EQ(first[1]->NameGet(), "bob");
    EXPECT_EQ(first[0]->InterfaceGet(), session.api->InterfaceGetByName("nontrunk-1"));
    EXPECT_EQ(first[0]->ParentGet(), session.api->InterfaceGetByName("nontrunk-1"));
    // This call destroys the user objects returned by the first one, so the pointers in first must
    // not be followed from here on.
    const std::vector<API::User*> second = session.api->UsersGet();
    EXPECT_EQ(second.size(), 2u);
    // The users of the first call are gone from the interface.
    EXPECT_EQ(session.api->InterfaceGetByName("nontrunk-1")->GetMetaDataChildren().size(), 2u);
    // Both calls asked the server; the list is not kept between them.
    EXPECT_EQ(session.server.count("Server.GetUsers"), 2u);
}

TEST(PortsStart, OneRequestPerServerWithThatServersPortsInOrder) {
    TrafficServer::Options options;
    options.interfaces = {MakeDescriptor("trunk", "00:01", {RemoteId(1LL), RemoteId(2LL)})};
    // Each session has a server of its own, but both hang below the same root, so one.root can
    // start ports of both.
    Session one(options), two(options);
    API::ZephrodynePort* a1 = one.api->PortCreate("trunk-1-1");
    API::ZephrodynePort* a2 = one.api->PortCreate("trunk-1-2");
    API::ZephrodynePort* b1 = two.api->PortCreate("trunk-1-1");
    // Drops the requests made by set-up and port creation, so that the whole log can be compared
    // below.
    one.server.clearRequests();
    two.server.clearRequests();

    // The mixed list is split by server with the order kept: the first server gets a2, a1, a2 and
    // the second gets b1. A port named twice is sent twice.
    one.root->PortsStart({a2, b1, a1, a2});
    EXPECT_EQ(one.server.requests(), (std::vector<std::string>{"Server.StartPorts " + Join({a2->getRemoteId(), a1->getRemoteId(), a2->getRemoteId()})}));
    EXPECT_EQ(two.server.requests(), (std::vector<std::string>{"Server.StartPorts " + b1->getRemoteId().toString()}));

    // An empty list yields no server to address, so the root sends nothing.
    one.root->PortsStop({});
    EXPECT_EQ(one.server.count("Server.StopPorts"), 0u);
    one.api->PortsStop({});  // the server's own call sends the empty list
    EXPECT_EQ(one.server.requests().back(), "Server.StopPorts ");
    // All ports go out in the order of their creation, a1 before a2, whatever order earlier calls
    // used.
    one.api->PortsStartAll();
    EXPECT_EQ(one.server.requests().back(), "Server.StartPorts " + Join({a1->getRemoteId(), a2->getRemoteId()}));
}

TEST(PortsStart, AServerRefusesPortsOfAnotherServer) {
    TrafficServer::Options options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(1LL)})};
    // Both servers offer an interface of the same name, so the two ports below have the same
    // origin by name and differ in the server that owns them.
    Session one(options), two(options);
    API::ZephrodynePort* mine = one.api->PortCreate("nontrunk-1");
    API::ZephrodynePort* foreign = two.api->PortCreate("nontrunk-1");
    one.server.clearRequests();
    // The valid port comes first in the list, yet nothing may be sent: the whole list is checked
    // before the request is made.
    EXPECT_THROW(one.api->PortsStart({mine, foreign}), API::ConfigError);
    EXPECT_THROW(one.api->PortsStop({foreign}), API::ConfigError);
    EXPECT_THROW(one.api->PortsStart({nullptr}), API::ConfigError);
    // The root refuses a null entry as well, again before the valid port ahead of it causes a
    // request.
    EXPECT_THROW(one.root->PortsStart({mine, nullptr}), API::ConfigError);
    EXPECT_TRUE(one.server.requests().empty());
}

}  // namespace
