// The names of the protocol types that programs written against the published C++ interface use:
// the telnet byte counts as a NamedTuple of tags, the free pack and unpack functions of the
// addresses, and the key types of the endpoint agents' records. Renaming one fails the build
// (docs/CONVENTIONS.md, Names).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Quorvane/Communication/Commands/Telnet.h"
#include "Quorvane/Communication/MobileDevice.h"
#include "Quorvane/Communication/NamedTuple.h"
#include "Quorvane/IPv4Address.h"
#include "Quorvane/IPv6Address.h"
#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/RecursiveAttribute.h"
#include "Quorvane/RPC/ResultReading.h"

namespace PublishedProtocolNames {

namespace Telnet = Quorvane::Communication::Telnet::Client;
using ByteCounts = Quorvane::Communication::NamedTuple<Telnet::RxBytes, Telnet::TxBytes>;
using Quorvane::RPC::RecursiveAttribute;

static_assert(std::is_same_v<Telnet::GetByteCounters::result_type, ByteCounts>);

TEST(PublishedNames, TelnetByteCountsAreANamedTupleOfTheirTags) {
    // Read as the reply's payload is read: received bytes, then sent bytes.
    const ByteCounts counts =
        Quorvane::RPC::ReadResult(RecursiveAttribute(std::vector<RecursiveAttribute>{
                                      RecursiveAttribute(std::vector<long long>{1234}),
                                      RecursiveAttribute(std::vector<long long>{56})}),
                                  Quorvane::RPC::Identity<ByteCounts>());
    EXPECT_EQ(counts.get<Telnet::RxBytes>(), 1234);
    EXPECT_EQ(counts.get<Telnet::TxBytes>(), 56);
    const auto [rx, tx] = counts;
    EXPECT_EQ(rx, 1234);
    EXPECT_EQ(tx, 56);
    EXPECT_EQ(Quorvane::RPC::Serialize(Quorvane::RPC::Pack(counts)),
              Quorvane::RPC::Serialize(Quorvane::RPC::Pack(std::make_tuple(1234LL, 56LL))));

    // Every member is required.
    ByteCounts shorter;
    EXPECT_THROW(Quorvane::RPC::Unpack(RecursiveAttribute(std::vector<RecursiveAttribute>{
                                           RecursiveAttribute(std::vector<long long>{7})}),
                                       shorter),
                 std::out_of_range);
}

TEST(PublishedNames, AddressesPackAndUnpackThroughTheFreeFunctions) {
    const Quorvane::IPv4Address v4 = Quorvane::IPv4Address::FromString("10.0.0.1");
    const RecursiveAttribute packed4 = Quorvane::Pack(v4);
    EXPECT_EQ(packed4.get_by_index<std::string>(0), "10.0.0.1");
    Quorvane::IPv4Address back4;
    Quorvane::Unpack(packed4, back4);
    EXPECT_EQ(back4.toString(), "10.0.0.1");

    const Quorvane::IPv6Address v6 = Quorvane::IPv6Address::FromString("2001:DB8::1");
    const RecursiveAttribute packed6 = Quorvane::Pack(v6);
    EXPECT_EQ(packed6.get_by_index<std::string>(0), v6.toString());
    Quorvane::IPv6Address back6;
    Quorvane::Unpack(packed6, back6);
    EXPECT_EQ(back6.toString(), v6.toString());

    EXPECT_THROW(Quorvane::Unpack(RecursiveAttribute(std::vector<std::string>{"10.0.0.300"}), back4),
                 Quorvane::IPv4Address::ParseError);
}

namespace MobileDevice = Quorvane::Communication::MobileDevice;

// Each property map of an agent record is keyed by its record's own key type.
template <class Map, class Key, class Value>
constexpr bool KeyedBy = std::is_same_v<typename Map::key_type, Key> && std::is_same_v<typename Map::mapped_type, Value>;
static_assert(KeyedBy<decltype(MobileDevice::NetworkInfoExt::integers), MobileDevice::NetworkInfoExt::IntTypes, long long>);
static_assert(KeyedBy<decltype(MobileDevice::NetworkInfoExt::texts), MobileDevice::NetworkInfoExt::StringTypes, std::string>);
static_assert(KeyedBy<decltype(MobileDevice::InterfaceExt::integers), MobileDevice::InterfaceExt::IntTypes, long long>);
static_assert(KeyedBy<decltype(MobileDevice::InterfaceExt::texts), MobileDevice::InterfaceExt::StringTypes, std::string>);
static_assert(KeyedBy<decltype(MobileDevice::WifiLink::integers), MobileDevice::WifiLink::IntTypes, long long>);
static_assert(KeyedBy<decltype(MobileDevice::WifiLink::texts), MobileDevice::WifiLink::StringTypes, std::string>);

TEST(PublishedNames, AgentRecordsKeyTheirPropertiesByTheirKeyTypes) {
    using Link = MobileDevice::WifiLink;
    // A link record as the server sends it: id, numbers by key, texts by key; a key no type names
    // is read all the same.
    const RecursiveAttribute wire(std::vector<RecursiveAttribute>{
        RecursiveAttribute(std::vector<long long>{7}),
        RecursiveAttribute(std::vector<RecursiveAttribute>{RecursiveAttribute(std::vector<int>{105, 999}),
                                                           RecursiveAttribute(std::vector<long long>{5000, 1})}),
        RecursiveAttribute(std::vector<RecursiveAttribute>{RecursiveAttribute(std::vector<int>{101}),
                                                           RecursiveAttribute(std::vector<std::string>{"ap"})})});
    Link link;
    Quorvane::RPC::Unpack(wire, link);
    EXPECT_EQ(link.linkId, 7);
    EXPECT_EQ(link.integers.at(Link::IntTypes::Band), 5000);
    EXPECT_EQ(link.integers.at(static_cast<Link::IntTypes>(999)), 1);
    EXPECT_EQ(link.texts.at(Link::StringTypes::ApMac), "ap");
    EXPECT_EQ(Quorvane::RPC::Serialize(Quorvane::RPC::Pack(link)), Quorvane::RPC::Serialize(wire));
}

}  // namespace PublishedProtocolNames
