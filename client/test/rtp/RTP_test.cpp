// The RTP endpoint on its port: its place in the port's list, inbound and outbound sessions,
// and the last packets received.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PublicExceptions.h"
#include "port/ZephrodynePort.h"
#include "rtp/EndpointServer.h"
#include "rtp/RTCPProtocol.h"
#include "rtp/RTPProtocol.h"
#include "rtp/RTPSessionInfo.h"
#include "session/ZephrodyneServer.h"

namespace {

using namespace EndpointTest;
using Quorvane::RPC::RecursiveAttribute;

// A list of attributes is itself an attribute, so lists nest: a scripted reply below is a List of
// records, and each record is a List of members in the order they are decoded.
RecursiveAttribute List(std::vector<RecursiveAttribute> items) { return RecursiveAttribute(std::move(items)); }
// A single value travels as a list of one element, so I32(3) holds {3}. The width matters to the
// test: I32 and I64 build different kinds of list.
RecursiveAttribute I32(int v) { return RecursiveAttribute(std::vector<int>{v}); }
RecursiveAttribute I64(long long v) { return RecursiveAttribute(std::vector<long long>{v}); }
RecursiveAttribute Str(const std::string& v) { return RecursiveAttribute(std::vector<std::string>{v}); }

TEST(RTPEndpoint, ThePortListsCreatesAndRemovesEndpointsAndRemovalSendsNothing) {
    PortFixture f;
    // The port's id is the target of the create command, so the expected request text is built
    // from it; the brackets after it hold the arguments, here none.
    const std::string portId = f.port->getRemoteId().toString();
    API::RTPProtocol* first = f.port->ProtocolRtpAdd();
    API::RTPProtocol* second = f.port->ProtocolRtpAdd();
    EXPECT_EQ(f.commands.requests(), (std::vector<std::string>{"RTP.Create " + portId + " []", "RTP.Create " + portId + " []"}));
    EXPECT_EQ(f.port->ProtocolRtpGet(), (std::vector<API::RTPProtocol*>{first, second}));
    EXPECT_NE(first->getRemoteId(), second->getRemoteId());
    EXPECT_EQ(first->PortGet(), f.port);
    EXPECT_EQ(first->getClient(), f.port->getClient());
    EXPECT_EQ(&first->SessionInfo()->GetRTPProtocol(), first);
    // Both calls give the same pointer: an RTP endpoint keeps one session information for its
    // whole life.
    EXPECT_EQ(first->SessionInfo(), first->SessionInfo());

    f.commands.clear();
    first->SessionCreate();  // started: still nothing on removal
    // Takes the start command out of the log, so the empty log checked below speaks for the
    // removal alone.
    f.commands.clear();
    f.port->ProtocolRtpRemove(*first);
    EXPECT_EQ(f.port->ProtocolRtpGet(), std::vector<API::RTPProtocol*>{second});
    EXPECT_TRUE(f.commands.requests().empty());

    // A refused create must add nothing to the list: a half-made endpoint would show up beside
    // `second`.
    f.commands.fail("RTP.Create");
    EXPECT_THROW(f.port->ProtocolRtpAdd(), API::ConfigError);
    EXPECT_EQ(f.port->ProtocolRtpGet(), std::vector<API::RTPProtocol*>{second});
}

TEST(RTPEndpoint, InboundStartsAndStopsOnceAndARefusalKeepsTheState) {
    PortFixture f;
    API::RTPProtocol* rtp = f.port->ProtocolRtpAdd();
    const std::string id = rtp->getRemoteId().toString();
    f.commands.clear();
    rtp->SessionDestroy();  // not started: nothing
    rtp->SessionCreate();
    rtp->SessionCreate();
    rtp->SessionDestroy();
    rtp->SessionDestroy();
    // Five calls, two requests. The first destroy finds nothing started, and the second create and
    // the last destroy ask for a state already reached.
    EXPECT_EQ(f.commands.requests(), (std::vector<std::string>{"RTP.StartInbound " + id + " []", "RTP.StopInbound " + id + " []"}));

    // The endpoint is stopped here, so this create does send its request. The started state may
    // change only after the server accepts, or the later retry would be skipped as already
    // started.
    f.commands.fail("RTP.StartInbound");
    EXPECT_THROW(rtp->SessionCreate(), API::ConfigError);
    f.commands.heal("RTP.StartInbound");
    f.commands.clear();
    rtp->SessionDestroy();  // still stopped
    rtp->SessionCreate();   // tried again
    EXPECT_EQ(f.commands.requests(), std::vector<std::string>{"RTP.StartInbound " + id + " []"});

    // The mirror case: the retry above left the endpoint started, and a refused stop must leave it
    // so. The create that follows therefore sends nothing, and the destroy sends the only request.
    f.commands.fail("RTP.StopInbound");
    EXPECT_THROW(rtp->SessionDestroy(), API::ConfigError);
    f.commands.heal("RTP.StopInbound");
    f.commands.clear();
    rtp->SessionCreate();  // still started
    rtp->SessionDestroy();
    EXPECT_EQ(f.commands.requests(), std::vector<std::string>{"RTP.StopInbound " + id + " []"});
}

// RTP and RTCP add a destination alike: address, port, start, stopping at the first refusal.
template <class Endpoint> void CheckAddDestination(const std::string& area, const std::string& addressCommand,
                                                   Endpoint* (API::ZephrodynePort::*add)()) {
    // Both instantiations run the same lines, so the area is what tells an RTP failure from an
    // RTCP one.
    SCOPED_TRACE(area);
    PortFixture f;
    Endpoint* endpoint = (f.port->*add)();
    const std::string id = endpoint->getRemoteId().toString();
    // Only the address command is named differently in the two areas; the port and start commands
    // share their names. Text arguments appear quoted in the log, numbers bare.
    const std::string address = area + "." + addressCommand + " " + id + " [\"10.0.0.2\"]";
    const std::string port = area + ".SetRemotePort " + id + " [5004]";
    const std::string start = area + ".StartOutbound " + id + " []";
    f.commands.clear();
    endpoint->SessionAddDestination("10.0.0.2", 5004);
    EXPECT_EQ(f.commands.requests(), (std::vector<std::string>{address, port, start}));
    EXPECT_EQ(endpoint->RemoteAddressGet(), "10.0.0.2");
    EXPECT_EQ(endpoint->RemotePortGet(), 5004);

    // The port is refused: the new address is kept, the old port stays, nothing starts.
    f.commands.clear();
    f.commands.fail(area + ".SetRemotePort");
    EXPECT_THROW(endpoint->SessionAddDestination("10.0.0.3", 6000), API::ConfigError);
    // A refused request is logged too, so the two are the address and the refused port; a third
    // would be the start that must not follow.
    EXPECT_EQ(f.commands.requests().size(), 2u);
    EXPECT_EQ(endpoint->RemoteAddressGet(), "10.0.0.3");
    // Still 5004 from the first call, not 6000: each value is stored only once its own command has
    // been accepted.
    EXPECT_EQ(endpoint->RemotePortGet(), 5004);
    f.commands.heal(area + ".SetRemotePort");

    // The start is refused: address and port are kept; a second call sends all three again.
    f.commands.fail(area + ".StartOutbound");
    EXPECT_THROW(endpoint->SessionAddDestination("10.0.0.2", 5004), API::ConfigError);
    EXPECT_EQ(endpoint->RemotePortGet(), 5004);
    f.commands.heal(area + ".StartOutbound");
    f.commands.clear();
    // Address and port already equal the stored ones, yet both are sent again: nothing here is
    // skipped as unchanged, so a call after a failed start can complete it.
    endpoint->SessionAddDestination("10.0.0.2", 5004);
    EXPECT_EQ(f.commands.requests(), (std::vector<std::string>{address, port, start}));
}

TEST(EndpointDestination, AddressPortAndStartInOrderStoppingAtTheFirstRefusal) {
    CheckAddDestination<API::RTPProtocol>("RTP", "SetRemoteAddress", &API::ZephrodynePort::ProtocolRtpAdd);
    CheckAddDestination<API::RTCPProtocol>("RTCP", "SetRemoteIP", &API::ZephrodynePort::ProtocolRtcpAdd);
}

TEST(RTPEndpoint, LastPacketsDecodeShortRecordsWithTheirDefaultsAndPayloadsFollowTheSameRecords) {
    PortFixture f;
    API::RTPProtocol* rtp = f.port->ProtocolRtpAdd();
    std::vector<RecursiveAttribute> full;
    // A full record has thirteen members: eight 32-bit ones holding 10 to 80, four 64-bit ones and
    // the payload. The distinct values show which position a field is read from.
    for (int i = 1; i <= 8; ++i) full.push_back(I32(i * 10));
    // Values above 2^40 expose a cut to 32 bits: 2^40 + 1 would come back as 1.
    for (long long i = 1; i <= 4; ++i) full.push_back(I64((1LL << 40) + i));
    // The length of 3 is given because the text contains a zero byte; without it the string would
    // end after the first letter.
    full.push_back(Str(std::string("p\0q", 3)));
    // Four records of different length: empty, one member, all thirteen, and nine that stop after
    // the time stamp.
    f.commands.reply("RTP.GetLastPackets", List({List({}), List({I32(3)}), List(full), List({I32(1), I32(1), I32(1),
                                                 I32(1), I32(1), I32(1), I32(1), I32(1), I64(9)})}));

    const std::vector<API::RTPProtocol::PacketInfo> packets = rtp->InboundGetLastPackets(-4);  // unchecked
    EXPECT_EQ(f.commands.requests("RTP.GetLastPackets").back(), "RTP.GetLastPackets " + rtp->getRemoteId().toString() + " [-4]");
    ASSERT_EQ(packets.size(), 4u);
    EXPECT_EQ(packets[0].version, 2);  // an empty record keeps every default
    EXPECT_EQ(packets[0].sequenceNumber, 0);
    EXPECT_TRUE(packets[0].payload.empty());
    EXPECT_EQ(packets[1].version, 3);
    EXPECT_EQ(packets[1].padding, 0);
    EXPECT_EQ(packets[2].version, 10);
    EXPECT_EQ(packets[2].payloadSize, 80);
    EXPECT_EQ(packets[2].timestamp, (1LL << 40) + 1);
    EXPECT_EQ(packets[2].transit, (1LL << 40) + 4);
    EXPECT_EQ(packets[2].payload, (std::vector<unsigned char>{'p', 0, 'q'}));
    // The time stamp is the ninth member, the last one this record has, so the fields after it
    // keep their defaults.
    EXPECT_EQ(packets[3].timestamp, 9);
    EXPECT_EQ(packets[3].ssrc, 0);

    // The scripted reply still stands, so both calls decode the same four records. A record
    // without a payload gives an empty entry rather than none, which keeps the indexes of the two
    // results aligned.
    const std::vector<std::vector<std::uint8_t>> payloads = rtp->InboundGetLastPayload(4);
    ASSERT_EQ(payloads.size(), 4u);
    EXPECT_EQ(payloads[2], packets[2].payload);
    EXPECT_TRUE(payloads[3].empty());

    f.commands.reply("RTP.GetLastPackets", List({}));
    EXPECT_TRUE(rtp->InboundGetLastPayload(5).empty());
    // A record member of the wrong kind is an error, not a guess.
    f.commands.reply("RTP.GetLastPackets", List({List({Str("x")})}));
    EXPECT_ANY_THROW(rtp->InboundGetLastPackets(1));
}

}  // namespace
