// A traffic port: its frame size, start and stop, its attributes, its result objects, the rules
// of its layer stack, the lists of objects placed on it, and its tear-down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "port/Layer2Configuration.h"
#include "port/Layer2_5Configuration.h"
#include "port/Layer3Configuration.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "support/TrafficServerTestSupport.h"
#include "port/ZephrodynePort.h"
#include "port/ZephrodynePortResultHistory.h"
#include "port/ZephrodynePortResultSnapshot.h"

namespace {

using namespace ServerTest;
using API::PortChildKind;
using API::ZephrodynePort;

// What the test objects below did, in order.
std::vector<std::string> sJournal;

// A layer 2 that keeps its address in memory, so setting it sends nothing. It writes its journal
// entry before the base class finalizes, so the journal gives the order in which finalizing
// begins.
class TestLayer2 : public API::Layer2Configuration {
public:
    explicit TestLayer2(ZephrodynePort* port) : Layer2Configuration(port, "TestLayer2") {}
    void Finalize() override {
        sJournal.push_back("finalize layer 2");
        Layer2Configuration::Finalize();
    }
    void AddressSet(const std::string& address) override { address_ = address; }
    std::string AddressGet() const override { return address_; }

private:
    std::string address_;
};

// Version is not used in the body. It only makes TestIPv4 and TestIPv6 distinct types, so that a
// lookup by type can miss.
template <int Version> class TestLayer3 : public API::Layer3Configuration {
public:
    explicit TestLayer3(ZephrodynePort& port) : Layer3Configuration(port, "TestLayer3") {}
    void Finalize() override {
        sJournal.push_back("finalize layer 3");
        Layer3Configuration::Finalize();
    }
};
using TestIPv4 = TestLayer3<4>;
using TestIPv6 = TestLayer3<6>;

// An object placed on a port as one of the kinds: created with Test.CreateChild, destroyed
// one-way with Test.DestroyChild.
template <PortChildKind Kind> class TestChild : public API::AbstractObject,
                                                public Quorvane::RPC::AbstractClientObject {
public:
    static constexpr PortChildKind PortKind = Kind;
    // Each instantiation has its own flag: setting it on TestStream leaves TestTrigger and
    // TestVlan alone. It outlives a test, so whoever sets it must put it back.
    static inline bool failInitialize = false;

    // The create request is sent while the base class is being built. A refused request therefore
    // throws before any child exists, and no Finalize or Test.DestroyChild follows.
    explicit TestChild(ZephrodynePort& port)
        : AbstractObject(port, "TestChild"),
          Quorvane::RPC::AbstractClientObject(port.getClient(),
                                              port.send<Comm::Test::CreateChild>(static_cast<int>(Kind))) {}
    void Initialize() override {
        // By now the constructor has already created the server's object, so this failure, unlike
        // a refused create, leaves something to destroy.
        if (failInitialize) throw std::runtime_error("no initialize");
        AbstractObject::Initialize();
    }
    void Finalize() override {
        // The kind goes into the journal as its number: 17 for a stream, 21 for a trigger, 6 for a
        // VLAN tag.
        sJournal.push_back("finalize " + std::to_string(static_cast<int>(Kind)) + " " + this->getRemoteId().toString());
        this->getClient()->template send_no_return<Comm::Test::DestroyChild>(this->getRemoteId());
        AbstractObject::Finalize();
    }
};
using TestStream = TestChild<PortChildKind::Stream>;
using TestTrigger = TestChild<PortChildKind::TriggerBasic>;
using TestVlan = TestChild<PortChildKind::VLANTag>;

ServerOptions OneInterface() {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
    return options;
}

// A session with one port already open. The base class must come up first because api creates the
// port, and port must stay declared before id, which is read from it. The journal is shared by the
// whole program, so it is emptied here of what earlier sessions left; opening a second session
// inside a test empties it too.
struct PortSession : Session {
    PortSession() : Session(OneInterface()), port(api->PortCreate("nontrunk-1")), id(port->getRemoteId().toString()) {
        sJournal.clear();
    }
    ZephrodynePort* port;
    // Kept as text so that expected requests can still be built after the port is destroyed.
    std::string id;
};

TEST(Port, MaximumFrameSizeStartAndStopAreOneRequestEach) {
    PortSession s;
    // Drops the requests made while the session and port were set up, so the exact list below
    // starts with this test's own calls.
    s.server.clearRequests();
    EXPECT_EQ(s.port->MDLGet(), 1518u);
    s.port->MDLSet(4294967295u);  // unchecked, with the bits of -1
    EXPECT_EQ(s.port->MDLGet(), 4294967295u);
    EXPECT_EQ(s.port->MDLMaximumGet(), 9018u);
    s.port->Start();
    s.port->Stop();
    // The second Port.GetMDL shows that a set value is not remembered on the client. The value
    // travels as a signed 32-bit number: 4294967295 - 4294967296 = -1, and reading it back gives
    // 4294967295 again.
    EXPECT_EQ(s.server.requests(),
              (std::vector<std::string>{"Port.GetMDL " + s.id, "Port.SetMDL " + s.id + " -1", "Port.GetMDL " + s.id,
                                        "Port.GetMaximumMDL " + s.id, "Port.Start " + s.id, "Port.Stop " + s.id}));

    // Each description asks again.
    s.server.mdl = 64;
    // The 64 was put in on the server's side only, so it can appear in the text only if the
    // description fetches it anew; the client last set 4294967295.
    const std::string described = s.port->DescriptionGet();
    EXPECT_NE(described.find("MDL: 64"), std::string::npos) << described;
    EXPECT_NE(described.find("Maximum MDL: 9018"), std::string::npos) << described;
    EXPECT_NE(described.find("Name: nontrunk-1"), std::string::npos) << described;

    s.server.failCommand("Port.SetMDL");
    EXPECT_THROW(s.port->MDLSet(10000), API::ConfigError);
    // The refused 10000 left no trace, and the server's 64 still stands.
    EXPECT_EQ(s.port->MDLGet(), 64u);
}

TEST(Port, ResultObjectsAreMadeOnceAndClearedBeforeTheServerResets) {
    PortSession s;
    s.server.clearRequests();
    s.port->ResultClear();  // no result object yet
    // With nothing to clear locally the reset is still sent, and clearing does not create a result
    // object.
    EXPECT_EQ(s.server.requests(), std::vector<std::string>{"Port.ResetCounters " + s.id});
    EXPECT_TRUE(s.port->GetChildrenByType<API::AbstractRefreshableResult>().empty());

    API::ZephrodynePortResultSnapshot* snapshot = s.port->ResultGet();
    API::ZephrodynePortResultHistory* history = s.port->ResultHistoryGet();
    EXPECT_EQ(s.port->ResultGet(), snapshot);
    EXPECT_EQ(s.port->ResultHistoryGet(), history);
    // Two calls to each getter gave one request each: the first makes the object and refreshes it,
    // the second hands back the same pointer without asking.
    EXPECT_EQ(s.server.count("Port.GetCounters"), 1u);
    EXPECT_EQ(s.server.count("Port.GetHistoryCounters"), 1u);

    // A refused first refresh makes no object; the next request tries again.
    PortSession t;
    // The second session has its own server, so this failure cannot disturb the counts of the
    // first.
    t.server.failCommand("Port.GetCounters");
    EXPECT_THROW(t.port->ResultGet(), API::ConfigError);
    EXPECT_TRUE(t.port->GetChildrenByType<API::AbstractRefreshableResult>().empty());
    t.server.healCommand("Port.GetCounters");
    EXPECT_NE(t.port->ResultGet(), nullptr);
}

TEST(Port, LayerStackGrowsInOrderAndIsNeverReplaced) {
    PortSession s;
    // Turns a call into the message of its ConfigError, so the reason for a refusal is compared
    // and not just its type. A call that succeeds gives "no error", and any other exception
    // escapes and fails the test.
    const auto text = [](auto call) -> std::string {
        try {
            call();
        } catch (const API::ConfigError& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(text([&] { s.port->Layer2Get(); }), "Layer 2 not set");
    EXPECT_EQ(text([&] { s.port->Layer3Create<TestIPv4>(*s.port); }), "Layer 2 not set");
    // Needing layer 2 is a rule of the kind: the list tests add streams to a port that has no
    // layers.
    EXPECT_EQ(text([&] { s.port->ChildAdd<TestVlan>(); }), "Layer 2 not set");
    EXPECT_EQ(text([&] { s.port->Layer3Get(); }), "Layer 3 not set");
    // The constructor of TestVlan sends Test.CreateChild, so a count of zero means the stack was
    // checked before the object was built.
    EXPECT_EQ(s.server.count("Test.CreateChild"), 0u);

    TestLayer2* layer2 = s.port->Layer2Create<TestLayer2>(s.port);
    EXPECT_EQ(text([&] { s.port->Layer2Create<TestLayer2>(s.port); }), "Layer 2 already set");
    EXPECT_EQ(s.port->Layer2Get(), layer2);
    EXPECT_EQ(layer2->PortGet(), s.port);
    EXPECT_EQ(layer2->ParentGet(), s.port);

    TestIPv6* layer3 = s.port->Layer3Create<TestIPv6>(*s.port);
    // Both versions share one layer 3 place, so an IPv4 layer is refused once an IPv6 layer is
    // there.
    EXPECT_EQ(text([&] { s.port->Layer3Create<TestIPv4>(*s.port); }), "Layer 3 already set");
    EXPECT_EQ(s.port->Layer3GetAs<TestIPv6>(), layer3);
    EXPECT_EQ(s.port->Layer3GetAs<TestIPv4>(), nullptr);  // another kind: no object, no error
    EXPECT_EQ(layer3->PortGet(), s.port);
}

TEST(Layer3Configuration, AcceptsPlainIPv4AndIPv6Addresses) {
    // 256 is over the octet limit of 255; a prefix length and a host name are refused as well.
    const std::pair<const char*, bool> cases[] = {
        {"192.168.0.1", true}, {"fe80::1", true}, {"192.168.0.256", false}, {"10.1.1.2/24", false}, {"router", false},
    };
    for (const auto& c : cases) EXPECT_EQ(API::Layer3Configuration::IsValidLayer3Address(c.first), c.second) << c.first;
}

TEST(PortChildLists, AddGetAndRemoveKeepTheOrderOfAddition) {
    PortSession s;
    EXPECT_TRUE(s.port->ChildGet<TestStream>().empty());
    TestStream* a = s.port->ChildAdd<TestStream>();
    TestStream* b = s.port->ChildAdd<TestStream>();
    TestStream* c = s.port->ChildAdd<TestStream>();
    // A vector of its own, so it keeps three entries when the port's list later shrinks to a and
    // c.
    const std::vector<TestStream*> copy = s.port->ChildGet<TestStream>();
    EXPECT_EQ(copy, (std::vector<TestStream*>{a, b, c}));
    EXPECT_EQ(s.server.count("Test.CreateChild " + s.id + " 17"), 3u);
    EXPECT_EQ(a->ParentGet(), s.port);

    // Read before the removal, because b must not be used after it.
    const std::string bId = b->getRemoteId().toString();
    s.port->ChildRemove(*b);
    EXPECT_EQ(s.port->ChildGet<TestStream>(), (std::vector<TestStream*>{a, c}));
    EXPECT_EQ(copy.size(), 3u);
    EXPECT_TRUE(s.server.received("Test.DestroyChild " + bId));

    // Another port's object, or a kind without a list yet, changes nothing.
    ZephrodynePort* other = s.api->PortCreate("nontrunk-1");
    TestStream* foreign = other->ChildAdd<TestStream>();
    // The stream belongs to the other port, so it is not found in this port's list: it stays where
    // it is and both lists keep their size.
    s.port->ChildRemove(*foreign);
    EXPECT_EQ(other->ChildGet<TestStream>(), std::vector<TestStream*>{foreign});
    EXPECT_EQ(s.port->ChildGet<TestStream>().size(), 2u);
    EXPECT_TRUE(s.port->ChildGet<TestTrigger>().empty());
}

TEST(PortChildLists, AFailedAddLeavesTheListAndDestroysWhatItCreated) {
    PortSession s;
    s.server.failCommand("Test.CreateChild");
    EXPECT_THROW(s.port->ChildAdd<TestStream>(), API::ConfigError);
    EXPECT_TRUE(s.port->ChildGet<TestStream>().empty());
    // The create itself was refused, so there is no id to destroy.
    EXPECT_EQ(s.server.count("Test.DestroyChild"), 0u);

    s.server.healCommand("Test.CreateChild");
    TestStream::failInitialize = true;
    EXPECT_THROW(s.port->ChildAdd<TestStream>(), std::runtime_error);
    // EXPECT_THROW lets the test go on after a failure, so this line is reached either way. An
    // ASSERT form could return early and leave the flag set for later tests.
    TestStream::failInitialize = false;
    EXPECT_TRUE(s.port->ChildGet<TestStream>().empty());
    // The refused child took the next id after the port's.
    EXPECT_TRUE(s.server.received("Test.DestroyChild " + std::to_string(std::stoll(s.id) + 1)));
    EXPECT_EQ(s.port->GetMetaDataChildren().size(), 0u);
}

TEST(Port, TearDownReleasesTrafficThenLayer3ThenLayer25ThenLayer2ThenDestroysThePort) {
    PortSession s;
    // Layer 2 has to come first, since both the VLAN tag and layer 3 are refused without it.
    s.port->Layer2Create<TestLayer2>(s.port);
    const std::string vlan = s.port->ChildAdd<TestVlan>()->getRemoteId().toString();
    s.port->Layer3Create<TestIPv4>(*s.port);
    const std::string stream = s.port->ChildAdd<TestStream>()->getRemoteId().toString();
    const std::string trigger = s.port->ChildAdd<TestTrigger>()->getRemoteId().toString();
    // The result and capability objects are there to show that they add no request of their own to
    // the tear-down.
    s.port->ResultGet();
    s.port->CapabilityListGet();

    s.server.clearRequests();
    s.api->PortDestroy(*s.port);
    // Traffic objects go while the layers still stand, and the VLAN tag goes between layer 3 and
    // the layer 2 it depends on.
    EXPECT_EQ(sJournal, (std::vector<std::string>{"finalize 21 " + trigger, "finalize 17 " + stream,
                                                  "finalize layer 3", "finalize 6 " + vlan, "finalize layer 2"}));
    ASSERT_TRUE(s.server.received("Port.Destroy " + s.id));
    const std::vector<std::string> sent = s.server.requests();
    // The port's own destroy has to be last, so that each child is released while its port still
    // exists on the server.
    EXPECT_EQ(sent.back(), "Port.Destroy " + s.id);
    EXPECT_EQ(sent.size(), 4u);  // three Test.DestroyChild, then the port's own
}

}  // namespace
