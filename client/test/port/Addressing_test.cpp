// The addressing of a traffic port: its Ethernet identity, its VLAN tags, and its IPv4 and IPv6
// layers, against the test traffic server.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "port/EthernetConfiguration.h"
#include "port/IPv4Configuration.h"
#include "port/IPv6Configuration.h"
#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "support/TrafficServerTestSupport.h"
#include "port/VLANTag.h"
#include "port/ZephrodynePort.h"

namespace {

using namespace ServerTest;
using API::EthernetConfiguration;
using API::EthernetEncoding;
using API::ZephrodynePort;
using Lines = std::vector<std::string>;

// With vlanStacking the client addresses tags through the ByIndex commands; without it, it uses
// the commands that carry no index and allow a single tag.
ServerOptions OneInterface(bool vlanStacking = true) {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
    options.vlanStacking = vlanStacking;
    return options;
}

// The order of initialisation matters: the Session base comes first and supplies api, then port is
// created from it, and id is read from port. The member port therefore has to stay declared before
// id.
struct PortSession : Session {
    explicit PortSession(bool vlanStacking = true)
        : Session(OneInterface(vlanStacking)), port(api->PortCreate("nontrunk-1")), id(port->getRemoteId().toString()) {}
    ZephrodynePort* port;
    std::string id;
};

// ---- Ethernet -----------------------------------------------------------------------------------

TEST(Ethernet, MacIsSentAsGivenAndCachedOnlyOnSuccess) {
    PortSession s;
    EthernetConfiguration* ethernet = s.port->Layer2EthIISet();
    EXPECT_EQ(s.port->Layer2EthIIGet(), ethernet);
    EXPECT_EQ(ethernet->MacGet(), "");
    EXPECT_EQ(ethernet->TypeGet(), EthernetEncoding::DIX);
    s.server.clearRequests();

    ethernet->MacSet("00-11-22-33-44-55");
    EXPECT_EQ(ethernet->MacGet(), "00-11-22-33-44-55");
    EXPECT_NE(ethernet->DescriptionGet().find("MAC: 00-11-22-33-44-55"), std::string::npos);

    // Not checked locally: the server judges, and a refusal keeps the last accepted text.
    s.server.refuseMac("not a mac");
    try {
        ethernet->AddressSet("not a mac");
        FAIL() << "refused MAC accepted";
    } catch (const API::PrivateExceptions::BadMACAddress& e) {
        EXPECT_EQ(e.getInfo(), "not a mac");
    }
    EXPECT_EQ(ethernet->AddressGet(), "00-11-22-33-44-55");
    // MacSet and AddressSet end in the same command. Both requests reached the server, including
    // the refused one, and the getters in between sent nothing.
    EXPECT_EQ(s.server.requests(), (Lines{"Port.SetMAC " + s.id + " 00-11-22-33-44-55", "Port.SetMAC " + s.id + " not a mac"}));

    // A second layer 2 is refused; the configuration itself sends nothing when the port goes.
    EXPECT_THROW(s.port->Layer2EthIISet(), API::PrivateExceptions::Layer2AlreadySet);
    s.server.clearRequests();
    s.api->PortDestroy(*s.port);
    EXPECT_TRUE(s.server.received("Port.Destroy " + s.id));
    EXPECT_EQ(s.server.requests(), Lines{"Port.Destroy " + s.id});
}

// A layer 2 of another kind.
class OtherLayer2 : public API::Layer2Configuration {
public:
    // The least a layer 2 needs in order to exist without being Ethernet II. With it the test can
    // tell the two failures of Layer2EthIIGet apart: no layer 2 at all, and a layer 2 of the wrong
    // kind.
    explicit OtherLayer2(ZephrodynePort* port) : Layer2Configuration(port, "OtherLayer2") {}
    void AddressSet(const std::string&) override {}
    std::string AddressGet() const override { return ""; }
};

TEST(Ethernet, Layer2GetNeedsAnEthernetLayer) {
    PortSession s;
    EXPECT_THROW(s.port->Layer2EthIIGet(), API::PrivateExceptions::Layer2NotSet);
    s.port->Layer2Create<OtherLayer2>(s.port);
    EXPECT_THROW(s.port->Layer2EthIIGet(), API::PrivateExceptions::Layer2EthIINotSet);
}

TEST(Ethernet, LayersAboveNeedALayer2) {
    PortSession s;
    EXPECT_THROW(s.port->Layer25VlanAdd(), API::PrivateExceptions::Layer2NotSet);
    EXPECT_THROW(s.port->Layer3IPv4Set(), API::PrivateExceptions::Layer2NotSet);
    // The missing layer 2 is noticed in the client, before a VLAN or IPv4 command goes out, so the
    // server holds nothing that would have to be undone.
    EXPECT_EQ(s.server.count("VLAN."), 0u);
    EXPECT_EQ(s.server.count("IPv4."), 0u);
}

// Three shapes pass: six groups of one or two hex digits, where colon, dash and dot may even be
// mixed; three groups of four digits joined by dots or dashes; and twelve digits without
// separators. Other group sizes, other separators and a wrong number of digits fail.
TEST(Ethernet, MacTextCheck) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"00:11:22:33:44:55", true}, {"0:1:2:3:4:5", true},     {"0a-0B.0c:0D-0e.0F", true},
        {"aabb.ccdd.eeff", true},    {"aabb-ccdd-eeff", true},  {"aabbccddeeff", true},
        {"00:11:22:33:44", false},   {"0:1:2:3:4:5:6", false},  {"aabb:ccddeeff", false},
        {"aabbcc-ddeeff", false},    {"aabbccddeef", false},    {"00 11 22 33 44 55", false},
        {"00/11/22/33/44/55", false}, {"", false},              {"000:11:22:33:44:55", false},
        {"gg:11:22:33:44:55", false},
    };
    for (const auto& c : cases) EXPECT_EQ(EthernetConfiguration::IsValidMacAddress(c.text), c.valid) << c.text;
}

TEST(Ethernet, EncodingTextsAndUncheckedValues) {
    EXPECT_EQ(API::ConvertEthernetEncodingToString(EthernetEncoding::SNAP), "SNAP");
    EXPECT_EQ(API::ConvertEthernetEncodingToString(EthernetEncoding::DIX), "DIX");
    for (const char* text : {"DIX", "dix", "Dix"}) EXPECT_EQ(API::ParseEthernetEncoding(text), EthernetEncoding::DIX);
    for (const char* text : {"snap", "SNAP"}) EXPECT_EQ(API::ParseEthernetEncoding(text), EthernetEncoding::SNAP);
    try {
        // Case is folded but a leading blank is not trimmed. It reappears in the info, which is
        // why two blanks follow the colon there.
        API::ParseEthernetEncoding(" Dix");
        FAIL() << "leading blank accepted";
    } catch (const API::PrivateExceptions::ParseEnumException& e) {
        EXPECT_EQ(e.getInfo(), "EthernetEncoding:  Dix");
        EXPECT_STREQ(e.what(), "Failed to parse enum string: EthernetEncoding:  Dix");
    }

    PortSession s;
    EthernetConfiguration* ethernet = s.port->Layer2EthIISet();
    // The setter stores a value outside the enumeration without complaint. The error comes later,
    // when the value is turned into text.
    ethernet->TypeSet(static_cast<EthernetEncoding>(7));
    EXPECT_EQ(static_cast<int>(ethernet->TypeGet()), 7);
    EXPECT_THROW(API::ConvertEthernetEncodingToString(ethernet->TypeGet()), API::InvalidEnumException<EthernetEncoding>);
}

// ---- VLAN tags ----------------------------------------------------------------------------------

TEST(VLAN, StackedTagsAreAddressedByIndexAndCacheTheirFields) {
    PortSession s;
    s.port->Layer2EthIISet();
    // The first tag gets index 0 and the second index 1, and these numbers are what the requests
    // below carry.
    API::VLANTag* inner = s.port->Layer25VlanAdd();
    API::VLANTag* outer = s.port->Layer25VlanAdd();
    EXPECT_EQ(s.port->Layer25VlanGet(), (std::vector<API::VLANTag*>{inner, outer}));
    s.server.clearRequests();

    // Index = count - 1: the second tag is index 1.
    EXPECT_EQ(outer->IDGet(), 0);
    EXPECT_EQ(outer->IDGet(), 0);  // cached
    outer->IDSet(5);
    EXPECT_EQ(outer->IDGet(), 5);
    outer->PrioritySet(3);
    // The setter has filled the cache, so this read sends nothing although the priority was never
    // fetched; the request list below has no GetPriorityByIndex.
    EXPECT_EQ(outer->PriorityGet(), 3);
    EXPECT_FALSE(outer->DropEligibleGet());
    outer->DropEligibleSet(true);
    EXPECT_TRUE(outer->DropEligibleGet());
    EXPECT_EQ(outer->ProtocolIDGet(), 0x88a8);
    outer->ProtocolIDSet(0x9100);
    EXPECT_EQ(outer->ProtocolIDGet(), 0x9100);  // never cached
    EXPECT_EQ(inner->ProtocolIDGet(), 0x8100);
    const std::string p = s.id + " ";
    // The list shows which reads were served locally. The ID is read three times but fetched once,
    // because the first reply and the later set both fill the cache. The protocol ID is fetched on
    // each of its three reads, twice for index 1 and once for index 0. The value 0x9100 travels in
    // decimal as 37120.
    EXPECT_EQ(s.server.requests(),
              (Lines{"VLAN.GetIdByIndex " + p + "1", "VLAN.SetIdByIndex " + p + "1 5", "VLAN.SetPriorityByIndex " + p + "1 3",
                     "VLAN.GetDropEligibleByIndex " + p + "1", "VLAN.SetDropEligibleByIndex " + p + "1 1",
                     "VLAN.GetProtocolIdByIndex " + p + "1", "VLAN.SetProtocolIdByIndex " + p + "1 37120",
                     "VLAN.GetProtocolIdByIndex " + p + "1", "VLAN.GetProtocolIdByIndex " + p + "0"}));

    // A refused set keeps the cached value; a refused first read fills nothing.
    s.server.failCommand("VLAN.SetIdByIndex");
    EXPECT_THROW(outer->IDSet(9), API::ConfigError);
    EXPECT_EQ(outer->IDGet(), 5);
    // The inner tag is used because its priority has not been read yet; the outer tag would answer
    // 3 from its cache and never meet the failure.
    s.server.failCommand("VLAN.GetPriorityByIndex");
    EXPECT_THROW(inner->PriorityGet(), API::ConfigError);
    s.server.healCommand("VLAN.GetPriorityByIndex");
    // The earlier failure left the field unread, so this call asks again and gets the server's
    // value.
    EXPECT_EQ(inner->PriorityGet(), 0);

    const std::string described = outer->DescriptionGet();
    for (const char* line : {"ID: 5", "TPID: 0x9100", "Priority: 3", "DropEligible: 1"})
        EXPECT_NE(described.find(line), std::string::npos) << described;

    // Removing sends nothing and the other tag keeps its index.
    s.server.clearRequests();
    s.port->Layer25VlanRemove(*inner);
    EXPECT_EQ(s.port->Layer25VlanGet(), std::vector<API::VLANTag*>{outer});
    // The outer tag is now the only one in the list, yet it still asks with index 1: the index is
    // fixed when the tag is added and does not follow its position in the list.
    EXPECT_EQ(outer->ProtocolIDGet(), 0x9100);
    EXPECT_EQ(s.server.requests(), Lines{"VLAN.GetProtocolIdByIndex " + p + "1"});
}

TEST(VLAN, SingleTagHoldsItsProtocolIdLocally) {
    // Stacking is switched off, so the tag works without an index and the protocol ID never goes
    // to the server.
    PortSession s(false);
    s.port->Layer2EthIISet();
    s.server.clearRequests();
    API::VLANTag* tag = s.port->Layer25VlanAdd();
    EXPECT_EQ(tag->ProtocolIDGet(), 0x8100);
    tag->ProtocolIDSet(0x88a8);
    EXPECT_EQ(tag->ProtocolIDGet(), 0x88a8);
    tag->IDSet(100);
    EXPECT_EQ(tag->IDGet(), 100);
    EXPECT_EQ(tag->PriorityGet(), 0);
    EXPECT_EQ(tag->PriorityGet(), 0);
    EXPECT_NE(tag->DescriptionGet().find("TPID: 0x88a8"), std::string::npos);
    // The local value is not range-checked. The description prints it as an unsigned 32-bit
    // number, so -1 shows as 0xffffffff.
    tag->ProtocolIDSet(-1);
    EXPECT_NE(tag->DescriptionGet().find("TPID: 0xffffffff"), std::string::npos);
    // Priority is read twice directly and again by the descriptions, but fetched once. The drop
    // eligible flag is never read by the test itself, so its single request comes from the first
    // description, and the second one finds it cached.
    EXPECT_EQ(s.server.requests(), (Lines{"VLAN.AddVLANTag " + s.id, "VLAN.SetId " + s.id + " 100",
                                          "VLAN.GetPriority " + s.id, "VLAN.GetDropEligible " + s.id}));
}

TEST(VLAN, ServerLimitsMakeNoTagAndAnyCountGivesAnIndex) {
    PortSession s;
    s.port->Layer2EthIISet();
    s.server.maxVlanTags = 1;
    s.port->Layer25VlanAdd();
    // The refused add leaves no half-made tag behind: the list still holds just the first one.
    EXPECT_THROW(s.port->Layer25VlanAdd(), API::PrivateExceptions::MaxVLANCountExceeded);
    EXPECT_EQ(s.port->Layer25VlanGet().size(), 1u);

    // The index is the count minus one in 32-bit arithmetic, also for a count below 1.
    s.server.maxVlanTags = 10;
    // From here the server answers the count request with vlanCountReply, so the client's
    // arithmetic can be tried on counts that a real stack would not give.
    s.server.overrideVlanCount = true;
    const struct {
        // The subtraction has to wrap: INT_MIN minus one gives INT_MAX. Done on plain signed
        // integers it would be undefined behaviour in C++. The other rows are ordinary, 0 giving
        // -1 and -5 giving -6.
        int count, index;
    } counts[] = {{0, -1}, {-5, -6}, {INT_MIN, INT_MAX}};
    for (const auto& c : counts) {
        s.server.vlanCountReply = c.count;
        API::VLANTag* added = s.port->Layer25VlanAdd();
        s.server.clearRequests();
        added->IDSet(9);
        EXPECT_EQ(s.server.requests(), (Lines{"VLAN.SetIdByIndex " + s.id + " " + std::to_string(c.index) + " 9"}))
            << c.count;
    }
    // One tag from before and three from the loop: an odd count is not a reason to refuse the tag.
    EXPECT_EQ(s.port->Layer25VlanGet().size(), 4u);

    // A negative TPID from the server is refused while decoding, with the value.
    s.server.overrideVlanCount = false;
    API::VLANTag* tag = s.port->Layer25VlanAdd();
    // With the override off, the real count of five gives the new tag index 4, so the bad value
    // has to be planted there for the read below to meet it.
    s.server.setVlanValue("ProtocolId", s.port->getRemoteId(), 4, -2);  // the fifth tag
    try {
        tag->ProtocolIDGet();
        FAIL() << "negative TPID accepted";
    } catch (const Comm::InvalidConfig& e) {
        EXPECT_EQ(e.getMessage(), "-2");
    }
}

// ---- IPv4 ---------------------------------------------------------------------------------------

struct IPv4Session : PortSession {
    // Requests are cleared last, so a test sees its own commands and not those that built the port
    // and its layers.
    IPv4Session() {
        port->Layer2EthIISet();
        ipv4 = port->Layer3IPv4Set();
        ipId = ipv4->getRemoteId().toString();
        server.clearRequests();
    }
    API::IPv4Configuration* ipv4;
    std::string ipId;
};

TEST(IPv4, LayerIsMadeOnceOnThePort) {
    IPv4Session s;
    EXPECT_EQ(s.port->Layer3IPv4Get(), s.ipv4);
    EXPECT_EQ(s.port->Layer3IPv6Get(), nullptr);
    EXPECT_THROW(s.port->Layer3IPv6Set(), API::PrivateExceptions::Layer3AlreadySet);
    // The layer is an object of its own on the server. IPv4 commands carry ipId, while port and
    // VLAN commands carry the port's id.
    EXPECT_NE(s.ipId, s.id);
}

TEST(IPv4, AddressWithAndWithoutPrefix) {
    const struct {
        const char* text;
        Lines sent;  // after the id
    } cases[] = {
        {"10.1.1.2/24", {"IPv4.SetIP 10.1.1.2", "IPv4.SetNetmask 255.255.255.0"}},
        {"10.1.1.2/0", {"IPv4.SetIP 10.1.1.2", "IPv4.SetNetmask 0.0.0.0"}},
        {"10.1.1.2/32", {"IPv4.SetIP 10.1.1.2", "IPv4.SetNetmask 255.255.255.255"}},
        {"10.1.1.2/05", {"IPv4.SetIP 10.1.1.2", "IPv4.SetNetmask 248.0.0.0"}},
        {"192.168.0.1/17", {"IPv4.SetIP 192.168.0.1", "IPv4.SetNetmask 255.255.128.0"}},
        {"10.1.1.2", {"IPv4.SetIP 10.1.1.2"}},
        {"10.1.1.2/33", {}},
        {"010.1.1.2/24", {}},
        {"10.1.1.256/24", {}},
        {"10.1.1.2/", {}},
        {"", {}},
    };
    IPv4Session s;
    for (const auto& c : cases) {
        s.server.clearRequests();
        if (c.sent.empty()) {
            try {
                s.ipv4->IpSet(c.text);
                ADD_FAILURE() << "accepted " << c.text;
            } catch (const API::PrivateExceptions::BadIPAddress& e) {
                EXPECT_EQ(e.getInfo(), c.text);
            }
        } else {
            s.ipv4->IpSet(c.text);
        }
        Lines expected;
        for (const std::string& line : c.sent) {
            const std::size_t blank = line.find(' ');
            expected.push_back(line.substr(0, blank) + " " + s.ipId + line.substr(blank));
        }
        EXPECT_EQ(s.server.requests(), expected) << c.text;
    }

    // A plain address leaves the netmask; a refused address sends no netmask.
    s.ipv4->IpSet("10.9.9.9/16");
    s.ipv4->IpSet("10.9.9.8");
    EXPECT_EQ(s.ipv4->IpGet(), "10.9.9.8");
    EXPECT_EQ(s.ipv4->NetmaskGet(), "255.255.0.0");
    // The address is sent before the netmask, so when it fails the old netmask stays in force on
    // the server.
    s.server.failCommand("IPv4.SetIP");
    s.server.clearRequests();
    EXPECT_THROW(s.ipv4->IpSet("10.0.0.1/8"), API::ConfigError);
    EXPECT_EQ(s.server.count("IPv4.SetNetmask"), 0u);
}

TEST(IPv4, GatewayIsCheckedAndNetmaskIsNot) {
    IPv4Session s;
    // A gateway is a plain address: the prefix that IpSet takes is an error here, and the request
    // list below shows that nothing was sent for it.
    EXPECT_THROW(s.ipv4->GatewaySet("10.1.1.1/24"), API::PrivateExceptions::BadIPAddress);
    s.ipv4->GatewaySet("10.1.1.1");
    s.ipv4->NetmaskSet("whatever");
    EXPECT_EQ(s.server.requests(), (Lines{"IPv4.SetGateway " + s.ipId + " 10.1.1.1", "IPv4.SetNetmask " + s.ipId + " whatever"}));
    const std::string described = s.ipv4->DescriptionGet();
    EXPECT_NE(described.find("Gateway: 10.1.1.1"), std::string::npos) << described;
    EXPECT_NE(described.find("Netmask: whatever"), std::string::npos) << described;
}

TEST(IPv4, BlockingResolutionSendsTheCacheFlag) {
    IPv4Session s;
    // The last field of the request tells the two calls apart: ProtocolArp sends 0 and Resolve
    // sends 1.
    EXPECT_EQ(s.ipv4->ProtocolArp("10.0.0.7"), "00:00:5e:00:53:7");
    EXPECT_EQ(s.ipv4->Resolve("10.0.0.8"), "00:00:5e:00:53:8");
    EXPECT_THROW(s.ipv4->Resolve("10.0.0.99"), API::AddressResolutionFailed);
    // Texts that are not plain IPv4 addresses are refused in the client, by the blocking and the
    // async call alike, so neither of these two shows up in the request list.
    EXPECT_THROW(s.ipv4->ProtocolArp("10.0.0.1/24"), API::PrivateExceptions::BadIPAddress);
    EXPECT_THROW(s.ipv4->ResolveAsync("host"), API::PrivateExceptions::BadIPAddress);
    s.ipv4->ProtocolGratuitousArpRequest();
    s.ipv4->ProtocolGratuitousArpReply();
    const std::string r = "IPv4.ResolveIP " + s.ipId + " ";
    EXPECT_EQ(s.server.requests(), (Lines{r + "10.0.0.7 0", r + "10.0.0.8 1", r + "10.0.0.99 1",
                                          "IPv4.SendGratuitousARPRequest " + s.ipId,
                                          "IPv4.SendGratuitousARPReply " + s.ipId}));
}

TEST(IPv4, AsyncResolutionIsOneRequestCollectedOnce) {
    IPv4Session s;
    // Replies are held so that the first request is certain to be pending when the second call
    // comes. Otherwise the test could not show that the second call joins it.
    s.server.holdReplies("IPv4.ResolveIP");
    s.ipv4->ResolveAsync("10.0.0.5");
    s.ipv4->ResolveAsync("10.0.0.5");
    ASSERT_TRUE(s.server.heldAtLeast(1));
    EXPECT_EQ(s.server.count("IPv4.ResolveIP"), 1u);
    s.server.releaseHeld();
    // Takes over the reply of the pending request instead of sending a new one, which the
    // unchanged count of 1 confirms.
    EXPECT_EQ(s.ipv4->Resolve("10.0.0.5"), "00:00:5e:00:53:5");
    EXPECT_EQ(s.server.count("IPv4.ResolveIP"), 1u);
    // Collected: the next call asks again.
    EXPECT_EQ(s.ipv4->Resolve("10.0.0.5"), "00:00:5e:00:53:5");
    EXPECT_EQ(s.server.count("IPv4.ResolveIP"), 2u);

    // The flag is part of the key: ARP of the same text is its own request.
    s.server.clearRequests();
    s.ipv4->ResolveAsync("10.0.0.6");
    // The pending request was made with flag 1, so this call with flag 0 cannot use it and sends
    // its own. The Resolve that follows does collect the pending one, which leaves two requests
    // for three calls.
    EXPECT_EQ(s.ipv4->ProtocolArp("10.0.0.6"), "00:00:5e:00:53:6");
    EXPECT_EQ(s.ipv4->Resolve("10.0.0.6"), "00:00:5e:00:53:6");
    const std::string r = "IPv4.ResolveIP " + s.ipId + " ";
    EXPECT_EQ(s.server.requests(), (Lines{r + "10.0.0.6 1", r + "10.0.0.6 0"}));

    // A failed pending request raises at collection and frees its key.
    s.ipv4->ProtocolArpAsync("10.0.0.99");
    // The first call collects the failure of the async request and the second sends a new request
    // that fails as well. That makes two requests; a key left occupied would have kept the count
    // at 1.
    EXPECT_THROW(s.ipv4->ProtocolArp("10.0.0.99"), API::AddressResolutionFailed);
    EXPECT_THROW(s.ipv4->ProtocolArp("10.0.0.99"), API::AddressResolutionFailed);
    EXPECT_EQ(s.server.count(r + "10.0.0.99 0"), 2u);
}

TEST(IPv4, ReplyThatNeverComesDoesNotHoldUpTearDown) {
    // Taken outside the inner block, so the measured time includes the destruction of the session
    // at the end of that block as well as the port's.
    const auto started = std::chrono::steady_clock::now();
    {
        IPv4Session s;
        s.server.holdReplies("IPv4.ResolveIP");
        s.ipv4->ProtocolArpAsync("10.0.0.5");
        s.ipv4->ResolveAsync("10.0.0.5");
        // The two calls differ in their flag, so they are two pending requests. Both must have
        // reached the server before the port is destroyed, or the test would not cover waiting
        // replies.
        ASSERT_TRUE(s.server.heldAtLeast(2));
        s.api->PortDestroy(*s.port);
        EXPECT_TRUE(s.server.received("Port.Destroy " + s.id));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
}

// ---- IPv6 ---------------------------------------------------------------------------------------

struct IPv6Session : PortSession {
    IPv6Session() {
        port->Layer2EthIISet();
        ipv6 = port->Layer3IPv6Set();
        ipId = ipv6->getRemoteId().toString();
        server.clearRequests();
    }
    API::IPv6Configuration* ipv6;
    std::string ipId;
};

// The prefix is split off when one to three digits follow the slash and the part before it has
// nothing but hex digits and colons, which even an empty part satisfies. In the other rows the
// text stays whole and the length is 64. The length is not range-checked, so 200 goes to the
// server as it is.
TEST(IPv6, ManualAddressIsSplitIntoAddressAndPrefix) {
    const struct {
        const char* text;
        const char* address;
        int length;
    } cases[] = {
        {"2001:db8::1", "2001:db8::1", 64},
        {"2001:db8::1/48", "2001:db8::1", 48},
        {"2001:DB8::1/200", "2001:DB8::1", 200},
        {"/64", "", 64},
        {"::ffff:10.0.0.1/96", "::ffff:10.0.0.1/96", 64},
        {"2001:db8::1/1234", "2001:db8::1/1234", 64},
        {"2001:db8::1/", "2001:db8::1/", 64},
        {"host/8", "host/8", 64},
    };
    IPv6Session s;
    for (const auto& c : cases) {
        // Starts at a value that no row expects, so the default of 64 has to be written by the
        // function itself.
        int length = -1;
        EXPECT_EQ(API::IPv6Configuration::GetIPv6AddressWithoutNetmask(c.text, length), c.address) << c.text;
        EXPECT_EQ(length, c.length) << c.text;
        s.server.clearRequests();
        s.ipv6->IpManualAdd(c.text);
        EXPECT_EQ(s.server.requests(),
                  Lines{"IPv6.AddManualIP " + s.ipId + " " + c.address + " " + std::to_string(c.length)})
            << c.text;
    }
    s.server.clearRequests();
    // Removal does not split the text: the address goes out with its prefix still attached, unlike
    // in IpManualAdd.
    s.ipv6->IpManualRemove("2001:db8::1/64");
    s.ipv6->IpManualClear();
    EXPECT_EQ(s.server.requests(),
              (Lines{"IPv6.RemoveManualIP " + s.ipId + " 2001:db8::1/64", "IPv6.ClearManualIPs " + s.ipId}));
}

TEST(IPv6, AddressKindsAndGateway) {
    IPv6Session s;
    EXPECT_EQ(s.port->Layer3IPv6Get(), s.ipv6);
    EXPECT_EQ(s.port->Layer3IPv4Get(), nullptr);
    s.ipv6->IpManualAdd("2001:db8::5/56");
    EXPECT_EQ(s.ipv6->IpLinkLocalGet(), "fe80::1");
    EXPECT_EQ(s.ipv6->IpManualGet(), Lines{"2001:db8::5/56"});
    EXPECT_EQ(s.ipv6->IpStatelessGet(), (Lines{"2001:db8::a", "2001:db8::b"}));
    EXPECT_TRUE(s.ipv6->IpDhcpGet().empty());
    EXPECT_EQ(s.ipv6->GatewayAdvertisedGet(), Lines{"fe80::ff"});

    // No gateway on the server reads as all zeros.
    EXPECT_EQ(s.ipv6->GatewayManualGet(), "0000:0000:0000:0000:0000:0000:0000:0000");
    EXPECT_EQ(s.ipv6->GatewayGet(), "0000:0000:0000:0000:0000:0000:0000:0000");
    std::string described = s.ipv6->DescriptionGet();
    // A list appears on one line with its entries joined by a comma and a blank, as the two
    // stateless addresses show.
    for (const char* line : {"ManualGateway: 0000:0000:0000:0000:0000:0000:0000:0000", "LinkLocalIP: fe80::1",
                             "StatelessIP: 2001:db8::a, 2001:db8::b", "AdvertisedGateways: fe80::ff"})
        EXPECT_NE(described.find(line), std::string::npos) << described;

    s.server.clearRequests();
    // Both setters take a plain IPv6 address, so a prefix or an IPv4 address is refused. The empty
    // request list below shows that the check runs before anything is sent.
    for (const char* bad : {"fe80::1/64", "10.0.0.1", ""}) {
        EXPECT_THROW(s.ipv6->GatewaySet(bad), API::PrivateExceptions::BadIPAddress) << bad;
        EXPECT_THROW(s.ipv6->GatewayManualSet(bad), API::PrivateExceptions::BadIPAddress) << bad;
    }
    EXPECT_TRUE(s.server.requests().empty());
    s.ipv6->GatewaySet("fe80::9");
    // GatewaySet and GatewayManualGet work on the same value, so what one sets the other returns.
    EXPECT_EQ(s.ipv6->GatewayManualGet(), "fe80::9");

    // The test server answers the two commands with different last bytes, 01 and 02, so a call
    // routed to the wrong command would show in the result and not just in the counts.
    EXPECT_EQ(s.ipv6->NeighborDiscovery("fe80::2"), "00:00:5e:00:53:01");
    EXPECT_EQ(s.ipv6->Resolve("fe80::2"), "00:00:5e:00:53:02");
    EXPECT_EQ(s.ipv6->SelectSourceAddressFor("2001:db8::99"), "2001:db8::a");
    EXPECT_EQ(s.server.count("IPv6.NeighborDiscovery " + s.ipId + " fe80::2"), 1u);
    EXPECT_EQ(s.server.count("IPv6.Resolve " + s.ipId + " fe80::2"), 1u);
}

TEST(IPv6, AsyncAutoconfigurationIsOneRequestCollectedOnce) {
    IPv6Session s;
    const std::string line = "IPv6.StatelessAutoconfiguration " + s.ipId;
    // Keeps the first request pending while the second async call is made; the count of 1 below
    // shows that the second call added none.
    s.server.holdReplies("IPv6.StatelessAutoconfiguration");
    s.ipv6->StatelessAutoconfigurationAsync();
    s.ipv6->StatelessAutoconfigurationAsync();
    ASSERT_TRUE(s.server.heldAtLeast(1));
    s.server.releaseHeld();
    // Collects the pending request and sends nothing. The same call two lines further down finds
    // none pending and sends the second request.
    s.ipv6->StatelessAutoconfiguration();
    EXPECT_EQ(s.server.count(line), 1u);
    s.ipv6->StatelessAutoconfiguration();
    EXPECT_EQ(s.server.count(line), 2u);

    // A failed pending request raises where it is collected, once.
    s.server.failCommand("IPv6.StatelessAutoconfiguration");
    s.ipv6->StatelessAutoconfigurationAsync();
    EXPECT_THROW(s.ipv6->StatelessAutoconfiguration(), API::RouterSolicitationFailed);
    EXPECT_THROW(s.ipv6->StatelessAutoconfiguration(), API::RouterSolicitationFailed);
    // The total covers the whole test so far: two requests from the part above, one from the async
    // call whose failure was collected, and one from the blocking call after it.
    EXPECT_EQ(s.server.count(line), 4u);

    // Held at tear-down: the port goes without waiting.
    s.server.holdReplies("IPv6.StatelessAutoconfiguration");
    s.ipv6->StatelessAutoconfigurationAsync();
    ASSERT_TRUE(s.server.heldAtLeast(1));
    const auto started = std::chrono::steady_clock::now();
    s.api->PortDestroy(*s.port);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

// ---- untrusted replies --------------------------------------------------------------------------

TEST(Addressing, MalformedRepliesRaiseAndLeaveNothingBehind) {
    ServerOptions options = OneInterface();
    // Only the commands named here get malformed replies. The others are answered normally, so the
    // port and its layers can still be built around the failures.
    options.malformedReplies = {"VLAN.GetCount", "IPv4.AddIPv4Protocol", "IPv6.GetManualIPs", "IPv6.GetGateway",
                                "IPv4.ResolveIP", "VLAN.GetIdByIndex"};
    Session s(options);
    ZephrodynePort* port = s.api->PortCreate("nontrunk-1");
    port->Layer2EthIISet();

    EXPECT_ANY_THROW(port->Layer25VlanAdd());
    EXPECT_TRUE(port->Layer25VlanGet().empty());
    EXPECT_THROW(port->Layer3IPv4Set(), API::TechnicalError);
    // The failed IPv4 layer was not kept, so the port still counts as having no layer 3. That is
    // what lets the IPv6 layer be set next instead of raising Layer3AlreadySet.
    EXPECT_THROW(port->Layer3Get(), API::PrivateExceptions::Layer3NotSet);

    API::IPv6Configuration* ipv6 = port->Layer3IPv6Set();
    EXPECT_ANY_THROW(ipv6->IpManualGet());
    EXPECT_ANY_THROW(ipv6->GatewayGet());
    // The description shows the failure instead of raising it.
    EXPECT_NO_THROW(ipv6->DescriptionGet());
    // After several failed reads the same object still answers a command whose reply is well
    // formed, so a bad reply spoils neither the layer nor the connection.
    EXPECT_EQ(ipv6->IpLinkLocalGet(), "fe80::1");
}

TEST(Addressing, MalformedPendingReplyRaisesWhereCollected) {
    ServerOptions options = OneInterface();
    options.malformedReplies = {"IPv4.ResolveIP"};
    Session s(options);
    ZephrodynePort* port = s.api->PortCreate("nontrunk-1");
    port->Layer2EthIISet();
    API::IPv4Configuration* ipv4 = port->Layer3IPv4Set();
    // The async call itself does not raise, as the reply is decoded where it is collected. The
    // first Resolve collects that failure and the second sends a request of its own, which gives
    // the count of 2.
    ipv4->ResolveAsync("10.0.0.1");
    EXPECT_ANY_THROW(ipv4->Resolve("10.0.0.1"));
    EXPECT_ANY_THROW(ipv4->Resolve("10.0.0.1"));
    EXPECT_EQ(s.server.count("IPv4.ResolveIP"), 2u);
}

}  // namespace
