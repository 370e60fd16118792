// How a traffic server's remote errors, and the connection's own failures, reach the caller.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "support/ObjectTestSupport.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "Quorvane/RPC/Client.h"
#include "core/MessageTable.h"
#include "core/TextUtilities.h"
#include "support/TrafficServerTestSupport.h"

namespace {

using namespace ServerTest;
using Chain = std::vector<std::string>;

// Sends the test command that fails with `chain`; returns the exception that arrived.
std::exception_ptr Failing(API::ZephrodyneServer& server, const Chain& chain, const std::string& message) {
    // Hands the exception back as a pointer, which keeps it alive beyond the handler and lets the
    // caller rethrow it and look at its class. Null means that nothing was thrown;
    // std::rethrow_exception needs a pointer that is not null.
    try {
        server.getClient().do_send<Comm::Test::Fail>(std::make_tuple(chain, message));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Also true for classes derived from E, so it tells the family; the row's type name pins down the
// exact class.
template <class E> bool Is(const API::Exception& e) { return dynamic_cast<const E*>(&e) != nullptr; }

struct Row {
    // Runs from the base to the most derived name, as in DomainError, ConfigError,
    // PortNumberAlreadyUsed.
    Chain chain;
    std::function<bool(const API::Exception&)> isExpected;
    std::string type;        // the readable name of the most derived class thrown
    // For a class in PrivateExceptions this names a public class instead: BadIPv4Address reports
    // ConfigError here but keeps its own name as code.
    std::string publicName;
    std::string code;        // the message key
    // The message "m" unchanged where a name was found. An unknown chain puts its last name in
    // front, as in "configerror (m)", and an unknown command adds the advice to update.
    std::string info;
};

// Names are tried from the end of the chain, and the first with an entry picks the class. In
// DomainError, ConfigError, BrandNewError the last is unknown, so ConfigError decides. In
// BadFilter, TechnicalError the last is known at once and BadFilter plays no part.
TEST(RemoteErrors, TheMostDerivedNameWithAnEntryDecides) {
    Session session;
    namespace P = API::PrivateExceptions;
    const Row rows[] = {
        {{"TechnicalError"}, Is<API::TechnicalError>, "API::TechnicalError", "TechnicalError", "TechnicalError", "m"},
        {{"DomainError", "ConfigError"}, Is<API::ConfigError>, "API::ConfigError", "ConfigError", "ConfigError", "m"},
        {{"DomainError", "InitializationError", "DHCPFailed"}, Is<API::DHCPFailed>, "API::DHCPFailed", "DHCPFailed",
         "DHCPFailed", "m"},
        {{"DomainError", "TCPConnectionAborted"}, Is<API::TCPConnectionAborted>, "API::TCPConnectionAborted",
         "TCPConnectionAborted", "TCPConnectionAborted", "m"},
        {{"DomainError", "ConfigError", "PortNumberAlreadyUsed"}, Is<API::PortNumberAlreadyUsed>,
         "API::PortNumberAlreadyUsed", "PortNumberAlreadyUsed", "PortNumberAlreadyUsed", "m"},
        {{"DomainError", "ConfigError", "BadIPAddress", "BadIPv4Address"}, Is<P::BadIPv4Address>,
         "API::PrivateExceptions::BadIPv4Address", "ConfigError", "BadIPv4Address", "m"},
        {{"DomainError", "InProgressError", "ConfigAttemptedDuringRun"}, Is<P::ConfigAttemptedDuringRun>,
         "API::PrivateExceptions::ConfigAttemptedDuringRun", "InProgressError", "ConfigAttemptedDuringRun", "m"},
        {{"DomainError", "InitializationError", "PPPoEDiscoveryTimeout"}, Is<P::PPPoEDiscoveryTimeout>,
         "API::PrivateExceptions::PPPoEDiscoveryTimeout", "InitializationError", "PPPoEDiscoveryTimeout", "m"},
        {{"DomainError", "ConfigError", "SystemError"}, Is<P::SystemError>, "API::PrivateExceptions::SystemError",
         "ConfigError", "SystemError", "m"},
        // A derived name without an entry falls back to its nearest base with one.
        {{"DomainError", "ConfigError", "BrandNewError"}, Is<API::ConfigError>, "API::ConfigError", "ConfigError",
         "ConfigError", "m"},
        // The chain's order decides, not the classes.
        {{"BadFilter", "TechnicalError"}, Is<API::TechnicalError>, "API::TechnicalError", "TechnicalError",
         "TechnicalError", "m"},
        // Names compare exactly; nothing known: a technical error naming the last name.
        {{"configerror"}, Is<API::TechnicalError>, "API::TechnicalError", "TechnicalError", "TechnicalError",
         "configerror (m)"},
        {{}, Is<API::TechnicalError>, "API::TechnicalError", "TechnicalError", "TechnicalError", "Exception (m)"},
        // The connection's own errors, as a server may also report them.
        {{"ConnectionError", "ConnectionTimeout"}, Is<API::ZephrodyneServerUnreachable>,
         "API::ZephrodyneServerUnreachable", "ZephrodyneServerUnreachable", "ZephrodyneServerUnreachable", "m"},
        {{"UnknownCommand"}, Is<API::UnsupportedFeature>, "API::UnsupportedFeature", "UnsupportedFeature",
         "UnsupportedFeature", "m. Please update your server."},
    };
    for (const Row& row : rows) {
        // back() needs a chain that is not empty, hence the separate text for the row without
        // names.
        SCOPED_TRACE(row.chain.empty() ? std::string("<empty>") : row.chain.back());
        try {
            std::rethrow_exception(Failing(*session.api, row.chain, "m"));
        } catch (const API::Exception& e) {
            EXPECT_TRUE(row.isExpected(e));
            // typeid on a reference to a polymorphic class gives the class actually thrown,
            // although the handler catches by the base.
            EXPECT_EQ(API::Demangle(typeid(e).name()), row.type);
            EXPECT_EQ(e.getPublicName(), row.publicName);
            EXPECT_EQ(e.getInfo(), row.info);
            EXPECT_EQ(e.GetServer(), "127.0.0.1");
            EXPECT_EQ(e.GetCode(), row.code);
            // The full text is composed from code and info, so a wrong value in either would show
            // here too.
            EXPECT_EQ(std::string(e.what()), API::GetErrorMessage(row.code, row.info));
        } catch (...) {
            ADD_FAILURE() << "not an API exception";
        }
    }
}

TEST(RemoteErrors, AnUnknownChainIsLoggedAsWarning) {
    Session session;
    // Starts after the connection is made, so that lines logged while connecting stay out.
    TreeTest::LogCapture log;
    EXPECT_THROW(std::rethrow_exception(Failing(*session.api, {"FooError"}, "bar")), API::TechnicalError);
    bool logged = false;
    // Other lines may be logged as well; one with this level and exactly this text is enough.
    for (const auto& line : log.lines())
        logged |= line.first == Quorvane::Logging::WARNING && line.second == "No exception dispatcher for name=FooError value=bar";
    EXPECT_TRUE(logged);
}

// The steps that need a live connection come first; then the server is taken away and the same
// client object is used once more.
TEST(RemoteErrors, TheConnectionsOwnFailuresAreTranslatedToo) {
    // Held by pointer so that the server can be destroyed in mid-test while the client side stays
    // registered.
    auto server = std::make_unique<TrafficServer>();
    // Read now, because the expected text needs it after the server is gone.
    const unsigned short port = server->port();
    API::Zephrodyne* root = API::Zephrodyne::InstanceGet();
    API::ZephrodyneServer* api = root->ServerAdd("127.0.0.1", port, FiveSeconds);

    // A command the server did not list.
    try {
        // Gives the same class as a reported UnknownCommand, with the command's name in the place
        // of the message.
        api->getClient().do_send<Comm::Server::GetServiceType>({});
        ADD_FAILURE() << "sent";
    } catch (const API::UnsupportedFeature& e) {
        EXPECT_EQ(e.getInfo(), "Server.GetServiceType. Please update your server.");
        EXPECT_EQ(std::string(e.what()), "Feature not supported by Zephrodyne server: Server.GetServiceType. Please update your server.");
    }

    // HandleError translates an error raised locally, and never returns.
    EXPECT_THROW(api->HandleError(Comm::InvalidConfig(0)), API::PrivateExceptions::InvalidConfig);
    // No entry fits this name, so the fallback for unknown chains applies to a local error as
    // well.
    EXPECT_THROW(api->HandleError(Quorvane::RPC::Exception({"Nothing"}, "")), API::TechnicalError);

    // A request on a connection that is gone.
    server.reset();
    bool unreachable = false;
    // The client may notice the loss late, so early attempts can still end otherwise. With 10 ms
    // after an attempt that succeeds, 500 attempts sleep for about 5 seconds at most.
    for (int attempt = 0; attempt < 500 && !unreachable; ++attempt) {
        try {
            api->TimestampGet();
            std::this_thread::sleep_for(10ms);
        } catch (const API::ZephrodyneServerUnreachable& e) {
            // Address and port must match too; with another text the flag stays false and the loop
            // goes on.
            unreachable = e.getInfo() == "127.0.0.1:" + std::to_string(port);
        } catch (const std::exception&) {
            // the transport's own error for a request lost on the way: try again
        }
    }
    EXPECT_TRUE(unreachable);
    // Removal has to work without a connection, and it keeps the dead server out of the root that
    // other tests share.
    root->ServerRemove(*api);
}

}  // namespace
