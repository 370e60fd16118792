// The base of objects that own a server object: the Destroy is sent exactly once (by Finalize,
// or by the destructor when the set-up failed after the create), never for an object whose
// server side goes with its parent, and awaited where the area asks for it; the private state
// is refused once Finalize let it go.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "core/RemoteObject.h"
#include "support/TrafficServerTestSupport.h"
#include "port/ZephrodynePort.h"

namespace API {
namespace Probes {

// Created with Test.CreateChild on the port; `failSetUp` makes the rest of the construction fail.
template <class Self, class Destroy, DestroyWait Wait = DestroyWait::None>
class Probe : public RemoteObject<Self, Destroy, Wait> {
public:
    Probe(ZephrodynePort& port, bool failSetUp)
        : RemoteObject<Self, Destroy, Wait>(port.getClient(), port.send<Quorvane::Communication::Test::CreateChild>(0)),
          state_(std::make_unique<int>(7)) {
        if (failSetUp) throw std::runtime_error("set-up failed");
    }
    void Finalize() {
        state_.reset();
        this->releaseRemote();
    }
    int& State() const { return *state_; }
    bool HasState() const { return static_cast<bool>(state_); }

private:
    PrivateState<Self, int> state_;
};

struct OneWay : Probe<OneWay, Quorvane::Communication::Test::DestroyChild> {
    using Probe::Probe;
};
struct Awaited : Probe<Awaited, Quorvane::Communication::Test::DestroyChild, DestroyWait::Reply> {
    using Probe::Probe;
};
struct TreeBound : Probe<TreeBound, NoDestroy> {
    using Probe::Probe;
};

}  // namespace Probes
}  // namespace API

namespace {

using namespace ServerTest;

ServerOptions ProbeServerOptions() {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
    return options;
}

struct ProbeSession {
    ProbeSession() : session(ProbeServerOptions()), port(session.api->PortCreate("nontrunk-1")) {}

    // The Destroy lines that arrived since the last clear: a request is awaited first, so that
    // every one-way send before it has arrived too.
    std::size_t destroys() {
        port->send<Comm::Test::CreateChild>(99);
        return session.server.count("Test.DestroyChild ");
    }

    Session session;
    API::ZephrodynePort* port;
};

template <class T> void ExpectProbeDestroys(std::size_t expected) {
    SCOPED_TRACE(typeid(T).name());
    ProbeSession s;

    // Finalize sends it; a second Finalize and the destruction send nothing more.
    s.session.server.clearRequests();
    {
        T object(*s.port, false);
        EXPECT_EQ(object.State(), 7);
        object.Finalize();
        object.Finalize();
        if (expected != 0) {
            EXPECT_TRUE(s.session.server.received("Test.DestroyChild " + object.getRemoteId().toString()));
        }
    }
    EXPECT_EQ(s.destroys(), expected);

    // A construction that fails after the create: the destructor of the base sends it.
    s.session.server.clearRequests();
    EXPECT_THROW(T(*s.port, true), std::runtime_error);
    EXPECT_EQ(s.destroys(), expected);
}

TEST(RemoteObject, SendsTheDestroyOnceOnFinalizeAndAfterAFailedSetUpNoneWithoutDestroy) {
    ExpectProbeDestroys<API::Probes::OneWay>(1);
    ExpectProbeDestroys<API::Probes::Awaited>(1);
    ExpectProbeDestroys<API::Probes::TreeBound>(0);
}

TEST(RemoteObject, AnAwaitedDestroyLetsItsErrorThroughAndIsNotSentAgain) {
    ProbeSession s;
    s.session.server.clearRequests();
    {
        API::Probes::Awaited object(*s.port, false);
        s.session.server.failCommand("Test.DestroyChild");
        EXPECT_ANY_THROW(object.Finalize());
        s.session.server.healCommand("Test.DestroyChild");
        object.Finalize();
    }
    EXPECT_EQ(s.destroys(), 1u);
}

TEST(RemoteObject, TheStateIsRefusedAfterFinalizeNamingTheClass) {
    ProbeSession s;
    API::Probes::OneWay object(*s.port, false);
    EXPECT_TRUE(object.HasState());
    object.Finalize();
    EXPECT_FALSE(object.HasState());
    try {
        object.State();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Probes::OneWay: used after Finalize");
    }
}

}  // namespace
