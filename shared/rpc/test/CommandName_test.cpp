/*
 * Checks how a command's C++ type becomes the name it goes by on the wire, and how a batch stores
 * its calls. The sample commands sit in named namespaces because the name is made from the
 * enclosing scopes: Quorvane::Communication is dropped and each remaining :: becomes a dot. The
 * string helpers Replace and Demangle are checked on their own as well.
 */
#include "Quorvane/RPC/CommandName.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Quorvane/RPC/Protocol.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace DHCPv4 {
struct Perform : RPC::CommandType<void, RPC::RemoteId> {};
}  // namespace DHCPv4
namespace Port {
struct SetMDL : RPC::CommandType<void, RPC::RemoteId, int> {};
struct GetCounters : RPC::CommandType<long long, RPC::RemoteId, long long, long long> {};
}  // namespace Port
namespace HTTP {
struct MultiClient {
    // The enclosing class counts as a scope just as a namespace does, hence
    // HTTP.MultiClient.GetHistory.
    struct GetHistory : RPC::CommandType<std::vector<long long>, RPC::RemoteId> {};
};
}  // namespace HTTP
}  // namespace Communication
}  // namespace Quorvane

namespace {

using namespace Quorvane;
using Communication::Batch;
using Communication::Bound;
using RPC::Detail::CommandNameOf;

TEST(CommandName, WireNamesComeFromQualifiedTypeNames) {
    EXPECT_EQ(CommandNameOf<Communication::DHCPv4::Perform>(), "DHCPv4.Perform");
    EXPECT_EQ(CommandNameOf<Communication::Port::SetMDL>(), "Port.SetMDL");
    EXPECT_EQ(CommandNameOf<Communication::HTTP::MultiClient::GetHistory>(), "HTTP.MultiClient.GetHistory");
    // Bound leaves no trace in the name, so this batch and the unbound one below share
    // Port.GetCounters/Batch.
    EXPECT_EQ(CommandNameOf<Batch<Bound<Communication::Port::GetCounters>>>(), "Port.GetCounters/Batch");
    EXPECT_EQ(CommandNameOf<Batch<Communication::Port::GetCounters>>(), "Port.GetCounters/Batch");
    // This name does not follow the scopes: the type lives in Detail, but the name says Server.
    EXPECT_EQ(CommandNameOf<RPC::Detail::GetCommands>(), "RPC.Server.GetCommands");
    // The qualified call names the same command.
    EXPECT_EQ(Communication::GetTypeName(RPC::Identity<Communication::Port::SetMDL>()), "Port.SetMDL");
}

TEST(CommandName, ReplaceAndDemangle) {
    struct Case {
        std::string target, find, replacement, expected;
    };
    // An empty find must leave the target alone; it matches at every position, so a plain search
    // loop would have no end.
    const Case cases[] = {
        {"Port::SetMDL", "::", ".", "Port.SetMDL"},
        {"A::B::C", "::", ".", "A.B.C"},
        {"Port::SetMDL", "", ".", "Port::SetMDL"},
        {"", "::", ".", ""},
        {"aXa", "a", "aa", "aaXaa"},  // the scan goes on after the inserted text
        {"Quorvane::Communication::Port::SetMDL", "Quorvane::Communication::", "", "Port::SetMDL"},
    };
    for (const Case& c : cases) {
        // Replace edits its argument in place, so a copy is passed and the failure message can
        // still show the original.
        std::string target = c.target;
        RPC::Replace(target, c.find, c.replacement);
        EXPECT_EQ(target, c.expected) << c.target << " / " << c.find;
    }
    EXPECT_EQ(RPC::Demangle("not a mangled name"), "not a mangled name");
    EXPECT_EQ(RPC::Demangle(typeid(Communication::Port::SetMDL).name()), "Quorvane::Communication::Port::SetMDL");
}

TEST(CommandName, BatchHoldsOneColumnPerArgument) {
    Batch<Bound<Communication::Port::GetCounters>> batch;
    EXPECT_TRUE(batch.empty());
    // Each call adds one value to every column: index 0 across the three holds RemoteId 7, 5 and
    // 1000.
    batch.Emplace(RPC::RemoteId(7), 5LL, 1000LL);
    batch.Emplace(RPC::RemoteId(9), 0LL, 1000LL);
    ASSERT_EQ(batch.size(), 2u);
    const auto& columns = batch.arguments();
    EXPECT_EQ(std::get<0>(columns), (std::vector<RPC::RemoteId>{RPC::RemoteId(7), RPC::RemoteId(9)}));
    EXPECT_EQ(std::get<1>(columns), (std::vector<long long>{5, 0}));
    EXPECT_EQ(std::get<2>(columns), (std::vector<long long>{1000, 1000}));
    static_assert(std::is_same_v<decltype(batch)::result_type, std::vector<long long>>);
}

}  // namespace
