// Reading an endpoint agent's interface records into interfaces and Wi-Fi links, and the type
// text of an older coordination server.

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "coordination/ConvalloServiceInfo.h"
#include "coordination/InterfaceRecord.h"
#include "coordination/NetworkInterface.h"
#include "coordination/WiFiLink.h"
#include "support/ObjectTestSupport.h"

namespace {

namespace MD = Quorvane::Communication::MobileDevice;
using LinkNumber = MD::WifiLink::IntTypes;
using LinkText = MD::WifiLink::StringTypes;
using Number = MD::InterfaceExt::IntTypes;
using Text = MD::InterfaceExt::StringTypes;
using API::NetworkInterfaceType;
using API::WiFiBand;
using API::WiFiLinkState;

// A link with every text and number that reading requires, which lets a test remove one key at a
// time. The defaults read as the 5 GHz band and the active state.
MD::WifiLink Link(long long id, long long band = 5000, long long state = 3) {
    MD::WifiLink link;
    link.linkId = id;
    // The id is the last digit of the station address, so links can be told apart by it; this
    // gives a well-formed address for ids from 0 to 9 only.
    link.texts = {{LinkText::StaMac, "02:00:00:00:00:0" + std::to_string(id)}, {LinkText::ApMac, "02:00:00:00:00:ff"}};
    link.integers = {{LinkNumber::Rssi, -40},       {LinkNumber::TxSpeed, 866000000},   {LinkNumber::RxSpeed, 780000000},
                     {LinkNumber::Channel, 36},     {LinkNumber::Frequency, 5180000000}, {LinkNumber::Band, band},
                     {LinkNumber::State, state}};
    return link;
}

// A complete Wi-Fi record: type 300 reads as WiFi, and both texts are present because a record
// without either of them is refused.
MD::InterfaceExt WiFi(const std::string& name, std::vector<MD::WifiLink> links = {}) {
    MD::InterfaceExt record;
    record.type = 300;
    record.name = name;
    record.displayName = name + " (display)";
    record.mac = "02:00:00:00:00:01";
    record.ipv4 = {"192.0.2.5"};
    record.ipv6Global = {"2001:db8::5"};
    record.texts = {{Text::Ssid, "lab"}, {Text::Bssid, "02:00:00:00:00:ff"}};
    // The entry under 999 is not looked at by any check; it is there so that the record has to be
    // accepted with a number beyond the four that are read.
    record.integers = {{Number::Rssi, -51},        {Number::TxRate, 300000000}, {Number::Channel, 11},
                       {Number::RxRate, 200000000}, {Number(999), 7}};
    record.links = std::move(links);
    return record;
}

// A parent for the interfaces of the tests.
struct Tree {
    // Declared before the node, which is constructed with a reference to it.
    TreeTest::Journal journal;
    TreeTest::Node root{nullptr, "root", journal};
};

TEST(InterfaceRecord, ExtendedRecordsCarryTypeWiFiValuesAndLinks) {
    Tree t;
    API::NetworkInterface wifi(t.root, WiFi("wlan0", {Link(1), Link(2, 2400, 0)}));
    wifi.Initialize();
    EXPECT_EQ(wifi.TypeGet(), NetworkInterfaceType::WiFi);
    EXPECT_EQ(wifi.DisplayNameGet(), "wlan0 (display)");
    // Compared as one list, so a failure prints all five values together. The speed equals the
    // transmit rate of 300000000 and not the receive rate of 200000000.
    EXPECT_EQ((std::vector<long long>{wifi.WiFiRssiGet(), wifi.WiFiTxRateGet(), wifi.WiFiRxRateGet(), wifi.WiFiChannelGet(),
                                      wifi.SpeedGet()}),
              (std::vector<long long>{-51, 300000000, 200000000, 11, 300000000}));
    EXPECT_EQ(wifi.WiFiSsidGet(), "lab");
    const std::vector<API::WiFiLink*> links = wifi.WiFiLinkGet();
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->StaMacGet(), "02:00:00:00:00:01");
    EXPECT_EQ(links[0]->ApMacGet(), "02:00:00:00:00:ff");
    EXPECT_EQ((std::vector<long long>{links[0]->RssiGet(), links[0]->TxLinkSpeedGet(), links[0]->RxLinkSpeedGet(),
                                      links[0]->ChannelGet(), links[0]->FrequencyGet()}),
              (std::vector<long long>{-40, 866000000, 780000000, 36, 5180000000}));
    EXPECT_EQ(links[0]->FrequencyBandGet(), WiFiBand::Band_5_GHz);
    EXPECT_EQ(links[1]->StateGet(), WiFiLinkState::Invalid);

    // An extended update rebuilds the links; a plain one keeps type, Wi-Fi values and links.
    wifi.Update(WiFi("wlan0", {Link(3)}));
    // The links are fetched anew after the update. The pointers in the list above belong to the
    // links that the update replaced and must not be used any more.
    ASSERT_EQ(wifi.WiFiLinkGet().size(), 1u);
    EXPECT_EQ(wifi.WiFiLinkGet()[0]->LinkIdGet(), 3);
    // The plain form carries a name, a display name, an address and three address lists, so it has
    // nothing to say about type or Wi-Fi.
    wifi.Update("wlan0", "renamed", "02:00:00:00:00:09", {"192.0.2.9"}, {}, {});
    EXPECT_EQ(wifi.DisplayNameGet(), "renamed");
    EXPECT_EQ(wifi.TypeGet(), NetworkInterfaceType::WiFi);
    EXPECT_EQ(wifi.WiFiRssiGet(), -51);
    EXPECT_EQ(wifi.WiFiLinkGet().size(), 1u);
    wifi.Finalize();
}

TEST(InterfaceRecord, PlainRecordsAndMissingNumbersHaveStandIns) {
    Tree t;
    API::NetworkInterface plain(t.root, "eth0", "Ethernet", "02:00:00:00:00:02", {"192.0.2.6"}, {"fe80::2"}, {});
    EXPECT_EQ(plain.TypeGet(), NetworkInterfaceType::Unknown);
    EXPECT_EQ(plain.WiFiSsidGet(), "");
    EXPECT_EQ(plain.WiFiBssidGet(), "00:00:00:00:00:00");
    // A missing signal strength reads as -127 and not as -1, since small negative numbers are
    // ordinary values there; the rates, the channel and the speed use -1.
    EXPECT_EQ((std::vector<long long>{plain.WiFiRssiGet(), plain.WiFiTxRateGet(), plain.WiFiRxRateGet(),
                                      plain.WiFiChannelGet(), plain.SpeedGet()}),
              (std::vector<long long>{-127, -1, -1, -1, -1}));
    EXPECT_TRUE(plain.WiFiLinkGet().empty());

    MD::InterfaceExt sparse = WiFi("wlan1");
    // Removes the numbers but leaves the texts. On an interface the numbers are optional, while a
    // missing text raises.
    sparse.integers.clear();
    const API::Detail::InterfaceReading reading = API::Detail::ReadInterface(sparse);
    EXPECT_EQ((std::vector<long long>{reading.rssi, reading.txRate, reading.rxRate, reading.channel}),
              (std::vector<long long>{-127, -1, -1, -1}));
}

TEST(InterfaceRecord, AMissingRequiredKeyRaisesAndChangesNothing) {
    // One faulty record, with a word for the trace that tells which kind of key is missing.
    struct Case {
        const char* what;
        MD::InterfaceExt record;
    };
    std::vector<Case> cases;
    // Each pass starts from a complete record and removes one of its two texts, so a failure can
    // come only from that key.
    for (int key : {100, 101}) {
        MD::InterfaceExt r = WiFi("wlan0");
        r.texts.erase(Text(key));
        cases.push_back({"interface text", r});
    }
    for (int key : {100, 101}) {
        MD::WifiLink link = Link(1);
        link.texts.erase(LinkText(key));
        // The faulty link comes second, after a good one. An update that replaced links while
        // still reading would leave link 2 behind, which the check for link 7 below would catch.
        cases.push_back({"link text", WiFi("wlan0", {Link(2), link})});
    }
    // One case for each of a link's seven numbers. On a link all of them are required, unlike the
    // numbers of the interface itself. Together with the texts this makes 2 + 2 + 7 = 11 cases.
    for (int key = 100; key <= 106; ++key) {
        MD::WifiLink link = Link(1);
        link.integers.erase(LinkNumber(key));
        cases.push_back({"link number", WiFi("wlan0", {link})});
    }
    Tree t;
    // One object takes all the failing updates in turn, so a change left by an earlier case would
    // show in a later one. Its link 7 occurs in none of the faulty records.
    API::NetworkInterface held(t.root, WiFi("wlan0", {Link(7)}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Caught by hand because the text is compared as well, including its two spaces after the
        // colon.
        try {
            held.Update(c.record);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "map::at:  key not found");
        }
        // Building a new interface from the same record fails in the same way, so no half-read
        // object comes into being.
        EXPECT_THROW(API::NetworkInterface(t.root, c.record), std::out_of_range);
        ASSERT_EQ(held.WiFiLinkGet().size(), 1u);
        EXPECT_EQ(held.WiFiLinkGet()[0]->LinkIdGet(), 7);
        EXPECT_EQ(held.WiFiSsidGet(), "lab");
    }
}

TEST(InterfaceRecord, TypeBandAndStateTables) {
    // The last three rows are codes outside the table; they give Unknown instead of an error.
    const std::pair<long long, NetworkInterfaceType> types[] = {
        {100, NetworkInterfaceType::Loopback}, {200, NetworkInterfaceType::Ethernet},
        {300, NetworkInterfaceType::WiFi},     {400, NetworkInterfaceType::Unknown},
        {-1, NetworkInterfaceType::Unknown},   {0, NetworkInterfaceType::Unknown}};
    for (const auto& [wire, type] : types) EXPECT_EQ(API::Detail::InterfaceTypeFromWire(wire), type) << wire;

    // Codes match exactly, not by range: 5000 is the 5 GHz band, but 5180 is Unknown although it
    // lies close to it.
    const std::pair<long long, WiFiBand> bands[] = {{2400, WiFiBand::Band_2_4_GHz}, {5000, WiFiBand::Band_5_GHz},
                                                    {6000, WiFiBand::Band_6_GHz},   {60000, WiFiBand::Band_60_GHz},
                                                    {5180, WiFiBand::Unknown},      {0, WiFiBand::Unknown}};
    for (const auto& [code, band] : bands) EXPECT_EQ(API::Detail::WiFiBandFromCode(code), band) << code;

    const std::pair<long long, WiFiLinkState> states[] = {
        {0, WiFiLinkState::Invalid}, {1, WiFiLinkState::Unassociated}, {2, WiFiLinkState::Idle},
        {3, WiFiLinkState::Active},  {4, WiFiLinkState::Unknown},      {-1, WiFiLinkState::Unknown}};
    for (const auto& [code, state] : states) EXPECT_EQ(API::Detail::WiFiLinkStateFromCode(code), state) << code;

    // The 0 and the 7 differ in case: the enumerator Unknown prints with a capital, while a value
    // outside the enumeration prints "unknown".
    const std::pair<int, const char*> texts[] = {{0, "Unknown"}, {1, "Loopback"}, {2, "Ethernet"}, {3, "WiFi"}, {7, "unknown"}};
    for (const auto& [value, text] : texts)
        EXPECT_EQ(API::NetworkInterfaceTypeToString(static_cast<NetworkInterfaceType>(value)), text);
    // For bands and link states the text of a value outside the enumeration has a capital, unlike
    // that of the interface type above.
    std::ostringstream out;
    out << WiFiBand::Band_2_4_GHz << "|" << static_cast<WiFiBand>(9) << "|" << WiFiLinkState::Idle << "|"
        << static_cast<WiFiLinkState>(-3);
    EXPECT_EQ(out.str(), "2.4 GHz|Unknown|Idle|Unknown");
}

TEST(InterfaceRecord, DescriptionsShowTheAttributesAndTheLinks) {
    Tree t;
    API::NetworkInterface wifi(t.root, WiFi("wlan0", {Link(1)}));
    wifi.Initialize();
    const std::string text = wifi.DescriptionGet();
    // Each text is searched for anywhere in the description, so neither order nor indentation is
    // fixed here. The search respects case, so "Speed: 300000000" is not satisfied by the
    // "Transmit speed" entry.
    for (const char* line : {"Displayname: wlan0 (display)", "IPv4: 192.0.2.5", "Type: WiFi", "WiFi Transmit speed: 300000000",
                             "Speed: 300000000", "Frequency Band: 5 GHz", "State: Active", "AP Mac: 02:00:00:00:00:ff"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    wifi.Finalize();
}

TEST(ConvalloServiceInfo, TheTypeOfAnOlderServersCombinedText) {
    // The type is what follows the first run of spaces, so "Convallo   Core" gives "Core" and
    // "Convallo Core Plus" keeps "Core Plus". Leading spaces count as that run. With no space, or
    // with nothing after it, the whole text is returned unchanged along with a warning. A tab does
    // not separate.
    struct Case {
        std::string answer;
        std::string type;
        const char* warning;  // the start of the WARNING line, or null
    } cases[] = {
        {"Convallo Core", "Core", nullptr},
        {"Convallo   Core", "Core", nullptr},
        {"Convallo Core Plus", "Core Plus", nullptr},
        {"  Core", "Core", nullptr},
        {"Convallo", "Convallo", "Unable to parse Server type and series 'Convallo'"},
        {"", "", "Unable to parse Server type and series ''"},
        {"Convallo  ", "Convallo  ", "Convallo type unavailable in type string 'Convallo  '"},
        {"Convallo\tCore", "Convallo\tCore", "Unable to parse Server type and series 'Convallo\tCore'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new capture for each case, so that a warning from the case before is not counted
        // again.
        TreeTest::LogCapture log;
        EXPECT_EQ(API::Detail::TypeOfCombinedText(c.answer), c.type);
        std::vector<std::string> warnings;
        // Lines of other levels are ignored, so extra debug or info output does not break the
        // test.
        for (const auto& line : log.lines())
            if (line.first == Quorvane::Logging::WARNING) warnings.push_back(line.second);
        if (c.warning == nullptr) {
            EXPECT_TRUE(warnings.empty());
        } else {
            // Stops before the first warning is read if there is none.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
        }
    }
}

}  // namespace
