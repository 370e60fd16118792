// Removing every traffic or coordination server while script code that a wait of the tear-down
// runs (a signal handler) removes the server being torn down: the removal passes over the server
// that went and goes on with the others.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "coordination/Convallo.h"
#include "core/Proxy.h"
#include "core/ServedObjects.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/RPC/Wait.h"
#include "session/Zephrodyne.h"
#include "session/ZephrodyneServer.h"
#include "support/CoordinationServerTestSupport.h"
#include "support/HandlerTestSupport.h"
#include "support/TrafficServerTestSupport.h"

namespace {

using namespace ServerTest;

ServerOptions OnePhysical() {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
    return options;
}

TEST(ServerTearDown, AServerThatAHandlerRemovesDuringRemoveAllIsPassedOver) {
    TrafficServer first(OnePhysical());
    TrafficServer second(OnePhysical());
    API::Zephrodyne* root = API::Zephrodyne::InstanceGet();
    API::ZephrodyneServer* a = root->ServerAdd("127.0.0.1", first.port(), FiveSeconds);
    API::ZephrodyneServer* b = root->ServerAdd("127.0.0.1", second.port(), FiveSeconds);
    for (API::ZephrodyneServer* server : {a, b}) {
        server->PortCreate("nontrunk-1");
        server->PortCreate("nontrunk-1");
    }

    HandlerTest::ScopedHandler handler;
    {
        const API::ServedObject served(*root);  // as the binding names the object of a call
        // The check runs before the first port of the last server goes (its last run is old enough).
        std::this_thread::sleep_for(Quorvane::RPC::PollSlice * 2);
        handler.arm([root, b] { root->ServerRemove(*b); });
        root->ServerRemoveAll();
    }
    EXPECT_TRUE(handler.ran());
    EXPECT_EQ(root->ServerCount(), 0u);
}

TEST(ServerTearDown, ACoordinationServerThatAHandlerRemovesDuringRemoveAllIsPassedOver) {
    CoordinationTest::CoordinationServer first;
    CoordinationTest::CoordinationServer second;
    API::Zephrodyne* root = API::Zephrodyne::InstanceGet();
    API::Convallo* a = root->ConvalloAdd("127.0.0.1", first.port(), FiveSeconds);
    API::Convallo* b = root->ConvalloAdd("127.0.0.1", second.port(), FiveSeconds);
    a->DeviceGet("agent-1");
    b->DeviceGet("agent-1");

    HandlerTest::ScopedHandler handler;
    {
        const API::ServedObject served(*root);
        std::this_thread::sleep_for(Quorvane::RPC::PollSlice * 2);
        handler.arm([root, b] { root->ConvalloRemove(*b); });
        root->ConvalloRemoveAll();
    }
    EXPECT_TRUE(handler.ran());
    EXPECT_TRUE(root->ConvalloGet().empty());
}

// In a process of its own: the root goes for the rest of the process.
TEST(ServerTearDown, ReleasingTheRootSurvivesAHandlerThatReleasesItToo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TrafficServer traffic(OnePhysical());
            API::Zephrodyne* root = API::Zephrodyne::InstanceGet();
            proxy::Proxy<API::Zephrodyne> rootRef(root);
            root->ServerAdd("127.0.0.1", traffic.port(), FiveSeconds)->PortCreate("nontrunk-1");
            HandlerTest::ScopedHandler handler;
            std::this_thread::sleep_for(Quorvane::RPC::PollSlice * 2);
            handler.arm([] { API::Zephrodyne::DestroyInstance(); });
            API::Zephrodyne::DestroyInstance();
            std::exit(handler.ran() && !rootRef ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
