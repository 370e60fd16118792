/*
 * Checks the tree of communication errors: which class derives from which, the list of type names
 * an error carries, its message, and how it is caught. A table has one row per class, pairing the
 * expected name chain with two ways of building the error, and a single test walks through it. The
 * other tests use a few classes directly to cover message conversion, catching by an ancestor, and
 * copying.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Quorvane/Communication/Exception.h"

namespace {

namespace C = Quorvane::Communication;
using Quorvane::RPC::Exception;
using Chain = std::vector<std::string>;

// Hides the concrete class behind functions that return a pointer to the common base, so rows for
// different classes fit in one vector. The chain runs from the topmost name to the class's own
// name, which must come last.
struct ErrorRow {
    Chain chain;
    std::function<std::unique_ptr<Exception>()> makeDefault;
    std::function<std::unique_ptr<Exception>()> makeWithMessage;
};

// E derives from Base and carries `chain`, built both ways.
template <class E, class Base> ErrorRow Row(Chain chain) {
    // A row that names a wrong ancestor fails the build. An indirect ancestor would still pass
    // here, so the comparison of the name chain at run time is what shows the levels in between.
    static_assert(std::is_base_of_v<Base, E> && std::is_base_of_v<C::Exception, E>);
    // The second builder passes an int, not a text, so the test also covers turning a value into
    // the message "-42".
    return {std::move(chain), [] { return std::make_unique<E>(); }, [] { return std::make_unique<E>(-42); }};
}

// Shared beginnings of the chains below. The root C::Exception adds no name of its own, so a chain
// starts with "DomainError" or "TechnicalError".
const Chain D{"DomainError"};
const Chain Cfg{"DomainError", "ConfigError"};
const Chain Init{"DomainError", "InitializationError"};

// Takes the chain by value, so the shared constants are not changed. Plus(Cfg, "BadFilter") gives
// {"DomainError", "ConfigError", "BadFilter"}.
Chain Plus(Chain base, const std::string& name) {
    base.push_back(name);
    return base;
}

// A new error class needs a row here to be covered. The template arguments and the chain must
// agree: a class under BadIPAddress lists that name between "ConfigError" and its own.
std::vector<ErrorRow> Rows() {
    return {
        Row<C::TechnicalError, C::Exception>({"TechnicalError"}),
        Row<C::DomainError, C::Exception>(D),
        Row<C::ConfigError, C::DomainError>(Cfg),
        Row<C::InitializationError, C::DomainError>(Init),
        Row<C::InProgressError, C::DomainError>(Plus(D, "InProgressError")),
        Row<C::TCPConnectionAborted, C::DomainError>(Plus(D, "TCPConnectionAborted")),
        Row<C::TCPConnectionResetByPeer, C::DomainError>(Plus(D, "TCPConnectionResetByPeer")),

        Row<C::AddressResolutionFailed, C::InitializationError>(Plus(Init, "AddressResolutionFailed")),
        Row<C::DHCPFailed, C::InitializationError>(Plus(Init, "DHCPFailed")),
        Row<C::PPPoEDiscoveryTimeout, C::InitializationError>(Plus(Init, "PPPoEDiscoveryTimeout")),
        Row<C::RouterRequired, C::InitializationError>(Plus(Init, "RouterRequired")),
        Row<C::RouterSolicitationFailed, C::InitializationError>(Plus(Init, "RouterSolicitationFailed")),
        Row<C::TCPAlreadyConnected, C::InitializationError>(Plus(Init, "TCPAlreadyConnected")),
        Row<C::TCPConnectionRefused, C::InitializationError>(Plus(Init, "TCPConnectionRefused")),
        Row<C::TCPConnectionTimeout, C::InitializationError>(Plus(Init, "TCPConnectionTimeout")),

        Row<C::ConfigAttemptedDuringRun, C::InProgressError>({"DomainError", "InProgressError", "ConfigAttemptedDuringRun"}),

        Row<C::BadFilter, C::ConfigError>(Plus(Cfg, "BadFilter")),
        Row<C::BadFrameLength, C::ConfigError>(Plus(Cfg, "BadFrameLength")),
        Row<C::BadIPAddress, C::ConfigError>(Plus(Cfg, "BadIPAddress")),
        Row<C::BadMACAddress, C::ConfigError>(Plus(Cfg, "BadMACAddress")),
        Row<C::DeviceAlreadyLocked, C::ConfigError>(Plus(Cfg, "DeviceAlreadyLocked")),
        Row<C::DeviceNotLocked, C::ConfigError>(Plus(Cfg, "DeviceNotLocked")),
        Row<C::DeviceUnavailable, C::ConfigError>(Plus(Cfg, "DeviceUnavailable")),
        Row<C::DuplicateAddressDetected, C::ConfigError>(Plus(Cfg, "DuplicateAddressDetected")),
        Row<C::FrameSizeExceedsMDL, C::ConfigError>(Plus(Cfg, "FrameSizeExceedsMDL")),
        Row<C::FrameTooSmall, C::ConfigError>(Plus(Cfg, "FrameTooSmall")),
        Row<C::HTTPRestartNotAllowed, C::ConfigError>(Plus(Cfg, "HTTPRestartNotAllowed")),
        Row<C::IncompleteConfig, C::ConfigError>(Plus(Cfg, "IncompleteConfig")),
        Row<C::InvalidConfig, C::ConfigError>(Plus(Cfg, "InvalidConfig")),
        Row<C::InvalidCongestionAvoider, C::ConfigError>(Plus(Cfg, "InvalidCongestionAvoider")),
        Row<C::InvalidDestination, C::ConfigError>(Plus(Cfg, "InvalidDestination")),
        Row<C::InvalidPortNumber, C::ConfigError>(Plus(Cfg, "InvalidPortNumber")),
        Row<C::InvalidRangeBoundaries, C::ConfigError>(Plus(Cfg, "InvalidRangeBoundaries")),
        Row<C::InvalidRequestSize, C::ConfigError>(Plus(Cfg, "InvalidRequestSize")),
        Row<C::InvalidRequestURI, C::ConfigError>(Plus(Cfg, "InvalidRequestURI")),
        Row<C::InvalidWindowScaleFactor, C::ConfigError>(Plus(Cfg, "InvalidWindowScaleFactor")),
        Row<C::MaxNumberOfDevicesLocked, C::ConfigError>(Plus(Cfg, "MaxNumberOfDevicesLocked")),
        Row<C::MaxVLANCountExceeded, C::ConfigError>(Plus(Cfg, "MaxVLANCountExceeded")),
        Row<C::NotAllowed, C::ConfigError>(Plus(Cfg, "NotAllowed")),
        Row<C::OnlyOneFrameAllowed, C::ConfigError>(Plus(Cfg, "OnlyOneFrameAllowed")),
        Row<C::PPPoEServiceNameError, C::ConfigError>(Plus(Cfg, "PPPoEServiceNameError")),
        Row<C::PortNumberAlreadyUsed, C::ConfigError>(Plus(Cfg, "PortNumberAlreadyUsed")),
        Row<C::ProtocolInUse, C::ConfigError>(Plus(Cfg, "ProtocolInUse")),
        Row<C::SessionAlreadyExists, C::ConfigError>(Plus(Cfg, "SessionAlreadyExists")),
        Row<C::SessionUnavailable, C::ConfigError>(Plus(Cfg, "SessionUnavailable")),
        Row<C::SystemError, C::ConfigError>(Plus(Cfg, "SystemError")),
        Row<C::UnknownMobileDevice, C::ConfigError>(Plus(Cfg, "UnknownMobileDevice")),
        Row<C::UnsupportedConfig, C::ConfigError>(Plus(Cfg, "UnsupportedConfig")),
        Row<C::UnsupportedOSError, C::ConfigError>(Plus(Cfg, "UnsupportedOSError")),
        Row<C::UnsupportedRxCounter, C::ConfigError>(Plus(Cfg, "UnsupportedRxCounter")),

        Row<C::BadIPv4Address, C::BadIPAddress>({"DomainError", "ConfigError", "BadIPAddress", "BadIPv4Address"}),
        Row<C::BadIPv6Address, C::BadIPAddress>({"DomainError", "ConfigError", "BadIPAddress", "BadIPv6Address"}),
    };
}

TEST(ProtocolErrorTest, EveryClassCarriesItsAncestorsNamesFromTheTopDown) {
    // The loop keeps the temporary vector alive until it ends, so the reference to the row stays
    // valid.
    for (const ErrorRow& row : Rows()) {
        const std::string name = row.chain.back();
        const auto plain = row.makeDefault();
        // Vectors compare in order, so a chain with the right names in the wrong sequence fails as
        // well.
        EXPECT_EQ(plain->getTypes(), row.chain) << name;
        EXPECT_EQ(plain->getMessage(), "") << name;
        // what() gives only the class's own name, the last in the chain, and leaves out both the
        // ancestors and the message. Wrapping it in std::string compares characters and not
        // pointers.
        EXPECT_EQ(std::string(plain->what()), name);

        const auto withMessage = row.makeWithMessage();
        // The constructor that takes a value must register the same names as the default one, so
        // the chain is checked again for this second object.
        EXPECT_EQ(withMessage->getTypes(), row.chain) << name << " built from a value";
        EXPECT_EQ(withMessage->getMessage(), "-42") << name;
    }
}

TEST(ProtocolErrorTest, MessagesAreTheValueAsAStreamPrintsIt) {
    EXPECT_EQ(C::InvalidConfig(0).getMessage(), "0");
    EXPECT_EQ(C::InvalidConfig(-5).getMessage(), "-5");
    // This is the largest long long. A constructor that narrowed its argument to int would change
    // the printed number.
    EXPECT_EQ(C::InvalidConfig(9223372036854775807LL).getMessage(), "9223372036854775807");
    // Texts are taken over unchanged, without quotes, whether they come as a literal or as a
    // std::string.
    EXPECT_EQ(C::UnsupportedConfig("Multiple Frame Field Modifiers").getMessage(), "Multiple Frame Field Modifiers");
    EXPECT_EQ(C::BadIPv6Address(std::string("fe80::zz")).getMessage(), "fe80::zz");
}

TEST(ProtocolErrorTest, RaisedErrorsAreCaughtByTheirAncestors) {
    try {
        throw C::BadIPv4Address("300.1.1.1");
    } catch (const C::ConfigError& e) {
        EXPECT_STREQ(e.what(), "BadIPv4Address");
        EXPECT_EQ(e.getMessage(), "300.1.1.1");
    }
    try {
        throw C::ConfigAttemptedDuringRun();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "ConfigAttemptedDuringRun");
    }

    // A copy keeps its chain; the root of the tree is never made on its own.
    const C::BadFilter original(3);
    const C::BadFilter copy(original);
    // Comparing with the original and not with a written-out list checks just what copying must
    // keep.
    EXPECT_EQ(copy.getTypes(), original.getTypes());
    EXPECT_EQ(copy.getMessage(), "3");
    // Checked by the compiler, so giving the root a default constructor breaks the build and not
    // just this test.
    static_assert(!std::is_default_constructible_v<C::Exception>);
}

}  // namespace
