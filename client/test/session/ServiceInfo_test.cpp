// A traffic server's description: the texts fetched once, the fallbacks for servers that lack the
// newer commands, and the details of the connection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ObjectTestSupport.h"
#include "core/PublicExceptions.h"
#include "support/TrafficServerTestSupport.h"
#include "session/ZephrodyneServerServiceInfo.h"

namespace {

using namespace ServerTest;

TEST(ServiceInfo, SplitsTheOlderTypeTextAtTheFirstBlank) {
    // Only the first blank splits. With nothing but blanks after it the series becomes UNKNOWN,
    // and without a blank the whole text serves as both type and series; both cases log a warning.
    // A leading blank gives an empty type without a warning.
    const struct {
        std::string answer;
        std::string type;
        std::string series;
        bool warned;
    } cases[] = {
        {"Traffic Series 7", "Traffic", "Series 7", false},
        {"Traffic   ", "Traffic", "UNKNOWN", true},
        {"Traffic", "Traffic", "Traffic", true},
        {" Series", "", "Series", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        TreeTest::LogCapture log;
        // Every case needs a new session, because the service info keeps the text after its first
        // fetch.
        Session session;
        // Set before the first TypeGet, which is what fetches the text.
        session.server.setTypeText(c.answer);
        API::ZephrodyneServerServiceInfo* info = session.api->ServiceInfoGet();
        EXPECT_EQ(info->TypeGet(), c.type);
        EXPECT_EQ(info->SeriesGet(), c.series);
        // Only a warning that quotes the answer counts, so unrelated log lines cannot satisfy the
        // check.
        bool warned = false;
        for (const auto& line : log.lines())
            warned |= line.first == Quorvane::Logging::WARNING && line.second.find("'" + c.answer + "'") != std::string::npos;
        EXPECT_EQ(warned, c.warned);
    }
}

TEST(ServiceInfo, FetchesEachTextOnceAndUsesTheNewerCommandsWhenListed) {
    ServerOptions options;
    options.serviceTypeAndSeries = true;
    options.machineAndServiceId = true;
    Session session(options);
    API::ZephrodyneServerServiceInfo* info = session.api->ServiceInfoGet();
    // The set-up's requests are dropped. The second TypeGet must then leave no trace in the log
    // compared below.
    session.server.clearRequests();
    EXPECT_EQ(info->TypeGet(), "Traffic");
    EXPECT_EQ(info->TypeGet(), "Traffic");
    EXPECT_EQ(info->SeriesGet(), "Series 7");
    EXPECT_EQ(session.server.requests(), (std::vector<std::string>{"Server.GetServiceType", "Server.GetSeries"}));
    EXPECT_EQ(info->MachineIDGet(), "machine-9");
    EXPECT_EQ(info->ServiceIDGet(), "service-9");
}

TEST(ServiceInfo, OlderServersGiveTheAddressAsMachineAndServiceId) {
    Session session;
    API::ZephrodyneServerServiceInfo* info = session.api->ServiceInfoGet();
    EXPECT_EQ(info->MachineIDGet(), "127.0.0.1");
    // The fallback joins the service type and the address with a colon.
    EXPECT_EQ(info->ServiceIDGet(), "Traffic:127.0.0.1");
    // The type needed for the service id cost a single request of the older command.
    EXPECT_EQ(session.server.count("Server.GetType"), 1u);
    EXPECT_EQ(info->ConnectionHostGet(), "127.0.0.1");
    EXPECT_EQ(info->ConnectionPortNumberGet(), session.server.port());
    EXPECT_EQ(info->ManagementIPAddressGet(), std::vector<std::string>{"127.0.0.1"});
    const std::string described = info->DescriptionGet();
    EXPECT_NE(described.find("Connection.PortNumber: " + std::to_string(session.server.port())), std::string::npos)
        << described;
    EXPECT_NE(described.find("Version: 2.24.1"), std::string::npos) << described;
}

TEST(ServiceInfo, AFailedFetchKeepsNothing) {
    Session session;
    API::ZephrodyneServerServiceInfo* info = session.api->ServiceInfoGet();
    session.server.failVersion = true;
    EXPECT_THROW(info->VersionGet(), API::TechnicalError);
    session.server.failVersion = false;
    EXPECT_EQ(info->VersionGet(), "2.24.1");
    EXPECT_EQ(info->VersionGet(), "2.24.1");
    // The failed call and the first successful one reached the server; the last was answered from
    // the kept text.
    EXPECT_EQ(session.server.count("Server.GetVersion"), 2u);
}

// The IPv6 address and the unknown name come back unchanged, so a failed lookup raises nothing.
TEST(ServiceInfo, ResolvesOnlyToIPv4AndKeepsOtherHostsAsGiven) {
    EXPECT_EQ(API::ServiceInfo::ResolveHostname("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(API::ServiceInfo::ResolveHostname("localhost"), "127.0.0.1");
    EXPECT_EQ(API::ServiceInfo::ResolveHostname("::1"), "::1");
    EXPECT_EQ(API::ServiceInfo::ResolveHostname("no-such-host.invalid"), "no-such-host.invalid");
}

}  // namespace
