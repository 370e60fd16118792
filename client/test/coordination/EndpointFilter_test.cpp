// The receive filter of the analysers on endpoint agents, one mechanism for the three command
// areas: ask-once getters with their unknown values, range checks of at least 1 on both sides
// that raise the protocol's own InvalidConfig, and the composed filter text.

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "coordination/EndpointFilter.h"
#include "Quorvane/Communication/Commands/EndpointFilter.h"
#include "Quorvane/Communication/Exception.h"
#include "support/CoordinationServerTestSupport.h"

namespace {

using namespace CoordinationTest;

// What the area's filter commands received and what their getters answer.
struct FilterServer {
    // Guards the request list only. The answers below are plain fields that the tests change
    // between their calls to the filter.
    std::mutex mutex;
    std::vector<std::string> requests;
    std::string address = "10.0.0.1";
    int sourcePort = 4000;
    int destinationPort = 5000;
    long long duration = 7000000000LL;

    void record(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        requests.push_back(line);
    }
    // Empties the list as it returns it, so each check sees just the requests made since the take
    // before.
    std::vector<std::string> take() {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::string> taken;
        taken.swap(requests);
        return taken;
    }
};

// The handlers run long after this function has returned, so they copy the area name but refer to
// the state, which has to outlive the server.
template <class Commands> Options FilterCommandsOn(FilterServer& state, const std::string& area) {
    Options options;
    options.commands = [&state, area](Quorvane::RPC::Server& server) {
        server.add<typename Commands::GetSourceAddress>([&state, area](const RemoteId&) {
            state.record(area + ".GetFilterSourceAddress");
            return state.address;
        });
        server.add<typename Commands::SetSourceAddress>([&state, area](const RemoteId&, const std::string& a) {
            state.record(area + ".SetFilterSourceAddress " + a);
        });
        server.add<typename Commands::GetSourcePort>([&state, area](const RemoteId&) {
            state.record(area + ".GetFilterSourceUdpPort");
            return state.sourcePort;
        });
        // The port arrives as the protocol's own range-checked type, so the number has to be taken
        // out with get() before it can be logged.
        server.add<typename Commands::SetSourcePort>([&state, area](const RemoteId&, const Comm::EndpointFilterPort& p) {
            state.record(area + ".SetFilterSourceUdpPort " + std::to_string(p.get()));
            // Refused after it was recorded: the request did reach the server, which sets this
            // case apart from a value the client rejects before sending.
            if (p.get() == 13) throw Comm::ConfigError("13 refused");
        });
        server.add<typename Commands::GetDestinationPort>([&state, area](const RemoteId&) {
            state.record(area + ".GetFilterDestinationUdpPort");
            return state.destinationPort;
        });
        server.add<typename Commands::SetDestinationPort>(
            [&state, area](const RemoteId&, const Comm::EndpointFilterPort& p) {
                state.record(area + ".SetFilterDestinationUdpPort " + std::to_string(p.get()));
            });
        server.add<typename Commands::GetListenDuration>([&state, area](const RemoteId&) {
            state.record(area + ".GetDuration");
            return state.duration;
        });
        server.add<typename Commands::SetListenDuration>(
            [&state, area](const RemoteId&, const Comm::EndpointFilterDuration& d) {
                state.record(area + ".SetDuration " + std::to_string(d.get()));
            });
    };
    return options;
}

// Declared without a body, so a command set that has no name below fails to compile instead of
// running with a wrong prefix.
template <class Commands> struct Area;
template <> struct Area<Comm::Trigger::FilterCommands> {
    static constexpr const char* Name = "Trigger";
};
template <> struct Area<Comm::Latency::Basic::FilterCommands> {
    static constexpr const char* Name = "Latency.Basic";
};
template <> struct Area<Comm::Latency::Tracker::FilterCommands> {
    static constexpr const char* Name = "Latency.Tracker";
};

// Each test gets a new server state, session and filter, so no value remembered by one test
// reaches the next.
template <class Commands> class EndpointFilterTest : public ::testing::Test {
protected:
    EndpointFilterTest() : session(FilterCommandsOn<Commands>(state, Area<Commands>::Name)), filter(*session.agent) {
        // Drops whatever was recorded while the session was set up, so the tests count from an
        // empty list.
        state.take();
    }
    // Puts the area before a command, and also before a command with its value: "SetDuration 1"
    // becomes "Latency.Basic.SetDuration 1".
    std::string name(const std::string& command) const { return std::string(Area<Commands>::Name) + "." + command; }

    // The order of these three matters, because members are built from top to bottom and destroyed
    // in reverse: the server's handlers refer to the state, and the filter is built on the
    // session's agent.
    FilterServer state;
    AgentSession session;
    API::EndpointFilter<Commands> filter;
};

using Areas = ::testing::Types<Comm::Trigger::FilterCommands, Comm::Latency::Basic::FilterCommands,
                               Comm::Latency::Tracker::FilterCommands>;
// Runs every test below once for each of the three command sets.
TYPED_TEST_SUITE(EndpointFilterTest, Areas);

TYPED_TEST(EndpointFilterTest, FilterGetAsksEachPartOnceInOrder) {
    // The text starts with a space, which is part of the expected result.
    EXPECT_EQ(this->filter.FilterGet(), " ip src 10.0.0.1 && udp src 4000 && udp dst 5000");
    EXPECT_EQ(this->state.take(), (std::vector<std::string>{this->name("GetFilterSourceAddress"),
                                                           this->name("GetFilterSourceUdpPort"),
                                                           this->name("GetFilterDestinationUdpPort")}));
    EXPECT_EQ(this->filter.FilterGet(), " ip src 10.0.0.1 && udp src 4000 && udp dst 5000");
    EXPECT_EQ(this->filter.DurationGet(), 7000000000LL);
    EXPECT_EQ(this->filter.DurationGet(), 7000000000LL);
    // Two more filter calls and two duration calls left a single request. The filter parts came
    // from the values kept by the first call, and the second duration from the first one's answer.
    EXPECT_EQ(this->state.take(), std::vector<std::string>{this->name("GetDuration")});
}

TYPED_TEST(EndpointFilterTest, ValuesBelowOneRaiseTheProtocolErrorAndSendNothing) {
    // Zero is the value just below the limit, and -5 stands for the negative ones.
    for (int port : {0, -5}) {
        EXPECT_THROW(this->filter.UdpSourcePortSet(port), Comm::InvalidConfig);
        EXPECT_THROW(this->filter.UdpDestinationPortSet(port), Comm::InvalidConfig);
        EXPECT_THROW(this->filter.DurationSet(port), Comm::InvalidConfig);
    }
    try {
        this->filter.UdpSourcePortSet(-5);
    } catch (const Comm::InvalidConfig& e) {
        // The message is just the rejected number as text, with no words around it.
        EXPECT_EQ(e.getMessage(), "-5");
    }
    EXPECT_TRUE(this->state.take().empty());

    // No upper bound at 65535; a set value is kept and never asked.
    this->filter.UdpSourcePortSet(70000);
    // The smallest duration that is accepted.
    this->filter.DurationSet(1);
    EXPECT_EQ(this->filter.UdpSourcePortGet(), 70000);
    EXPECT_EQ(this->filter.DurationGet(), 1);
    EXPECT_EQ(this->state.take(), (std::vector<std::string>{this->name("SetFilterSourceUdpPort 70000"),
                                                           this->name("SetDuration 1")}));
}

TYPED_TEST(EndpointFilterTest, UnknownAnswersAreAskedAgain) {
    // An empty address stays unknown.
    this->state.address = "";
    EXPECT_EQ(this->filter.SourceAddressGet(), "");
    this->state.address = "10.0.0.2";
    EXPECT_EQ(this->filter.SourceAddressGet(), "10.0.0.2");
    this->state.take();
    EXPECT_EQ(this->filter.SourceAddressGet(), "10.0.0.2");
    EXPECT_TRUE(this->state.take().empty());

    // A port or duration answer below 1 raises, also from FilterGet, and keeps nothing.
    this->state.sourcePort = 0;
    this->state.duration = 0;
    EXPECT_THROW(this->filter.UdpSourcePortGet(), Comm::InvalidConfig);
    // The address is already known, so this call asks for the source port first, fails on it and
    // never gets to the destination port.
    EXPECT_THROW(this->filter.FilterGet(), Comm::InvalidConfig);
    EXPECT_THROW(this->filter.DurationGet(), Comm::InvalidConfig);
    this->state.sourcePort = 4001;
    this->state.duration = 5;
    EXPECT_EQ(this->filter.UdpSourcePortGet(), 4001);
    EXPECT_EQ(this->filter.DurationGet(), 5);
    // Three requests for the source port, from its getter, from FilterGet and from the getter
    // again, plus two for the duration. A FilterGet that went on after the bad port would make it
    // six.
    EXPECT_EQ(this->state.take().size(), 5u);
}

TYPED_TEST(EndpointFilterTest, ARefusedSetterKeepsThePreviousValue) {
    // All three parts are set, so FilterGet can later be answered without asking the server for
    // anything.
    this->filter.UdpSourcePortSet(4096);
    this->filter.SourceAddressSet("192.0.2.1");
    this->filter.UdpDestinationPortSet(4097);
    EXPECT_THROW(this->filter.UdpSourcePortSet(13), std::exception);  // the server refuses 13
    this->state.take();
    EXPECT_EQ(this->filter.FilterGet(), " ip src 192.0.2.1 && udp src 4096 && udp dst 4097");
    // An empty list shows that the refusal did not clear the kept port either: a cleared one would
    // have been asked for again.
    EXPECT_TRUE(this->state.take().empty());
}

}  // namespace
