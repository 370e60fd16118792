// An RTP and an RTCP endpoint on one traffic port: each gets a destination and starts sending,
// the RTCP endpoint watches the RTP session, and both endpoints' outbound results are printed.
//
// usage: zephrodyne-rtp-example HOST PORT [INTERFACE]   (default interface nontrunk-1)
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "core/Exception.h"
#include "core/PrivateExceptions.h"
#include "port/ZephrodynePort.h"
#include "rtp/RTCPOutboundResult.h"
#include "rtp/RTCPProtocol.h"
#include "rtp/RTCPSessionInfo.h"
#include "rtp/RTPOutboundResult.h"
#include "rtp/RTPProtocol.h"
#include "rtp/RTPSessionInfo.h"
#include "session/Zephrodyne.h"
#include "session/ZephrodyneServer.h"

namespace {

// A counter's value, or "(unavailable)" when the server did not report it.
template <class Getter> std::string Counter(Getter get) {
    try {
        return std::to_string(get());
    } catch (const API::PrivateExceptions::CounterUnavailable&) {
        // Only this exception is turned into text; any other leaves through the caller and ends
        // the run as a failure.
        return "(unavailable)";
    }
}

// Takes both endpoints from creation to removal on a port the caller owns. If a call throws, the
// removals at the end are skipped, and main goes on to remove the whole server.
void RunEndpoints(API::ZephrodynePort& port) {
    API::RTPProtocol* rtp = port.ProtocolRtpAdd();
    rtp->LocalPortSet(5004);
    // 0x12345678 is 305419896, which fits a signed int, so the %d below prints it as a positive
    // number.
    rtp->LocalSSRCSet(0x12345678u);
    // The gap is in nanoseconds: 20,000,000 ns between packets makes 50 packets a second.
    rtp->OutboundInterPacketGapSet(20000000);  // 20 ms
    rtp->OutboundMinimumPacketSizeSet(172);
    rtp->SessionCreate();
    rtp->SessionAddDestination("192.0.2.20", 5004);
    std::printf("RTP endpoint %s: local port %d, SSRC %d, destination %s:%d\n", rtp->getRemoteId().toString().c_str(),
                rtp->LocalPortGet(), rtp->LocalSSRCGet(), rtp->RemoteAddressGet().c_str(), rtp->RemotePortGet());

    API::RTCPProtocol* rtcp = port.ProtocolRtcpAdd();
    rtcp->LocalPortSet(5005);
    rtcp->SDESCNameSet("example@zephrodyne");
    rtcp->SDESSendCNameSet(true);
    rtcp->SessionAddDestination("192.0.2.20", 5005);
    // The watched RTP endpoint must already exist, which is why it is set up first.
    rtcp->SessionWatchRtpSession(*rtp);
    std::printf("RTCP endpoint %s: local port %d, CNAME %s, destination %s:%d, watching RTP endpoint %s\n",
                rtcp->getRemoteId().toString().c_str(), rtcp->LocalPortGet(), rtcp->SDESCNameGet().c_str(),
                rtcp->RemoteAddressGet().c_str(), rtcp->RemotePortGet(), rtp->getRemoteId().toString().c_str());

    API::RTPOutboundResult* sent = rtp->SessionInfo()->OutboundResultGet();
    // Each counter is read through its own lambda, so one that was not reported does not hide the
    // other two. The temporary strings live until printf returns, which keeps their c_str()
    // pointers valid.
    std::printf("RTP outbound: %s packets, %s octets, %s lost\n", Counter([&] { return sent->NumberOfPacketsSentGet(); }).c_str(),
                Counter([&] { return sent->NumberOfOctetsSentGet(); }).c_str(),
                Counter([&] { return sent->NumberOfPacketsLostGet(); }).c_str());
    API::RTCPSessionInfo* control = rtcp->SessionInfo();
    std::printf("RTCP outbound: %lld packets; %zu remote sources\n",
                control->OutboundResultsGet()->NumberOfPacketsSentGet(), control->InboundResultsGet().size());

    // The session is ended first, then the endpoints go in reverse order of creation, so the RTCP
    // endpoint is gone before the RTP endpoint it watches.
    rtp->SessionDestroy();
    port.ProtocolRtcpRemove(*rtcp);
    port.ProtocolRtpRemove(*rtp);
}

}  // namespace

int main(int argc, char** argv) {
    // argc counts the program name too, so 3 means that both HOST and PORT are present.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s HOST PORT [INTERFACE]\n", argv[0]);
        return 2;
    }
    const std::string host = argv[1];
    const int serverPort = std::atoi(argv[2]);
    const std::string interface = argc > 3 ? argv[3] : "nontrunk-1";

    API::Zephrodyne* root = API::Zephrodyne::InstanceGet();
    // Declared outside the try block because it is needed again for the removal at the end.
    API::ZephrodyneServer* server = nullptr;
    try {
        server = root->ServerAdd(host, serverPort, 5000000000LL);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Cannot connect to %s:%d: %s\n", host.c_str(), serverPort, e.what());
        return 1;
    }
    // A failure from here on is recorded rather than returned at once, so that the disconnect
    // below runs in either case.
    int status = 0;
    try {
        API::ZephrodynePort* port = server->PortCreate(interface);
        std::printf("Port %s on %s\n", port->getRemoteId().toString().c_str(), interface.c_str());
        RunEndpoints(*port);
        // Reached only when RunEndpoints returns normally; after an exception the port is left to
        // the server's removal.
        server->PortDestroy(*port);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Failed: %s\n", e.what());
        status = 1;
    }
    // The server is removed while the root object that holds it still exists; DestroyInstance must
    // come after.
    root->ServerRemove(*server);
    API::Zephrodyne::DestroyInstance();
    std::printf("Disconnected\n");
    return status;
}
