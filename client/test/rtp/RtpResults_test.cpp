// The results of RTP and RTCP endpoints: decoding the server's counter maps and records, which
// objects a fetch makes and releases, and what a failed fetch leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/DataSize.h"
#include "core/PrivateExceptions.h"
#include "core/Proxy.h"
#include "core/PublicExceptions.h"
#include "core/ServedObjects.h"
#include "port/ZephrodynePort.h"
#include "rtp/EndpointServer.h"
#include "rtp/RTCPInboundReceiverDetails.h"
#include "rtp/RTCPInboundResult.h"
#include "rtp/RTCPOutboundResult.h"
#include "rtp/RTCPProtocol.h"
#include "rtp/RTCPSessionInfo.h"
#include "rtp/RTPInboundResult.h"
#include "rtp/RTPOutboundResult.h"
#include "rtp/RTPProtocol.h"
#include "rtp/RTPSessionInfo.h"
#include "Quorvane/RPC/Wait.h"
#include "support/HandlerTestSupport.h"

namespace {

using namespace EndpointTest;
namespace RTP = Quorvane::Communication::RTP;
namespace RTCP = Quorvane::Communication::RTCP;
using Quorvane::RPC::RecursiveAttribute;

// A counter map as the server sends it: ids and values as given, in order.
RecursiveAttribute CounterMap(std::vector<int> ids, std::vector<long long> values) {
    // Ids and values are two parallel lists matched by position. Their lengths are not compared
    // here, so a test can build a malformed map such as two ids with one value.
    return RecursiveAttribute(std::vector<RecursiveAttribute>{RecursiveAttribute(std::move(ids)),
                                                              RecursiveAttribute(std::move(values))});
}
// Wraps items as one nested attribute: the outer list of a reply, or a record written out by hand.
RecursiveAttribute List(std::vector<RecursiveAttribute> items) { return RecursiveAttribute(std::move(items)); }

std::size_t Occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // The search resumes one character after the start of the last match, so overlapping matches
    // count: "aa" is found twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(RTPResults, CountersReadByIdWithTheFirstOccurrenceLow32BitsAndJitterInSeconds) {
    PortFixture f;
    API::RTPProtocol* rtp = f.port->ProtocolRtpAdd();
    // Read the two lists side by side: id 6 comes first with 2^32 + 5 and again with 77, and id 99
    // carries 5 without disturbing the others. Id 0 is left out on purpose, which is what makes
    // the SSRC unavailable below.
    f.commands.reply("RTP.GetInboundResults",
                     List({CounterMap({6, 1, 12, 6, 99, 2, 11}, {4294967301LL, 4294967295LL, 1500000, 77, 5,
                                                                 4294967301LL, -4294967296LL})}));
    const std::vector<API::RTPInboundResult*> inbound = rtp->SessionInfo()->InboundResultGet();
    ASSERT_EQ(inbound.size(), 1u);
    const API::RTPInboundResult& r = *inbound[0];
    EXPECT_EQ(r.PacketsReceivedGet(), 5);             // 2^32 + 5, the first of two entries
    // The low 32 bits are all set, and read as a signed number they give -1.
    EXPECT_EQ(r.MaxSequenceNumberGet(), -1);          // 2^32 - 1
    EXPECT_EQ(r.NumberOfSequenceCyclesGet(), 4294967301LL);  // 64-bit getter: whole
    EXPECT_EQ(r.PriorRecievedGet(), 0);               // -2^32
    // The counter is divided by 10^9: 1500000 becomes 0.0015 seconds.
    EXPECT_DOUBLE_EQ(r.InterArrivalJitterGet(), 0.0015);
    // Caught by hand instead of with EXPECT_THROW because the name carried by the exception is
    // checked as well.
    try {
        r.SSRCGet();
        ADD_FAILURE() << "no exception";
    } catch (const API::PrivateExceptions::CounterUnavailable& e) {
        EXPECT_EQ(e.getInfo(), "ssrc");
    }
    // The description must not fail on a counter that the getter throws for: it prints a
    // placeholder and goes on to the other counters.
    const std::string description = rtp->SessionInfo()->DescriptionGet();
    EXPECT_NE(description.find("SSRC: (unavailable)"), std::string::npos) << description;
    EXPECT_NE(description.find("Received: 5"), std::string::npos) << description;

    f.commands.replyWith("RTP.GetOutboundResult", RTP::OutboundResult({{RTP::OutboundResultId::NumberOfPacketsSent, 12}}));
    API::RTPOutboundResult* outbound = rtp->SessionInfo()->OutboundResultGet();
    EXPECT_EQ(outbound->NumberOfPacketsSentGet(), 12);
    try {
        outbound->NumberOfPacketsLostGet();
        ADD_FAILURE() << "no exception";
    } catch (const API::PrivateExceptions::CounterUnavailable& e) {
        EXPECT_EQ(e.getInfo(), "NumberOfPacketsLost");
    }
}

TEST(RTPResults, InboundResultsAreReplacedByEachFetchAndKeptWhenAReplyDoesNotDecode) {
    PortFixture f;
    API::RTPProtocol* rtp = f.port->ProtocolRtpAdd();
    API::RTPSessionInfo* info = rtp->SessionInfo();
    EXPECT_TRUE(f.commands.requests("RTP.Get").empty());  // made with the endpoint, fetching nothing

    f.commands.reply("RTP.GetInboundResults", List({CounterMap({0}, {1}), CounterMap({0}, {2})}));
    // The next fetch replaces these objects, so the pointers in `first` must not be followed after
    // it; only their number is checked.
    std::vector<API::RTPInboundResult*> first = info->InboundResultGet();
    ASSERT_EQ(first.size(), 2u);
    f.commands.reply("RTP.GetInboundResults", List({CounterMap({0}, {3})}));
    std::vector<API::RTPInboundResult*> second = info->InboundResultGet();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]->SSRCGet(), 3);
    // The two earlier results must also be gone from the children, or each fetch would add to the
    // tree.
    EXPECT_EQ(info->GetChildrenByType<API::RTPInboundResult>().size(), 1u);

    // Malformed (unequal lists), then not a list of maps: the last results stay.
    f.commands.reply("RTP.GetInboundResults", List({CounterMap({0, 1}, {4})}));
    EXPECT_ANY_THROW(info->InboundResultGet());
    f.commands.reply("RTP.GetInboundResults", List({RecursiveAttribute(std::vector<int>{1})}));
    EXPECT_ANY_THROW(info->InboundResultGet());
    // This compares pointers, so the very same objects must have survived. That works only if a
    // reply is decoded in full before the results held are released.
    EXPECT_EQ(info->GetChildrenByType<API::RTPInboundResult>(), second);
    EXPECT_EQ(second[0]->SSRCGet(), 3);

    // An empty reply empties the list; a refresh fetches again.
    f.commands.reply("RTP.GetInboundResults", List({}));
    EXPECT_TRUE(info->InboundResultGet().empty());
    f.commands.reply("RTP.GetInboundResults", List({CounterMap({0}, {5}), CounterMap({0}, {6})}));
    // Leaves only the refresh's own requests to be counted.
    f.commands.clear();
    info->Refresh();
    EXPECT_EQ(f.commands.requests("RTP.GetInboundResults").size(), 1u);
    EXPECT_EQ(info->GetChildrenByType<API::RTPInboundResult>().size(), 2u);
}

TEST(RTPResults, TheOutboundResultIsFetchedOnceUntilRefreshedAndARefusalKeepsItsValues) {
    PortFixture f;
    API::RTPProtocol* rtp = f.port->ProtocolRtpAdd();
    API::RTPSessionInfo* info = rtp->SessionInfo();

    // No outbound result exists yet, so this call has to fetch. A refusal must not leave an empty
    // child behind, since the next call would return it without asking the server.
    f.commands.fail("RTP.GetOutboundResult");
    EXPECT_THROW(info->OutboundResultGet(), API::ConfigError);  // nothing made: tried again below
    f.commands.heal("RTP.GetOutboundResult");
    EXPECT_TRUE(info->GetChildrenByType<API::RTPOutboundResult>().empty());

    f.commands.replyWith("RTP.GetOutboundResult", RTP::OutboundResult({{RTP::OutboundResultId::NumberOfOctetsSent, 100}}));
    f.commands.clear();
    API::RTPOutboundResult* outbound = info->OutboundResultGet();
    // The second call returns the object already held and sends nothing, which is why one request
    // is counted for the two calls.
    EXPECT_EQ(info->OutboundResultGet(), outbound);
    EXPECT_EQ(f.commands.requests("RTP.GetOutboundResult").size(), 1u);
    EXPECT_EQ(outbound->NumberOfOctetsSentGet(), 100);

    f.commands.replyWith("RTP.GetOutboundResult", RTP::OutboundResult({{RTP::OutboundResultId::NumberOfOctetsSent, 200}}));
    // The new reply reaches the object only through its own Refresh, which changes the values in
    // place; the pointer taken earlier stays good.
    outbound->Refresh();
    EXPECT_EQ(outbound->NumberOfOctetsSentGet(), 200);
    f.commands.fail("RTP.GetOutboundResult");
    EXPECT_THROW(outbound->Refresh(), API::ConfigError);
    f.commands.heal("RTP.GetOutboundResult");
    // Two ids with one value: the request succeeds, but the reply cannot be decoded.
    f.commands.reply("RTP.GetOutboundResult", CounterMap({130, 140}, {1}));
    EXPECT_ANY_THROW(outbound->Refresh());
    // Neither the refused nor the undecodable refresh may touch the values, so the last good 200
    // remains.
    EXPECT_EQ(outbound->NumberOfOctetsSentGet(), 200);
    EXPECT_EQ(info->OutboundResultGet(), outbound);
}

// One source as the server would report it, with the same values for every source except the SSRC
// and the receivers. The tests look for some of them by value: 999 serves as a marker that must
// not appear in a description, so no other field may contain those digits.
RTCP::InboundResult Source(long long ssrc, std::vector<RTCP::ReceiverDetails> receivers = {}) {
    RTCP::InboundResult r;
    r.ssrc = ssrc;
    r.packetsReceived = 10;
    r.remoteOctetsSent = 1536;
    r.reserved = 999;
    r.remoteRtpTimeStampIncrement = 160.5;
    r.cname = "cname";
    r.priv = "priv";
    r.receivers = std::move(receivers);
    return r;
}

TEST(RTCPResults, RecordsDecodeWithTheirDefaultsAndReceiverDetailsBecomeChildren) {
    PortFixture f;
    API::RTCPProtocol* rtcp = f.port->ProtocolRtcpAdd();
    // The members are given in order: 7 is the SSRC, 0.25 the fraction lost, 10 the extended
    // highest sequence and 1.5 the average transmission delay, as the getters below confirm.
    RTCP::ReceiverDetails details{7, 8, 9, 0.25, 10, 11, 12, 1.5};
    // The second record stops after the time stamp increment: nine members.
    std::vector<RecursiveAttribute> nine;
    // Each of the first eight members holds its own position counted from one, so a getter's value
    // tells which member it reads.
    for (long long v = 1; v <= 8; ++v) nine.push_back(RecursiveAttribute(std::vector<long long>{v}));
    nine.push_back(RecursiveAttribute(std::vector<double>{2.5}));
    f.commands.reply("RTCP.GetInboundResults", List({Quorvane::RPC::Pack(Source(100, {details, details})), List(nine)}));
    // The outbound reply has to be scripted as well, and before SessionInfo is called: making an
    // RTCP session information fetches both kinds of result at once, while the RTP one is made
    // without fetching.
    f.commands.reply("RTCP.GetOutboundResult", List({}));

    API::RTCPSessionInfo* info = rtcp->SessionInfo();
    EXPECT_EQ(&info->GetRTCPProtocol(), rtcp);
    const std::vector<API::RTCPInboundResult*> inbound = info->InboundResultsGet();
    ASSERT_EQ(inbound.size(), 2u);
    EXPECT_EQ(inbound[0]->SSRCGet(), 100);
    EXPECT_EQ(inbound[0]->RemoteOctetsSentGet(), 1536);
    EXPECT_EQ(inbound[0]->RemoteCNameGet(), "cname");
    EXPECT_EQ(inbound[0]->RemotePrivGet(), "priv");
    EXPECT_DOUBLE_EQ(inbound[0]->RemoteRtpTimeStampIncrementGet(), 160.5);
    const std::vector<API::RTCPInboundReceiverDetails*> receivers = inbound[0]->ReceiverDetailsGet();
    // The two details are equal, SSRC included, and still become two children: they are not
    // merged.
    ASSERT_EQ(receivers.size(), 2u);
    EXPECT_EQ(receivers[1]->SSRCGet(), 7);
    EXPECT_EQ(receivers[1]->RemoteExtendedHighestSequenceGet(), 10);
    EXPECT_DOUBLE_EQ(receivers[1]->RemoteFractionLossGet(), 0.25);
    EXPECT_DOUBLE_EQ(receivers[1]->RemoteAverageTransmissionDelayGet(), 1.5);

    // The seventh member, hence 7.
    EXPECT_EQ(inbound[1]->LastSenderReportTimevalUsecGet(), 7);
    EXPECT_DOUBLE_EQ(inbound[1]->RemoteRtpTimeStampIncrementGet(), 2.5);
    EXPECT_EQ(inbound[1]->RemoteCNameGet(), "");
    EXPECT_EQ(inbound[1]->RemotePrivGet(), "");
    EXPECT_TRUE(inbound[1]->ReceiverDetailsGet().empty());
    EXPECT_EQ(info->OutboundResultsGet()->NumberOfPacketsSentGet(), 0);  // an empty record

    // The octet count prints as a byte count; member 7 shows nowhere.
    const std::string text = inbound[0]->DescriptionGet();
    EXPECT_NE(text.find("RemoteOctetsSent: " + API::DataSize(1536).toString()), std::string::npos) << text;
    EXPECT_EQ(text.find("999"), std::string::npos) << text;
    // One heading for each of the two receiver details of this source.
    EXPECT_EQ(Occurrences(text, "ReceiverDetails"), 2u) << text;
}

TEST(RTCPResults, EverySessionInfoAndRefreshReplacesTheResultsAndAFailedFetchKeepsTheEarlierOnes) {
    PortFixture f;
    API::RTCPProtocol* rtcp = f.port->ProtocolRtcpAdd();
    f.commands.replyWith("RTCP.GetInboundResults", std::vector<RTCP::InboundResult>{Source(1), Source(2)});
    f.commands.replyWith("RTCP.GetOutboundResult", RTCP::OutboundResult{5});

    API::RTCPSessionInfo* first = rtcp->SessionInfo();
    API::RTCPSessionInfo* second = rtcp->SessionInfo();
    // Both pointers are compared as addresses only. The second call has released the first object
    // by now, so `first` must not be followed.
    EXPECT_NE(first, second);
    EXPECT_EQ(rtcp->GetChildrenByType<API::RTCPSessionInfo>(), std::vector<API::RTCPSessionInfo*>{second});

    // A description refreshes: each source is listed once, under the one session information.
    const std::string text = rtcp->DescriptionGet();
    EXPECT_EQ(Occurrences(text, "RTCPSessionInfo"), 1u) << text;
    EXPECT_EQ(Occurrences(text, "InboundResult"), 2u) << text;
    // The description above has replaced the session information, so `second` is no longer valid
    // and the current one is looked up anew.
    API::RTCPSessionInfo* current = rtcp->GetChildrenByType<API::RTCPSessionInfo>().at(0);

    // A refused or malformed fetch: SessionInfo fails and the current one stays whole.
    for (const char* failing : {"RTCP.GetInboundResults", "RTCP.GetOutboundResult"}) {
        SCOPED_TRACE(failing);
        // A refusal of either request must leave both kinds of result alone here, because
        // SessionInfo gathers them for a new object and gives up the old one only when that
        // succeeds. Refresh on an existing object behaves differently, as the next test but one
        // shows.
        f.commands.fail(failing);
        EXPECT_THROW(rtcp->SessionInfo(), API::ConfigError);
        f.commands.heal(failing);
        EXPECT_EQ(rtcp->GetChildrenByType<API::RTCPSessionInfo>(), std::vector<API::RTCPSessionInfo*>{current});
        ASSERT_EQ(current->InboundResultsGet().size(), 2u);
        // Source 2 in second place: the results keep the order of the reply.
        EXPECT_EQ(current->InboundResultsGet()[1]->SSRCGet(), 2);
        EXPECT_EQ(current->OutboundResultsGet()->NumberOfPacketsSentGet(), 5);
    }
    // The reply arrives, but its single item is a bare list of integers where a record belongs.
    f.commands.reply("RTCP.GetInboundResults", List({RecursiveAttribute(std::vector<int>{3})}));
    EXPECT_ANY_THROW(current->Refresh());
    EXPECT_EQ(current->InboundResultsGet().size(), 2u);

    // A refresh of the session information itself replaces its results.
    f.commands.replyWith("RTCP.GetInboundResults", std::vector<RTCP::InboundResult>{Source(3)});
    f.commands.replyWith("RTCP.GetOutboundResult", RTCP::OutboundResult{6});
    current->Refresh();
    // The refresh works on the same object, unlike SessionInfo: `current` stays valid and only its
    // results are exchanged.
    ASSERT_EQ(current->InboundResultsGet().size(), 1u);
    EXPECT_EQ(current->InboundResultsGet()[0]->SSRCGet(), 3);
    EXPECT_EQ(current->OutboundResultsGet()->NumberOfPacketsSentGet(), 6);
    // One child of each type shows that the two earlier sources and the earlier outbound result
    // have left the tree as well.
    EXPECT_EQ(current->GetChildrenByType<API::RTCPInboundResult>().size(), 1u);
    EXPECT_EQ(current->GetChildrenByType<API::RTCPOutboundResult>().size(), 1u);

    // A reply with no sources is a valid answer, so the call succeeds with an empty list.
    f.commands.replyWith("RTCP.GetInboundResults", std::vector<RTCP::InboundResult>{});
    EXPECT_TRUE(rtcp->SessionInfo()->InboundResultsGet().empty());
}

// What a fetch that fails part way leaves. The inbound results held are released once their
// request has failed, so a request that fails leaves none; results taken in before a later
// request stay; a reply that does not decode changes nothing.
TEST(RTPAndRTCPResults, AFetchThatFailsLeavesWhatWasReleasedAndTakenBeforeIt) {
    enum class Call { InboundResultGet, Refresh };
    // One failing call and what must be held after it. Before the call each case holds sources 1
    // and 2 and 5 packets sent; a fetch that succeeded would bring source 3 and 6 packets.
    struct Case {
        bool rtcp;
        Call call;
        const char* command;  // fails, or answers `malformed`
        bool malformed;
        std::vector<long long> inbound;  // the sources held afterwards
        long long outbound;              // the packets sent read afterwards
    };
    // The expected lists follow from the order of steps. {} means the inbound request itself
    // failed, after which the old results were released. {3} means the new inbound results were
    // taken in before the outbound request failed. {1, 2} means the request succeeded but its
    // reply did not decode, so nothing was released. The outbound count is 5 in every row, because
    // no case gets as far as storing the 6.
    const Case cases[] = {
        {false, Call::InboundResultGet, "RTP.GetInboundResults", false, {}, 5},
        {false, Call::Refresh, "RTP.GetInboundResults", false, {}, 5},
        {false, Call::Refresh, "RTP.GetOutboundResult", false, {3}, 5},
        {false, Call::InboundResultGet, "RTP.GetInboundResults", true, {1, 2}, 5},
        {true, Call::Refresh, "RTCP.GetInboundResults", false, {}, 5},
        {true, Call::Refresh, "RTCP.GetOutboundResult", false, {3}, 5},
        {true, Call::Refresh, "RTCP.GetInboundResults", true, {1, 2}, 5},
    };
    // A well-formed attribute whose item is neither a counter map nor a record, so the one value
    // serves as the malformed reply for both areas.
    const RecursiveAttribute notAList = List({RecursiveAttribute(std::vector<int>{1})});
    const auto rtpSent = [](long long packets) {
        return RTP::OutboundResult({{RTP::OutboundResultId::NumberOfPacketsSent, packets}});
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.malformed ? " malformed" : " refused") +
                     (c.call == Call::Refresh ? " on refresh" : ""));
        PortFixture f;
        std::vector<long long> inbound;
        long long outbound = 0;
        if (!c.rtcp) {
            API::RTPSessionInfo* info = f.port->ProtocolRtpAdd()->SessionInfo();
            f.commands.reply("RTP.GetInboundResults", List({CounterMap({0}, {1}), CounterMap({0}, {2})}));
            f.commands.replyWith("RTP.GetOutboundResult", rtpSent(5));
            // An RTP session information starts without results, so both kinds are fetched here to
            // give the failing call something to lose. For RTCP, SessionInfo has already done
            // this.
            info->InboundResultGet();
            API::RTPOutboundResult* sent = info->OutboundResultGet();
            f.commands.reply("RTP.GetInboundResults", List({CounterMap({0}, {3})}));
            f.commands.replyWith("RTP.GetOutboundResult", rtpSent(6));
            // Comes after the ordinary replies are scripted: a malformed reply has to take the
            // place of the good one just set for the same command.
            c.malformed ? f.commands.reply(c.command, notAList) : f.commands.fail(c.command);
            // If one arm of a conditional expression is void, the other must be too, so the
            // returned vector is cast away.
            EXPECT_ANY_THROW(c.call == Call::Refresh ? info->Refresh() : static_cast<void>(info->InboundResultGet()));
            // Read through the children because InboundResultGet would send another fetch and
            // change what is being examined.
            for (API::RTPInboundResult* r : info->GetChildrenByType<API::RTPInboundResult>())
                inbound.push_back(r->SSRCGet());
            // The same outbound object must remain in each RTP case, whether its own request
            // failed or was never reached.
            EXPECT_EQ(info->GetChildrenByType<API::RTPOutboundResult>(), std::vector<API::RTPOutboundResult*>{sent});
            outbound = sent->NumberOfPacketsSentGet();
        } else {
            API::RTCPProtocol* rtcp = f.port->ProtocolRtcpAdd();
            f.commands.replyWith("RTCP.GetInboundResults", std::vector<RTCP::InboundResult>{Source(1), Source(2)});
            f.commands.replyWith("RTCP.GetOutboundResult", RTCP::OutboundResult{5});
            API::RTCPSessionInfo* info = rtcp->SessionInfo();
            f.commands.replyWith("RTCP.GetInboundResults", std::vector<RTCP::InboundResult>{Source(3)});
            f.commands.replyWith("RTCP.GetOutboundResult", RTCP::OutboundResult{6});
            c.malformed ? f.commands.reply(c.command, notAList) : f.commands.fail(c.command);
            EXPECT_ANY_THROW(info->Refresh());
            // The RTCP getter returns what is held without fetching, so it can be used while the
            // command is still set to fail.
            for (API::RTCPInboundResult* r : info->InboundResultsGet()) inbound.push_back(r->SSRCGet());
            // The getter's list and the children must agree; a released result left in either one
            // would be a dangling pointer.
            EXPECT_EQ(info->GetChildrenByType<API::RTCPInboundResult>(), info->InboundResultsGet());
            outbound = info->OutboundResultsGet()->NumberOfPacketsSentGet();
        }
        EXPECT_EQ(inbound, c.inbound);
        EXPECT_EQ(outbound, c.outbound);
    }
}

// Script code that the fetch's wait runs (a signal handler's) destroys the session information
// whose results are fetched: the call ends as ServedObjectDied and touches it no more (the results
// it held went with it), and what the handler left stays as it left it.
TEST(RTPAndRTCPResults, AFetchWhoseSessionInformationDiesWhileItWaitsEndsWithoutTouchingIt) {
    enum class Call { InboundResultGet, Refresh };
    // Two ways for the object to die: with its endpoint, or by being replaced while the endpoint
    // lives on.
    enum class Handler { RemovesTheEndpoint, MakesANewSessionInformation };
    struct Case {
        bool rtcp;
        Call call;
        Handler handler;
    };
    // RTP has no row for new session information, since its SessionInfo returns the existing
    // object and destroys nothing. RTCP has no InboundResultGet row, since its getter does not
    // fetch and so never waits.
    const Case cases[] = {
        {false, Call::InboundResultGet, Handler::RemovesTheEndpoint},
        {false, Call::Refresh, Handler::RemovesTheEndpoint},
        {true, Call::Refresh, Handler::RemovesTheEndpoint},
        {true, Call::Refresh, Handler::MakesANewSessionInformation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rtcp ? "RTCP" : "RTP") + (c.call == Call::Refresh ? " refresh" : " fetch") +
                     (c.handler == Handler::RemovesTheEndpoint ? ", endpoint removed" : ", new session information"));
        PortFixture f;
        // Exactly one of the two pointers is set, and the tests for null below choose the area by
        // it.
        API::RTPProtocol* rtp = c.rtcp ? nullptr : f.port->ProtocolRtpAdd();
        API::RTCPProtocol* rtcp = c.rtcp ? f.port->ProtocolRtcpAdd() : nullptr;
        f.commands.reply("RTP.GetInboundResults", List({CounterMap({0}, {1}), CounterMap({0}, {2})}));
        f.commands.replyWith("RTCP.GetInboundResults", std::vector<RTCP::InboundResult>{Source(1), Source(2)});
        f.commands.replyWith("RTCP.GetOutboundResult", RTCP::OutboundResult{5});
        API::AbstractObject* info = nullptr;
        if (rtp != nullptr) {
            API::RTPSessionInfo* rtpInfo = rtp->SessionInfo();
            rtpInfo->InboundResultGet();  // results held when the next fetch begins
            info = rtpInfo;
        } else {
            info = rtcp->SessionInfo();
        }
        // Copied while the object is alive. Once the handler has run, `info` dangles, and the
        // serial is the only way left to ask about the object.
        const std::uint64_t infoSerial = info->InstanceSerial();
        // From here on a fetch brings source 3, which tells the object made by the handler from
        // the one that held sources 1 and 2.
        f.commands.replyWith("RTCP.GetInboundResults", std::vector<RTCP::InboundResult>{Source(3)});
        // Destroys the session information in the middle of its own fetch. Removing the endpoint
        // takes it along; calling SessionInfo again on an RTCP endpoint fetches anew and then
        // releases the previous one.
        const std::function<void()> action = [&f, rtp, rtcp, &c] {
            if (c.handler == Handler::MakesANewSessionInformation)
                rtcp->SessionInfo();
            else if (rtp != nullptr)
                f.port->ProtocolRtpRemove(*rtp);
            else
                f.port->ProtocolRtcpRemove(*rtcp);
        };
        // Declared after the fixture and the action, so it goes out of scope before anything the
        // action refers to.
        HandlerTest::ScopedHandler handler;
        std::uint64_t died = 0;
        try {
            // Named as a tree refresh names the object whose turn it is (StepWhileLive).
            const API::ServedObject served(*info);
            std::this_thread::sleep_for(Quorvane::RPC::PollSlice * 2);
            handler.arm(action);
            // Refresh is reached through the base class, but InboundResultGet needs the cast. The
            // cast is valid because only an RTP row asks for that call.
            if (c.call == Call::Refresh)
                info->Refresh();
            else
                static_cast<API::RTPSessionInfo*>(info)->InboundResultGet();
            ADD_FAILURE() << "the call went on";
        } catch (const API::ServedObjectDied& e) {
            died = e.serial;
        }
        // Shows that the action really took place, so the exception is put down to the handler and
        // not to some other cause.
        EXPECT_TRUE(handler.ran());
        EXPECT_EQ(died, infoSerial);
        // Asked by serial, because following `info` here would read a destroyed object.
        EXPECT_FALSE(API::CountedInstance::IsLiveSerial(infoSerial));
        if (c.handler == Handler::MakesANewSessionInformation) {
            const std::vector<API::RTCPSessionInfo*> kept = rtcp->GetChildrenByType<API::RTCPSessionInfo>();
            // Just one session information remains, the handler's. Its single source 3 shows that
            // the interrupted refresh neither removed that object nor added results of its own to
            // it.
            ASSERT_EQ(kept.size(), 1u);
            ASSERT_EQ(kept[0]->InboundResultsGet().size(), 1u);
            EXPECT_EQ(kept[0]->InboundResultsGet()[0]->SSRCGet(), 3);
        } else {
            // One list is empty because the handler removed the endpoint, the other because this
            // case never added one; checking both saves a branch on the area.
            EXPECT_TRUE(f.port->ProtocolRtpGet().empty());
            EXPECT_TRUE(f.port->ProtocolRtcpGet().empty());
        }
    }
}

}  // namespace
