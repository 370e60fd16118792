/*
 * Checks the errors a client's caller can catch: the text and type chain of those raised locally,
 * and the conversion of a remote error from its value tree to an Exception and back. A chain runs
 * from the general type to the specific one; what() names the last, while message carries the
 * detail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/MessageProtocol/MessageClient.h"
#include "Quorvane/RPC/RemoteError.h"
#include "TestTrees.h"

namespace {

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;
using Strings = std::vector<std::string>;

TEST(ClientErrors, MessagesAndTypeChains) {
    const Client::ConnectionTimeout timeout("example-host", 9002);
    EXPECT_EQ(timeout.message, "example-host:9002");
    EXPECT_EQ(timeout.types, (Strings{"ConnectionError", "ConnectionTimeout"}));
    EXPECT_STREQ(timeout.what(), "ConnectionTimeout");
    // The C++ base agrees with the chain, so a handler for ConnectionError also catches the
    // time-out.
    EXPECT_THROW(throw timeout, Client::ConnectionError);

    const UnknownCommand unknown("Port.Frobnicate");
    EXPECT_EQ(unknown.message, "Port.Frobnicate");
    EXPECT_EQ(unknown.types, Strings{"UnknownCommand"});

    EXPECT_EQ(Client::BadResultCode(7).message, "7");
    EXPECT_STREQ(Client::BadResultCode(7).what(), "BadResultCode");
    // The code is printed as an unsigned 32-bit number, so -1 becomes 2^32 - 1.
    EXPECT_EQ(Client::BadResultCode(-1).message, "4294967295");

    // The transport's errors are not remote errors.
    const MessageProtocol::MessageClient::ConnectionTimeout transport("h", 1);
    EXPECT_STREQ(transport.what(), "ConnectionTimeout");
    EXPECT_EQ(dynamic_cast<const Exception*>(static_cast<const std::exception*>(&transport)), nullptr);
}

TEST(ClientErrors, RemoteErrorPayload) {
    // The payload is a list of two string nodes, the chain first and then the message.
    const Exception e = Extract<Exception>(List({Str({"DomainError", "ConfigError"}), Str({"bad value"})}));
    EXPECT_STREQ(e.what(), "ConfigError");
    EXPECT_EQ(e.message, "bad value");
    EXPECT_EQ(e.types, (Strings{"DomainError", "ConfigError"}));

    // An empty chain is readable; what() stays inside it.
    const Exception empty = Extract<Exception>(List({Str({}), Str({"m"})}));
    EXPECT_TRUE(empty.types.empty());
    EXPECT_NE(empty.what(), nullptr);

    // Malformed payloads are refused, never read past.
    EXPECT_THROW(Extract<Exception>(List({Str({"A"})})), std::out_of_range);
    // One flat node is the wrong kind, hence bad_cast; a missing child or value gives
    // out_of_range.
    EXPECT_THROW(Extract<Exception>(Str({"A", "m"})), std::bad_cast);
    EXPECT_THROW(Extract<Exception>(List({Str({"A"}), Str({})})), std::out_of_range);

    // Packing gives the same layout back.
    const Exception round = Extract<Exception>(Pack(e));
    // Both fields are compared because swapped string nodes would still unpack.
    EXPECT_EQ(round.types, e.types);
    EXPECT_EQ(round.message, e.message);
}

}  // namespace
