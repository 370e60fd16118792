// The request-page schedule of an HTTP client while script code that a wait runs (a signal
// handler) drops it: the client's walk over its schedules passes over one that went, before or
// during its turn, and keeps the new initial time to wait for the next schedule.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/ServedObjects.h"
#include "http/HTTPClient.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/HTTPClient.h"
#include "Quorvane/RPC/Wait.h"
#include "support/HandlerTestSupport.h"
#include "support/TrafficServerTestSupport.h"

namespace {

using namespace ServerTest;
namespace Client = Comm::HTTP::Client;

ServerOptions HTTPClients() {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
    options.moreCommands = [](Quorvane::RPC::Server& server) {
        server.add<Client::Create>([](const RemoteId&) { return RemoteId(700LL); });
        server.add<Client::CreatePageRequestSchedule>([](const RemoteId&) { return RemoteId(701LL); });
        server.add<Client::SetRequestStartType>([](const RemoteId&, Comm::HTTP::RequestStartType) {});
        server.add<Client::Destroy>([](const RemoteId&) {});
    };
    return options;
}

TEST(HTTPClientSchedule, ASchedulesDroppedWhileItTakesTheInitialTimeToWaitIsPassedOver) {
    Session s(HTTPClients());
    API::HTTPClient* client = s.api->PortCreate("nontrunk-1")->ProtocolHttpClientAdd();
    client->RequestStartTypeSet(API::HTTPClient::RequestStartType::Scheduled);
    ASSERT_EQ(client->ScheduleGet().size(), 1u);

    HandlerTest::ScopedHandler handler;
    {
        const API::ServedObject served(*client);  // as the binding names the object of a call
        // The check runs before the schedule's request goes out (its last run is old enough).
        std::this_thread::sleep_for(Quorvane::RPC::PollSlice * 2);
        handler.arm([client] { client->ScheduleRemoveAll(); });
        client->RequestInitialTimeToWaitSet(7);
    }
    EXPECT_TRUE(handler.ran());
    EXPECT_TRUE(client->ScheduleGet().empty());
    EXPECT_EQ(client->RequestInitialTimeToWaitGet(), 7);
}

}  // namespace
