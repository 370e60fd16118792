// Basic triggers against the test server: what goes on the wire, in which order, when the port
// adds, clears and removes them, and what is left behind when adding one fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PublicExceptions.h"
#include "port/ZephrodynePort.h"
#include "support/TrafficServerTestSupport.h"
#include "trigger/TriggerBasic.h"
#include "trigger/TriggerBasicResultHistory.h"
#include "trigger/TriggerBasicResultSnapshot.h"

namespace {

using namespace ServerTest;
using API::TriggerBasic;

struct TriggerSession : Session {
    // The Session base is built before `port`, so `api` can already create the port here.
    // Options() is static because it runs before any part of this object exists.
    TriggerSession() : Session(Options()), port(api->PortCreate("nontrunk-1")) {}
    static ServerOptions Options() {
        ServerOptions options;
        options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL), RemoteId(6LL)})};
        return options;
    }
    API::ZephrodynePort* port;
};

std::string Id(const Quorvane::RPC::AbstractClientObject& object) { return object.getRemoteId().toString(); }

TEST(TriggerBasic, AddingSetsTheEmptyFilterAndClearsAndARefusalRemovesItAgain) {
    TriggerSession s;
    // Drops what the session and PortCreate have sent, so the comparison below sees only the
    // requests of the add.
    s.server.clearRequests();
    TriggerBasic* trigger = s.port->RxTriggerBasicAdd();
    const std::string id = Id(*trigger);
    EXPECT_EQ(s.server.requests(), (std::vector<std::string>{"Trigger.CreateBasic " + Id(*s.port),
                                                             "Trigger.SetFilter " + id + " ''",
                                                             "Trigger.ClearCounters " + id}));
    EXPECT_EQ(trigger->FilterGet(), "");

    // Each later step of the add is refused in turn: first the filter, right after the create,
    // then the counter clearing, once the filter is set.
    for (const char* refused : {"Trigger.SetFilter", "Trigger.ClearCounters"}) {
        s.server.failCommand(refused);
        s.server.clearRequests();
        EXPECT_THROW(s.port->RxTriggerBasicAdd(), API::ConfigError) << refused;
        const std::vector<std::string> sent = s.server.requests();  // the one-way Destroy may be on its way
        ASSERT_GE(sent.size(), 2u) << refused;
        // The refused add returns no trigger, so its id is read from the second request, which is
        // SetFilter in both rounds. From "Trigger.SetFilter 9 ''" this keeps "9 ''", and the next
        // line cuts it to "9".
        std::string made = sent[1].substr(sent[1].find(' ') + 1);  // "<id> ''" or "<id>"
        made = made.substr(0, made.find(' '));
        EXPECT_TRUE(s.server.received("Trigger.Destroy " + made)) << refused;
        EXPECT_EQ(s.port->RxTriggerBasicGet(), std::vector<TriggerBasic*>{trigger}) << refused;
        // Without this the filter would still be refused in the second round, which would then
        // never get as far as ClearCounters.
        s.server.healCommand(refused);
    }
}

TEST(TriggerBasic, RemovalReleasesTheResultsThenDestroysAndThePortReleasesTriggersLastFirst) {
    TriggerSession s;
    TriggerBasic* first = s.port->RxTriggerBasicAdd();
    TriggerBasic* second = s.port->RxTriggerBasicAdd();
    second->ResultGet();  // makes the history too: the empty reading has no interval duration
    ASSERT_EQ(second->ResultHistoryGet()->SamplingIntervalDurationGet(), s.server.intervalDuration.load());

    s.server.clearRequests();
    // The ids are read while the objects still exist, because PortDestroy releases the triggers
    // and the port.
    const std::vector<std::string> expected = {"Trigger.Destroy " + Id(*second), "Trigger.Destroy " + Id(*first),
                                               "Port.Destroy " + Id(*s.port)};
    s.api->PortDestroy(*s.port);
    // The port's own Destroy is expected last, so once it has arrived the full list can be
    // compared. Equality also shows that releasing the snapshot and history sends no request.
    ASSERT_TRUE(s.server.received(expected.back()));
    EXPECT_EQ(s.server.requests(), expected);
}

}  // namespace
