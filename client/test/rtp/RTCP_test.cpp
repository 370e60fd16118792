// The RTCP endpoint on its port: sessions, watching an RTP endpoint, the captures it borrows
// from its port, and its end with the port.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "capture/CaptureRawPacket.h"
#include "core/ServedObjects.h"
#include "core/Proxy.h"
#include "core/PublicExceptions.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/Capture.h"
#include "rtp/EndpointServer.h"
#include "rtp/RTCPProtocol.h"
#include "rtp/RTPProtocol.h"
#include "rtp/RTPSessionInfo.h"
#include "session/ZephrodyneServer.h"
#include "Quorvane/RPC/Wait.h"
#include "support/HandlerTestSupport.h"

namespace {

using namespace EndpointTest;
using API::CaptureRawPacket;

TEST(RTCPEndpoint, CreateAndDestroySendNothingAndTheEndpointIsOnThePortsConnection) {
    PortFixture f;
    API::RTCPProtocol* rtcp = f.port->ProtocolRtcpAdd();
    EXPECT_EQ(f.commands.requests(), std::vector<std::string>{"RTCP.Create " + f.port->getRemoteId().toString() + " []"});
    EXPECT_EQ(f.port->ProtocolRtcpGet(), std::vector<API::RTCPProtocol*>{rtcp});
    EXPECT_EQ(rtcp->getClient(), f.port->getClient());
    f.commands.clear();
    rtcp->SessionCreate();
    rtcp->SessionDestroy();
    EXPECT_TRUE(f.commands.requests().empty());

    // Removal: another port's endpoint is ignored; the port's own goes without a command.
    API::RTCPProtocol* second = f.port->ProtocolRtcpAdd();
    PortFixture other;
    API::RTCPProtocol* foreign = other.port->ProtocolRtcpAdd();
    f.commands.clear();
    f.port->ProtocolRtcpRemove(*foreign);
    EXPECT_EQ(other.port->ProtocolRtcpGet(), std::vector<API::RTCPProtocol*>{foreign});
    proxy::Proxy<API::RTCPProtocol> removed(rtcp);
    f.port->ProtocolRtcpRemove(*rtcp);
    EXPECT_FALSE(removed);
    EXPECT_EQ(f.port->ProtocolRtcpGet(), std::vector<API::RTCPProtocol*>{second});
    EXPECT_TRUE(f.commands.requests().empty());
}

TEST(RTCPEndpoint, WatchesAnRTPEndpointOfItsOwnServerOnly) {
    PortFixture f;
    API::RTCPProtocol* rtcp = f.port->ProtocolRtcpAdd();
    API::RTPProtocol* rtp = f.port->ProtocolRtpAdd();
    f.commands.clear();
    rtcp->SessionWatchRtpSession(*rtp);
    EXPECT_EQ(f.commands.requests(), std::vector<std::string>{"RTCP.WatchRTPSession " + rtcp->getRemoteId().toString() +
                                                              " [" + rtp->getRemoteId().toString() + "L]"});

    // An endpoint of another server: its id means nothing here.
    PortFixture other;
    API::RTPProtocol* foreign = other.port->ProtocolRtpAdd();
    f.commands.clear();
    EXPECT_THROW(rtcp->SessionWatchRtpSession(*foreign), API::ConfigError);
    EXPECT_TRUE(f.commands.requests().empty());
}

TEST(RTCPEndpoint, CapturesAreMadeOnThePortOnceAndMadeAnewWhenTheyLeftIt) {
    PortFixture f;
    API::RTCPProtocol* rtcp = f.port->ProtocolRtcpAdd();
    f.commands.clear();
    CaptureRawPacket* inbound = rtcp->InboundCaptureGet();
    EXPECT_EQ(rtcp->InboundCaptureGet(), inbound);
    CaptureRawPacket* outbound = rtcp->OutboundCaptureGet();
    EXPECT_NE(outbound, inbound);
    EXPECT_EQ(f.port->RxCaptureBasicGet(), (std::vector<CaptureRawPacket*>{inbound, outbound}));
    EXPECT_EQ(f.commands.requests("Capture.Add").size(), 2u);
    EXPECT_TRUE(f.commands.requests("RTCP.").empty());

    // A capture of the port that the endpoint does not hold: removed from the port only.
    CaptureRawPacket* other = f.port->RxCaptureBasicAdd();
    rtcp->CaptureRemove(*other);
    EXPECT_EQ(f.port->RxCaptureBasicGet(), (std::vector<CaptureRawPacket*>{inbound, outbound}));
    EXPECT_EQ(rtcp->InboundCaptureGet(), inbound);
    EXPECT_EQ(rtcp->OutboundCaptureGet(), outbound);

    // Its own: the next get makes a new one.
    rtcp->CaptureRemove(*inbound);
    EXPECT_EQ(f.port->RxCaptureBasicGet(), std::vector<CaptureRawPacket*>{outbound});
    EXPECT_EQ(rtcp->OutboundCaptureGet(), outbound);
    f.commands.clear();
    CaptureRawPacket* renewed = rtcp->InboundCaptureGet();
    EXPECT_EQ(f.commands.requests("Capture.Add").size(), 1u);
    EXPECT_EQ(f.port->RxCaptureBasicGet(), (std::vector<CaptureRawPacket*>{outbound, renewed}));

    // Removed by the port itself: never handed out again.
    proxy::Proxy<CaptureRawPacket> old(outbound);
    f.port->RxCaptureBasicRemove(*outbound);
    EXPECT_FALSE(old);
    f.commands.clear();
    CaptureRawPacket* fresh = rtcp->OutboundCaptureGet();
    EXPECT_EQ(f.commands.requests("Capture.Add").size(), 1u);
    EXPECT_EQ(f.port->RxCaptureBasicGet(), (std::vector<CaptureRawPacket*>{renewed, fresh}));
    EXPECT_EQ(rtcp->InboundCaptureGet(), renewed);

    // A capture that cannot be made leaves the reference empty.
    rtcp->CaptureRemove(*fresh);
    f.commands.fail("Capture.Add");
    EXPECT_THROW(rtcp->OutboundCaptureGet(), API::ConfigError);
    f.commands.heal("Capture.Add");
    EXPECT_NE(rtcp->OutboundCaptureGet(), nullptr);
}

TEST(RTCPEndpoint, ACaptureAskedForByAHandlerWhileTheSameIsMadeIsTheOneKept) {
    PortFixture f;
    API::RTCPProtocol* rtcp = f.port->ProtocolRtcpAdd();
    HandlerTest::ScopedHandler handler;
    CaptureRawPacket* fromHandler = nullptr;
    std::this_thread::sleep_for(Quorvane::RPC::PollSlice * 2);
    handler.arm([rtcp, &fromHandler] { fromHandler = rtcp->InboundCaptureGet(); });
    CaptureRawPacket* capture = rtcp->InboundCaptureGet();  // the handler runs before its Capture.Add
    EXPECT_TRUE(handler.ran());
    EXPECT_EQ(capture, fromHandler);
    EXPECT_EQ(rtcp->InboundCaptureGet(), capture);
    // The capture made second left the port with its Destroy; the kept one is the port's only one.
    EXPECT_EQ(f.port->RxCaptureBasicGet(), std::vector<CaptureRawPacket*>{capture});
    capture->FilterSet("udp");  // answered after the one-way Destroy that went before it
    EXPECT_EQ(f.commands.requests("Capture.Add").size(), 2u);
    EXPECT_EQ(f.commands.requests("Capture.Destroy").size(), 1u);
}

TEST(RTCPEndpoint, RemovingItsCaptureEndsWhenAHandlerRemovedTheEndpointMeanwhile) {
    PortFixture f;
    API::RTCPProtocol* rtcp = f.port->ProtocolRtcpAdd();
    CaptureRawPacket* capture = rtcp->InboundCaptureGet();
    f.commands.replyWith("Capture.GetStatus", Quorvane::Communication::Capture::StatusInfo());
    capture->ResultGet();  // the capture's release then clears its frames on the server (a wait)
    proxy::Proxy<API::RTCPProtocol> rtcpRef(rtcp);
    HandlerTest::ScopedHandler handler;
    bool ended = false;
    try {
        // As the binding names the objects of a call.
        const API::ServedObject servedEndpoint(*rtcp);
        const API::ServedObject servedCapture(*capture);
        std::this_thread::sleep_for(Quorvane::RPC::PollSlice * 2);
        handler.arm([rtcp] { rtcp->PortGet()->ProtocolRtcpRemove(*rtcp); });
        rtcp->CaptureRemove(*capture);
    } catch (const API::ServedObjectDied& died) {
        ended = died.serial != 0;
    }
    EXPECT_TRUE(handler.ran());
    EXPECT_FALSE(rtcpRef);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(f.port->RxCaptureBasicGet().empty());
}

TEST(RTCPEndpoint, RemovingAPortsCaptureEndsWhenAHandlerRemovedThePortMeanwhile) {
    PortFixture f;
    API::ZephrodynePort* port = f.port;
    CaptureRawPacket* capture = port->RxCaptureBasicAdd();
    f.commands.replyWith("Capture.GetStatus", Quorvane::Communication::Capture::StatusInfo());
    capture->ResultGet();  // the capture's release then clears its frames on the server (a wait)
    proxy::Proxy<API::ZephrodynePort> portRef(port);
    proxy::Proxy<CaptureRawPacket> captureRef(capture);
    HandlerTest::ScopedHandler handler;
    std::uint64_t died = 0;
    try {
        // As the binding names the objects of a call.
        const API::ServedObject servedPort(*port);
        const API::ServedObject servedCapture(*capture);
        std::this_thread::sleep_for(Quorvane::RPC::PollSlice * 2);
        handler.arm([&f, port] { f.session.api->PortDestroy(*port); });
        port->RxCaptureBasicRemove(*capture);
    } catch (const API::ServedObjectDied& e) {
        died = e.serial;
    }
    EXPECT_TRUE(handler.ran());
    EXPECT_FALSE(portRef);
    EXPECT_FALSE(captureRef);
    EXPECT_NE(died, 0u);
}

TEST(RTCPEndpoint, EndpointsGoWithTheirPortWithoutACommandOfTheirOwn) {
    PortFixture f;
    API::RTCPProtocol* rtcp = f.port->ProtocolRtcpAdd();
    API::RTPProtocol* rtp = f.port->ProtocolRtpAdd();
    rtp->SessionCreate();
    rtcp->SessionWatchRtpSession(*rtp);
    rtcp->SessionInfo();
    f.commands.replyWith("RTP.GetOutboundResult", Quorvane::Communication::RTP::OutboundResult());
    rtp->SessionInfo()->OutboundResultGet();
    CaptureRawPacket* capture = rtcp->InboundCaptureGet();
    proxy::Proxy<API::RTCPProtocol> rtcpRef(rtcp);
    proxy::Proxy<API::RTPProtocol> rtpRef(rtp);
    proxy::Proxy<CaptureRawPacket> captureRef(capture);
    const std::string portId = f.port->getRemoteId().toString();
    f.commands.clear();

    f.session.api->PortDestroy(*f.port);
    // The port's own Destroy goes last, so whatever its endpoints sent has arrived by then.
    EXPECT_TRUE(f.session.server.received("Port.Destroy " + portId));
    EXPECT_FALSE(rtcpRef);
    EXPECT_FALSE(rtpRef);
    EXPECT_FALSE(captureRef);
    EXPECT_TRUE(f.commands.requests("RTP.").empty());
    EXPECT_TRUE(f.commands.requests("RTCP.").empty());
}

}  // namespace
