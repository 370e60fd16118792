// The scripting module: the API's classes, functions and constants for test scripts.

// The module's own docstring (zephrodyne.__doc__).
%define ZEPH_MODULE_DOCSTRING
"Scripting interface of the Zephrodyne client library.

Every object is a local proxy of an object on a traffic server (TCP 9002) or a
coordination server (TCP 9101), and every call is one command to that server.
Start from the root, QX(): ServerAdd connects a traffic server, ConvalloAdd a
coordination server; ports, streams, analysers and sessions are made from there.
Failures raise the subclasses of ZephrodyneAPIException; a handle to a destroyed
object raises ReferenceError."
%enddef

%module(docstring=ZEPH_MODULE_DOCSTRING) zephrodyne

%include "zephrodyne_typemaps.i"
%include "zephrodyne_containers.i"
%include "zephrodyne_globals.i"
%include "zephrodyne_exceptions.i"
%include "zephrodyne_results.i"
%include "zephrodyne_families.i"

// The API's classes. Scripts create and destroy only the few whose declarations below name a
// constructor or a destructor: no class gets a default one. Every other API object is made by
// the API and belongs to its object tree.
%nodefaultctor;
%nodefaultdtor;
%include "zephrodyne_headers.i"

// Docstrings first: a feature applies to the declarations after it. generate_docs.py writes
// them into the build tree from the docs.md files (the shared texts' constants ZEPH_DOC_<Name>
// included).
%include "zephrodyne_docstrings.i"

%include "results/ResultDataType.i"
%include "core/TimeUnit.i"
%include "core/DescriptionFormat.i"
%include "core/TextUtilities.i"
%include "core/DataRate.i"
%include "core/AbstractObject.i"
%include "results/AbstractRefreshableResult.i"
%include "core/Capability.i"
%include "session/PhysicalInterface.i"
%include "session/ZephrodyneInterface.i"
%include "port/ZephrodynePort.i"
%include "port/Layer2Configuration.i"
%include "port/Layer2_5Configuration.i"
%include "port/Layer3Configuration.i"
%include "port/EthernetConfiguration.i"
%include "port/VLANTag.i"
%include "port/IPv4Configuration.i"
%include "port/IPv6Configuration.i"
%include "port/ZephrodynePortResultRxData.i"
%include "port/ZephrodynePortResultData.i"
%include "port/ZephrodynePortResultSnapshot.i"
%include "port/ZephrodynePortResultHistory.i"
%include "access/RetransmissionPolicy.i"
%include "access/PPPoEStatus.i"
%include "access/DHCPv4SessionInfo.i"
%include "access/DHCPv4Protocol.i"
%include "access/DHCPv6SessionInfo.i"
%include "access/DHCPv6Protocol.i"
%include "access/PPPoEClient.i"
%include "access/PPPProtocol.i"
%include "access/PPPAuthProtocol.i"
%include "access/PAPProtocol.i"
%include "access/CHAPProtocol.i"
%include "access/PPPNetworkControlProtocol.i"
%include "access/IPv4CPProtocol.i"
%include "access/IPv6CPProtocol.i"
%include "session/ServiceInfo.i"
%include "session/User.i"
%include "coordination/UserMobile.i"
%include "coordination/ConvalloServiceInfo.i"
%include "coordination/NetworkInterface.i"
%include "coordination/NetworkInfo.i"
%include "coordination/Ambrovant.i"
%include "coordination/NetworkInfoMonitor.i"
%include "coordination/DeviceInfo.i"
%include "coordination/Convallo.i"
%include "session/ZephrodyneServer.i"
%include "core/Schedule.i"
%include "stream/Stream.i"
%include "stream/StreamResultSnapshot.i"
%include "stream/StreamResultData.i"
%include "stream/StreamResultHistory.i"
%include "stream/StreamRuntimeStatus.i"
%include "stream/AbstractModifier.i"
%include "frame/FrameTagConversions.i"
%include "frame/FrameTagFormat.i"
%include "frame/FrameTagMetrics.i"
%include "frame/FrameTag.i"
%include "frame/FrameTagTx.i"
%include "frame/FrameTagRx.i"
%include "frame/Frame.i"
%include "frame/FrameResultSnapshot.i"
%include "frame/FrameResultData.i"
%include "frame/FrameResultHistory.i"
%include "frame/FrameFieldModifier.i"
%include "frame/FrameSizeModifier.i"
%include "frame/FrameSizeModifierResultSnapshot.i"
%include "port/Rx.i"
%include "trigger/Trigger.i"
%include "trigger/TriggerBasic.i"
%include "trigger/TriggerBasicResultSnapshot.i"
%include "trigger/TriggerBasicResultData.i"
%include "trigger/TriggerBasicResultHistory.i"
%include "trigger/TriggerSizeDistribution.i"
%include "trigger/TriggerSizeDistributionResultSnapshot.i"
%include "trigger/TaggedRx.i"
%include "trigger/OutOfSequence.i"
%include "trigger/OutOfSequenceResultSnapshot.i"
%include "trigger/OutOfSequenceResultData.i"
%include "trigger/OutOfSequenceResultHistory.i"
%include "latency/Latency.i"
%include "latency/LatencyBasicResultSnapshot.i"
%include "latency/LatencyBasicResultData.i"
%include "latency/LatencyBasicResultHistory.i"
%include "latency/LatencyBasic.i"
%include "latency/LatencyDistributionResultSnapshot.i"
%include "latency/LatencyDistribution.i"
%include "latency/LatencyDistributionResultData.i"
%include "latency/LatencyDistributionResultHistory.i"
%include "core/ScheduleGroup.i"
%include "session/Zephrodyne.i"
%include "multicast/MulticastTypes.i"
%include "multicast/IGMPProtocolInfo.i"
%include "multicast/IGMPMemberSessionInfo.i"
%include "multicast/IGMPMemberSession.i"
%include "multicast/IGMPProtocol.i"
%include "multicast/IGMPSchedules.i"
%include "multicast/MLDProtocolInfo.i"
%include "multicast/MLDMulticastListenerSessionInfo.i"
%include "multicast/MLDMulticastListenerSession.i"
%include "multicast/MLDProtocol.i"
%include "multicast/MLDSchedules.i"
%include "icmp/ICMPProtocol.i"
%include "icmp/ICMPv6Protocol.i"
%include "icmp/ICMPEchoSession.i"
%include "icmp/ICMPv6EchoSession.i"
%include "icmp/ICMPEchoSessionInfo.i"
%include "icmp/ICMPv6EchoSessionInfo.i"
%include "capture/Capture.i"
%include "capture/CaptureRawPacket.i"
%include "capture/CapturedFrame.i"
%include "capture/CaptureResultSnapshot.i"
%include "capture/PacketDump.i"
%include "capture/InterfaceMonitorResultSnapshot.i"
%include "capture/InterfaceMonitorResultData.i"
%include "capture/InterfaceMonitorResultHistory.i"
%include "capture/InterfaceMonitor.i"
%include "capture/CapturedHTTPData.i"
%include "tcp/TCPEnums.i"
%include "tcp/TCPResultData.i"
%include "tcp/TCPResultSnapshot.i"
%include "tcp/TCPResultHistory.i"
%include "tcp/TCPSessionInfo.i"
%include "http/HTTPEnums.i"
%include "http/HTTPResultData.i"
%include "http/HTTPResultSnapshot.i"
%include "http/HTTPResultHistory.i"
%include "http/HTTPSessionInfo.i"
%include "http/HTTPServer.i"
%include "http/HTTPClient.i"
%include "httpmulti/HTTPMultiEnums.i"
%include "httpmulti/HTTPMultiResultCounters.i"
%include "httpmulti/HTTPMultiResultData.i"
%include "httpmulti/HTTPMultiResultSnapshot.i"
%include "httpmulti/HTTPMultiResultHistory.i"
%include "httpmulti/HTTPMultiClient.i"
%include "httpmulti/HTTPMultiServer.i"
%include "stream/StreamMobile.i"
%include "frame/FrameMobile.i"
%include "http/HTTPClientMobile.i"
%include "trigger/TriggerBasicMobile.i"
%include "latency/LatencyBasicMobile.i"
%include "latency/LatencyDistributionMobile.i"
%include "tcp/TCPTunnel.i"
%include "tcp/TelnetClient.i"

// The list, map and pair types get their default constructors and destructors again.
%include "zephrodyne_lists.i"

// The module's start-up (runtime/ModuleStartup.h): the wait and interruption checks, the
// indexed SWIG_PyInstanceMethod_New, and a function table without the functions scripts do not
// call.
%{
#include "runtime/ModuleStartup.h"
%}

%init %{
    if (!Zephrodyne::Python::StartModule(m, d, SwigMethods, SwigMethods_proxydocs)) {
        return nullptr;
    }
%}
