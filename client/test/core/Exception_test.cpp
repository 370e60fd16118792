/*
 * Pins down the tree of exception classes and the texts they carry. Static assertions fix base
 * classes, sizes and permitted conversions at compile time. For the runtime checks, the macro
 * lists of classes are expanded into one table of factories; one test matches it against the rows
 * of the message table, another builds each class with and without info. An exception's code
 * selects a message template, its info completes the text, and the setters rebuild it. The
 * remaining tests cover info formatting, copying and catching through base classes, and
 * InvalidEnumException, which shares RemoteException but stays outside the API tree.
 */
#include <functional>
#include <memory>
#include <limits>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/InvalidEnumException.h"
#include "core/MakeString.h"
#include "core/MessageTable.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"

namespace Sample {
// The unsigned char base is deliberate test input: streamed as it is, the value 7 would come out
// as a control character, but the info must read 7. Level does the same job for a negative number.
enum class Speed : unsigned char { Slow, Fast };
enum Level : int { Low = -1 };
// A counter id that prints its name, as the ids of the result areas do.
enum class Counter { RxFrames = 100 };
// Sits in Sample so that argument-dependent lookup finds it when an exception formats a counter. A
// scoped enumeration has no implicit conversion to a number that could be printed instead.
std::ostream& operator<<(std::ostream& out, Counter counter) {
    return out << (counter == Counter::RxFrames ? "RxFrames" : "Counter?");
}
}  // namespace Sample

namespace {

using namespace API::PrivateExceptions;

// Places in the tree that a wrong base in the class lists would break.
static_assert(std::is_base_of_v<RemoteException, API::Exception>);
static_assert(!std::is_base_of_v<API::DomainError, API::TechnicalError>);
static_assert(std::is_base_of_v<API::InitializationError, API::TCPConnectionTimeout>);
// Reset and aborted connections must stay outside InitializationError, unlike the timeout above,
// or handlers for failed initialization would catch them too.
static_assert(!std::is_base_of_v<API::InitializationError, API::TCPConnectionResetByPeer>);
static_assert(!std::is_base_of_v<API::InitializationError, API::TCPConnectionAborted>);
static_assert(std::is_base_of_v<API::DomainError, API::TCPConnectionAborted>);
static_assert(std::is_base_of_v<API::ConfigError, API::PortNumberAlreadyUsed>);
static_assert(std::is_base_of_v<API::TechnicalError, NotImplemented>);
static_assert(std::is_base_of_v<API::TechnicalError, BadCastException>);
static_assert(!std::is_base_of_v<API::ConfigError, CounterUnavailable>);
static_assert(std::is_base_of_v<API::DomainError, CounterUnavailable>);
static_assert(std::is_base_of_v<API::InitializationError, PPPoEDiscoveryTimeout>);
static_assert(std::is_base_of_v<API::InProgressError, ConfigAttemptedDuringRun>);
static_assert(std::is_base_of_v<BadIPAddress, BadIPv4Address>);
static_assert(std::is_base_of_v<BadIPAddress, BadIPv6Address>);
static_assert(!std::is_base_of_v<API::Exception, API::InvalidEnumException<std::float_round_style>>);
// No class adds a field, so a copy as any base keeps everything.
static_assert(sizeof(BadIPv4Address) == sizeof(API::Exception));
static_assert(sizeof(API::ResponseTimeout) == sizeof(API::Exception));
// Exceptions are never formatted as infos: copying as a base takes the copy constructor.
static_assert(std::is_constructible_v<API::ConfigError, const BadIPv4Address&>);
// A standard exception is not accepted as info, so passing one by mistake fails to compile. The
// next assertion shows that a string does not turn into an exception implicitly either.
static_assert(!std::is_constructible_v<API::ConfigError, const std::runtime_error&>);
static_assert(!std::is_convertible_v<std::string, API::ConfigError>);

struct ClassCase {
    std::string name;
    std::string publicName;
    // Returns the base by value, which cuts off the concrete class; the code, names and info
    // survive because they are held in the base.
    std::function<API::Exception()> make;
    std::function<API::Exception(const std::string&)> makeWithInfo;
};

std::vector<ClassCase> AllClasses() {
    using namespace API;  // the lists name bases relative to the namespaces of their classes
    std::vector<ClassCase> cases;
#define PUBLIC_CASE(Name, Base)                                                                       \
    cases.push_back({#Name, #Name, [] { return API::Name(); },                                        \
                     [](const std::string& info) { return API::Name(info); }});
// The public name is read from a default instance of the base, so a class whose base is itself
// private gets the public name that base already carries.
#define PRIVATE_CASE(Name, Base)                                                                      \
    cases.push_back({#Name, Base().getPublicName(), [] { return Name(); },                            \
                     [](const std::string& info) { return Name(info); }});
    ZEPH_API_EXCEPTION_LEVELS(PUBLIC_CASE)
    ZEPH_API_PUBLIC_EXCEPTIONS(PUBLIC_CASE)
    ZEPH_API_PRIVATE_EXCEPTIONS(PRIVATE_CASE)
#undef PUBLIC_CASE
#undef PRIVATE_CASE
    return cases;
}

TEST(ExceptionClasses, EveryClassHasItsOwnRowAndOnlyThreeRowsHaveNoClass) {
    const std::vector<ClassCase> classes = AllClasses();
    // Levels, public classes and private classes, 72 together. Adding a class to one of the lists
    // means raising its count here.
    EXPECT_EQ(classes.size(), 5u + 15u + 52u);

    auto table = API::Detail::GenerateErrorMessages();
    for (const ClassCase& c : classes) {
        // Erases from a local copy of the table. The result is the number of rows removed: 0 for a
        // class without a row, and also for the second use of a name listed twice. What remains
        // afterwards are the rows without a class.
        EXPECT_EQ(table.erase(c.name), 1u) << c.name << " has no row";
    }
    std::set<std::string> rest;
    for (const auto& row : table) {
        rest.insert(row.first);
    }
    EXPECT_EQ(rest, (std::set<std::string>{"Unrefreshable", "ScheduleNotRunning", "ScheduleAlreadyRunning"}));
}

TEST(ExceptionClasses, EveryClassCarriesItsKeyPublicNameAndText) {
    for (const ClassCase& c : AllClasses()) {
        SCOPED_TRACE(c.name);
        const API::Exception bare = c.make();
        EXPECT_EQ(bare.GetCode(), c.name);
        EXPECT_EQ(bare.getPublicName(), c.publicName);
        EXPECT_EQ(bare.GetServer(), RemoteException::LocalHost);
        EXPECT_EQ(bare.getInfo(), "");
        // The expected text comes from the message table itself, so this checks that the class
        // uses its own key; the wording is pinned by literal texts in the next test.
        EXPECT_EQ(bare.getMessage(), API::GetErrorMessage(c.name, ""));
        EXPECT_STREQ(bare.what(), bare.getMessage().c_str());

        const API::Exception withInfo = c.makeWithInfo("detail");
        EXPECT_EQ(withInfo.GetCode(), c.name);
        EXPECT_EQ(withInfo.getPublicName(), c.publicName);
        EXPECT_EQ(withInfo.getInfo(), "detail");
        EXPECT_EQ(withInfo.GetAdditionalInfo(), "detail");
        EXPECT_EQ(withInfo.getMessage(), API::GetErrorMessage(c.name, "detail"));
    }
}

TEST(ExceptionClasses, TextsOfLevelsAndPrivateClasses) {
    EXPECT_STREQ(API::TechnicalError().what(), "Technical error");
    EXPECT_EQ(API::TechnicalError().getPublicName(), "TechnicalError");
    EXPECT_STREQ(API::ConfigError().what(), "Config error");
    EXPECT_STREQ(API::ConfigError("bad port").what(), "Config error: bad port");

    const Layer2NotSet layer2;
    EXPECT_EQ(layer2.getPublicName(), "ConfigError");
    EXPECT_EQ(layer2.GetCode(), "Layer2NotSet");
    EXPECT_STREQ(layer2.what(), "Layer 2 not set");
    EXPECT_STREQ(Layer2EthIINotSet().what(), "Layer 2 set, but is not EthII");
    // This template has a slot for the info in the middle of the sentence, and an empty info fills
    // it with (null).
    EXPECT_STREQ(CounterUnavailable().what(), "The counter (null) is unavailable");

    const BadIPv4Address address("1.2.3");
    EXPECT_EQ(address.getPublicName(), "ConfigError");
    EXPECT_EQ(address.GetCode(), "BadIPv4Address");
    EXPECT_STREQ(address.what(), "Bad IPv4 address: 1.2.3");
}

TEST(ExceptionClasses, InfoIsFormattedLikeAStream) {
    const char* cText = "c text";

    EXPECT_EQ(InvalidConfig(-42LL).getInfo(), "-42");
    EXPECT_EQ(OutOfRange(std::numeric_limits<unsigned long long>::max()).getInfo(), "18446744073709551615");
    EXPECT_EQ(ParseEnumException(std::numeric_limits<int>::min()).getInfo(), "-2147483648");
    EXPECT_EQ(API::TechnicalError(cText).getInfo(), "c text");
    EXPECT_EQ(NullPointerException("port").getInfo(), "port");
    EXPECT_STREQ(CounterUnavailable(Sample::Counter::RxFrames).what(), "The counter RxFrames is unavailable");
    EXPECT_STREQ(FrameSizeExceedsMDL(API::MakeString() << 1518 << " bytes").what(), "Frame size exceeds MDL of 1518 bytes");

    // std::hex affects the integers written after it: 1 is already out, while 255 becomes ff. The
    // builder also takes std::endl, which adds the newline, and converts to std::string without a
    // call to str().
    const std::string built = API::MakeString() << "a" << 1 << ' ' << 2.5 << std::hex << 255 << std::endl;
    EXPECT_EQ(built, "a1 2.5ff\n");
    EXPECT_EQ((API::MakeString() << "x").str(), "x");
    EXPECT_EQ(API::MakeString().str(), "");
}

TEST(ExceptionClasses, SettersRebuildTheText) {
    ConfigAttemptedDuringRun busy;
    EXPECT_STREQ(busy.what(), "Config attempted during run");
    busy.setInfo("port 1 is running");
    // The info is appended after ". Info: " here, whereas a text such as Config error takes it
    // after a colon; the form depends on the template.
    EXPECT_STREQ(busy.what(), "Config attempted during run. Info: port 1 is running");
    busy.setServer("traffic-server-7");
    EXPECT_EQ(busy.GetServer(), "traffic-server-7");
    // The server is stored but is not part of the text, so changing it leaves what() as it was.
    EXPECT_STREQ(busy.what(), "Config attempted during run. Info: port 1 is running");

    // A private name keeps the public name; a public name replaces both.
    API::ConfigError error("x");
    // The code selects the template, so a new private name swaps the wording while the info x
    // stays: Config error: x becomes Bad filter: x.
    error.setPrivateName("BadFilter");
    EXPECT_EQ(error.getPublicName(), "ConfigError");
    EXPECT_EQ(error.GetCode(), "BadFilter");
    EXPECT_STREQ(error.what(), "Bad filter: x");
    error.setPublicName("DHCPFailed");
    EXPECT_EQ(error.getPublicName(), "DHCPFailed");
    EXPECT_EQ(error.GetCode(), "DHCPFailed");
    EXPECT_STREQ(error.what(), "DHCP failed: x");
    // Clearing the info also removes the colon in front of it.
    error.setInfo("");
    EXPECT_STREQ(error.what(), "DHCP failed");
}

TEST(ExceptionClasses, BareRootUsesTheRemoteExceptionText) {
    const API::Exception bare;
    EXPECT_EQ(bare.GetServer(), RemoteException::LocalHost);
    EXPECT_EQ(bare.GetCode(), "");
    EXPECT_EQ(bare.getPublicName(), "");
    EXPECT_EQ(bare.getMessage(), RemoteException::LocalHost);

    const API::Exception withInfo(12);
    EXPECT_EQ(withInfo.getInfo(), "12");
    // As long as no setter has run, the root's text is the host and the info joined by a tab; the
    // empty code adds no field of its own.
    EXPECT_EQ(withInfo.getMessage(), std::string(RemoteException::LocalHost) + "\t12");

    // The empty key has no row, so the first rebuild leaves the template empty.
    API::Exception rebuilt;
    rebuilt.setInfo("late info");
    EXPECT_EQ(rebuilt.getMessage(), ". Info: late info");
    EXPECT_STREQ(rebuilt.what(), ". Info: late info");
}

// What a server connection's error table does: the server's message as info, then the host.
API::Exception* CatchAsConfigError(const std::function<void()>& raise) {
    try {
        raise();
    } catch (const API::ConfigError& caught) {
        // The copy is made before the handler ends, because the caught object does not outlive it.
        // Its type is exactly ConfigError, whatever was thrown, and the caller owns it.
        return new API::ConfigError(caught);
    }
    // Reached when raise returns normally. An exception that is not a ConfigError passes through
    // to the caller.
    return nullptr;
}

TEST(ExceptionClasses, PrivateExceptionCopiedAsItsPublicClassKeepsEverything) {
    const std::unique_ptr<API::Exception> copy(CatchAsConfigError([] {
        BadIPv4Address error("256.1.1.1");
        error.setServer("traffic-server-7");
        // Must pick the copy constructor rather than the one that formats its argument as info, or
        // the server set above would be lost.
        throw BadIPv4Address(error);
    }));
    ASSERT_NE(copy, nullptr);
    const API::Exception& copied = *copy;
    EXPECT_EQ(typeid(copied), typeid(API::ConfigError));
    EXPECT_EQ(copy->GetServer(), "traffic-server-7");
    EXPECT_EQ(copy->GetCode(), "BadIPv4Address");
    EXPECT_EQ(copy->getPublicName(), "ConfigError");
    EXPECT_EQ(copy->getInfo(), "256.1.1.1");
    EXPECT_STREQ(copy->what(), "Bad IPv4 address: 256.1.1.1");

    API::ConfigError assigned;
    assigned = dynamic_cast<const API::ConfigError&>(*copy);
    EXPECT_EQ(assigned.GetCode(), "BadIPv4Address");
    EXPECT_STREQ(assigned.what(), "Bad IPv4 address: 256.1.1.1");
}

TEST(ExceptionClasses, CaughtByEveryLevelAbove) {
    // Without this flag the test would pass silently if nothing were thrown, since the check in
    // the handler would not run.
    bool caught = false;
    try {
        throw BadIPv6Address("::g");
    } catch (const API::DomainError& e) {
        caught = true;
        EXPECT_STREQ(e.what(), "Bad IPv6 address: ::g");
    }
    EXPECT_TRUE(caught);

    try {
        // Handlers are tried in order, so the InitializationError one comes first: a wrong base
        // class would land there instead of in the DomainError handler.
        throw API::TCPConnectionResetByPeer();
    } catch (const API::InitializationError&) {
        ADD_FAILURE() << "reset by peer is not an initialization error";
    } catch (const API::DomainError& e) {
        EXPECT_STREQ(e.what(), "TCP connection was reset by peer");
    }
}

TEST(InvalidEnumException, NamesTheEnumerationAndTheValue) {
    const auto error = API::InvalidEnumerator(static_cast<Sample::Speed>(7));
    static_assert(std::is_same_v<std::decay_t<decltype(error)>, API::InvalidEnumException<Sample::Speed>>);
    EXPECT_EQ(error.GetServer(), RemoteException::LocalHost);
    EXPECT_EQ(error.GetCode(), "InvalidEnumException");
    EXPECT_EQ(error.GetAdditionalInfo(), "Sample::Speed: 7");
    // The text is three fields joined by tabs: host, code, and the info made of the enumeration's
    // name and its number.
    EXPECT_STREQ(error.what(), (std::string(RemoteException::LocalHost) + "\tInvalidEnumException\tSample::Speed: 7").c_str());

    EXPECT_EQ(API::InvalidEnumerator(static_cast<Sample::Level>(-3)).GetAdditionalInfo(), "Sample::Level: -3");
}

TEST(InvalidEnumException, IsNotAnApiException) {
    // The inner handler would take the error if its class derived from API::Exception. It has to
    // pass that one and reach the outer handler through RemoteException. Fast follows Slow, which
    // is 0, hence the 1 in the info.
    try {
        try {
            throw API::InvalidEnumerator(Sample::Speed::Fast);
        } catch (const API::Exception&) {
            ADD_FAILURE() << "caught as API::Exception";
        }
    } catch (const RemoteException& e) {
        EXPECT_EQ(e.GetAdditionalInfo(), "Sample::Speed: 1");
    }
}

}  // namespace
