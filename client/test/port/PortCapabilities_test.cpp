// The capabilities of a traffic port: the server's report, the defaults for what it lacks (by
// server version, series and interface type), lookups, and the reading of version texts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Capability.h"
#include "core/CapabilityValue.h"
#include "support/ObjectTestSupport.h"
#include "core/PrivateExceptions.h"
#include "support/TrafficServerTestSupport.h"
#include "port/ZephrodynePort.h"

namespace {

using namespace ServerTest;
using Comm::CapabilityType;
using API::ZephrodynePort;

// Checks the version parser by itself, then the capability list a port builds from the version it
// reads. A session sets the test server's version and type text, creates one port, and the first
// capability call fills the list: reported records if the server offers them, and defaults chosen
// from version, series and interface type. A fill that throws leaves no capability behind and is
// run again by the next call. Unusable version texts take two paths: a wrong format is logged and
// falls back, while a part that does not convert is thrown to the caller.
TEST(ServerVersion, EachPartIsASignedDecimalNumberAndNothingElse) {
    // Signs are accepted and leading zeros stay decimal, so "007" reads as 7. The lowest 64-bit
    // value is written as a subtraction because its digits without the sign do not fit a long long
    // literal.
    const struct {
        const char* text;
        long long major, minor, patch;
    } readable[] = {
        {"2.22.4", 2, 22, 4},
        {"+3.-1.007", 3, -1, 7},
        {"2.9.9223372036854775807", 2, 9, 9223372036854775807LL},
        {"-9223372036854775808.0.0", -9223372036854775807LL - 1, 0, 0},
    };
    for (const auto& r : readable) {
        long long major = 0, minor = 0, patch = 0;
        API::Detail::ParseServerVersion(r.text, major, minor, patch);
        EXPECT_EQ(std::vector<long long>({major, minor, patch}), std::vector<long long>({r.major, r.minor, r.patch}))
            << r.text;
    }
    // Fewer than two full stops: the format is unknown, and nothing is read.
    for (const char* text : {"7", "2.22", ""}) {
        long long major = 5, minor = 6, patch = 7;
        try {
            API::Detail::ParseServerVersion(text, major, minor, patch);
            ADD_FAILURE() << text;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Unknown version format") << text;
        }
        EXPECT_EQ(std::vector<long long>({major, minor, patch}), std::vector<long long>({5, 6, 7})) << text;
    }
    // A part that is no number does not convert; the parts before it are kept.
    const struct {
        const char* text;
        long long major, minor;
    } refused[] = {
        {"x.1.2", 5, 6},      {"2..1", 2, 6},        {"2.1.", 2, 1},       {" 2.1.1", 5, 6},
        {"2.22.4-rc1", 2, 22}, {"2.22.4.1", 2, 22}, {"10.3.0beta", 10, 3}, {"+.1.1", 5, 6},
        {"99999999999999999999.1.1", 5, 6},        {"2.-9223372036854775809.0", 2, 6},
    };
    for (const auto& r : refused) {
        long long major = 5, minor = 6, patch = 7;
        // std::bad_cast does not derive from std::logic_error, so a handler for the unknown format
        // lets this failure through.
        EXPECT_THROW(API::Detail::ParseServerVersion(r.text, major, minor, patch), std::bad_cast) << r.text;
        EXPECT_EQ(std::vector<long long>({major, minor, patch}), std::vector<long long>({r.major, r.minor, 7}))
            << r.text;
    }
}

// The base class brings up server and client first; the body then sets version and type text
// before it creates the port. The port pointer is borrowed: nothing here deletes it.
struct CapabilitySession : Session {
    CapabilitySession(const std::string& version, const std::string& series, const std::string& interfaceType,
                      ServerOptions options = ServerOptions())
        : Session(WithInterface(std::move(options), interfaceType)) {
        server.setVersion(version);
        server.setTypeText("Traffic " + series);
        port = api->PortCreate(api->InterfaceNamesGet().at(0));
    }
    // Static because it runs while the base class is being initialised, when no member function
    // may be called on the object yet. It replaces whatever interfaces the options held, so index
    // 0 is the one described here.
    static ServerOptions WithInterface(ServerOptions options, const std::string& type) {
        options.interfaces = {MakeDescriptor(type, "00:01", {RemoteId(5LL)})};
        return options;
    }
    // Throws for an unknown name, where supported() gives false; of several records with one name
    // it reads the first.
    long long integer(const std::string& name) { return port->CapabilityGetByName(name)->ValueGet()->IntegerGet(); }
    bool supported(const std::string& name) { return port->CapabilityIsSupported(name); }
    ZephrodynePort* port;
};

TEST(PortCapabilities, DefaultsFollowVersionSeriesAndInterfaceType) {
    // Version parts compare as numbers: "2.19.0" sorts before "2.9.0" as text, yet it keeps
    // PacketDump. Series names must match whole and in case, so "PM3DX" and "pm3d" get 4 like
    // "Series 7", where "PM3D" on 2.3.0 gets 2. On 2.2.7 the same "PM3D" gets 1.
    const struct {
        const char* version;
        const char* series;
        const char* type;
        long long vlanStacking;
        bool combine, overTime, packetDump, l4s;
    } cases[] = {
        {"2.2.7", "PM3D", "trunk", 1, false, false, false, false},
        {"2.3.0", "PM3D", "trunk", 2, false, false, false, false},
        {"2.3.0", "KV7A", "nontrunk", 3, false, false, false, false},
        {"2.3.0", "ZR8C", "usb", 0, false, false, false, false},
        {"2.3.0", "PM3DX", "trunk", 4, true, false, false, false},
        {"2.3.0", "pm3d", "trunk", 4, true, false, false, false},
        {"2.8.9", "Series 7", "trunk", 4, true, false, false, false},
        {"2.9.0", "Series 7", "trunk", 4, true, false, true, false},
        {"2.19.0", "Series 7", "trunk", 4, true, false, true, false},
        {"2.20.0", "Series 7", "trunk", 4, true, true, true, false},
        {"2.21.5", "Series 7", "trunk", 4, true, true, true, false},
        {"2.22.0", "Series 7", "trunk", 4, true, true, true, true},
        {"3.0.0", "Series 7", "trunk", 4, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.series + " " + c.type);
        CapabilitySession s(c.version, c.series, c.type);
        EXPECT_EQ(s.integer("Vlan.Stacking"), c.vlanStacking);
        EXPECT_EQ(s.supported("Combine.L4Checksum.TxTimestamp"), c.combine);
        EXPECT_EQ(s.supported("Rx.Latency.Distribution.OverTime"), c.overTime);
        EXPECT_EQ(s.supported("PacketDump"), c.packetDump);
        EXPECT_EQ(s.supported("Tcp.L4S"), c.l4s);
        // With no report offered, the defaults are worked out without asking the server.
        EXPECT_EQ(s.server.count("Port.CapabilitiesGet"), 0u);
    }
}

TEST(PortCapabilities, AnUnreadableVersionWarnsAndFallsBackToTheOldestDefaults) {
    for (const char* version : {"7", "2.22"}) {
        TreeTest::LogCapture log;
        CapabilitySession s(version, "Series 7", "nontrunk");
        std::vector<std::string> names;
        for (API::Capability* c : s.port->CapabilityListGet()) names.push_back(c->NameGet());
        // The list holds a record for a default type even when its value is false: PacketDump is
        // listed here and reads false below.
        EXPECT_EQ(names, (std::vector<std::string>{
                             "IPv4", "IPv6", "Tx.Latency", "Rx.Latency.Basic", "Rx.Latency.Distribution",
                             "Rx.Latency.Distribution.OverTime", "Combine.L4Checksum.TxTimestamp", "Tx.OutOfSequence",
                             "Rx.OutOfSequence.Basic", "PacketDump", "Scenario.Stop", "Scenario.LiveResultUpdates",
                             "Http.Request.Duration", "Http.Request.Size", "Http.Request.Uri", "Tcp.L4S",
                             "Vlan.Stacking"}));
        // Series 7 gets 4 on 2.8.9; 1 is what the table above gives for 2.2.7.
        EXPECT_EQ(s.integer("Vlan.Stacking"), 1);
        EXPECT_FALSE(s.supported("PacketDump"));
        bool warned = false;
        for (const auto& line : log.lines())
            warned |= line.first == Quorvane::Logging::WARNING &&
                      line.second.find("ZephrodynePort: Unable to parse server version string '" + std::string(version) +
                                       "': ") != std::string::npos;
        EXPECT_TRUE(warned) << version;
    }
}

TEST(PortCapabilities, AVersionPartThatIsNoNumberFailsEveryCapabilityCallAgain) {
    for (const char* version : {"2.22.4-rc1", "2.22.4.1", "beta.1.1"}) {
        SCOPED_TRACE(version);
        CapabilitySession s(version, "Series 7", "trunk");
        // The second round shows that a failed fill is not taken for a finished one.
        for (int call = 0; call < 2; ++call) {
            EXPECT_THROW(s.port->CapabilityListGet(), std::bad_cast);
            EXPECT_THROW(s.port->CapabilityGetByName("IPv4"), std::bad_cast);
            EXPECT_THROW(s.port->CapabilityIsSupported("IPv4"), std::bad_cast);
        }
        EXPECT_TRUE(s.port->GetChildrenByType<API::Capability>().empty());
    }
}

TEST(PortCapabilities, TheServersReportComesFirstAndDefaultsFillOnlyMissingTypes) {
    ServerOptions options;
    Comm::CapabilityList report;
    report.booleans = {{CapabilityType::IPv4, false, "2.0.0"}, {CapabilityType::VlanStacking, true, "2.0.0"},
                       {CapabilityType::TcpRestart, true, "2.21.0"}};
    report.integers = {{CapabilityType::VlanStacking, 8, "2.0.0"}, {CapabilityType::PacketDump, -1, "2.9.0"}};
    report.strings = {{CapabilityType::MonitorNetworkInfo, "", "2.23.0"}};
    options.reportCapabilities = true;
    options.capabilities = report;
    CapabilitySession s("2.24.1", "Series 7", "trunk", options);

    const std::vector<API::Capability*> list = s.port->CapabilityListGet();
    // The order is reported booleans, default booleans, integers, text. Of the 17 defaults 16 are
    // boolean, and without IPv4 15 remain. The boolean PacketDump default is still among them,
    // since a reported record displaces a default of its own value kind and PacketDump was
    // reported as an integer; the name therefore occurs twice.
    ASSERT_EQ(list.size(), 3u + 15u + 2u + 1u);  // IPv4 and Vlan.Stacking defaults are not added
    EXPECT_EQ(list[0]->NameGet(), "IPv4");
    EXPECT_EQ(list[2]->NameGet(), "Tcp.Restart");
    EXPECT_EQ(list[3]->NameGet(), "IPv6");  // the first default
    EXPECT_EQ(list[18]->NameGet(), "Vlan.Stacking");
    EXPECT_EQ(list[18]->ValueGet()->IntegerGet(), 8);
    EXPECT_EQ(list[20]->NameGet(), "Monitor.NetworkInfo");

    EXPECT_FALSE(s.supported("IPv4"));
    EXPECT_EQ(s.port->CapabilityGetByName("Vlan.Stacking"), list[1]);  // the boolean record comes first
    EXPECT_FALSE(s.supported("Monitor.NetworkInfo"));                   // empty text
    EXPECT_FALSE(s.supported("ipv4"));                                  // names are case-sensitive
    try {
        s.port->CapabilityGetByName("ipv4");
        ADD_FAILURE();
    } catch (const API::PrivateExceptions::UnsupportedConfig& e) {
        EXPECT_STREQ(e.what(), "Unsupported config: Capability ipv4 is not available!");
    }

    // Filled once: the same objects, one request.
    EXPECT_EQ(s.port->CapabilityListGet(), list);
    EXPECT_EQ(s.server.count("Port.CapabilitiesGet"), 1u);
}

TEST(PortCapabilities, AFailedFillLeavesNothingAndIsTriedAgain) {
    ServerOptions options;
    options.reportCapabilities = true;
    CapabilitySession s("2.24.1", "Series 7", "trunk", options);
    s.server.failCommand("Port.CapabilitiesGet");
    EXPECT_THROW(s.port->CapabilityListGet(), API::ConfigError);
    EXPECT_THROW(s.port->CapabilityIsSupported("IPv4"), API::ConfigError);  // only an unknown name reads false
    EXPECT_TRUE(s.port->GetChildrenByType<API::Capability>().empty());

    s.server.healCommand("Port.CapabilitiesGet");
    EXPECT_EQ(s.port->CapabilityListGet().size(), 17u);
    // Still 17, because the failed attempts above added no objects that this fill would have
    // doubled.
    EXPECT_EQ(s.port->GetChildrenByType<API::Capability>().size(), 17u);
}

}  // namespace
