// HTTP servers on traffic ports. A script gets one from its port (ProtocolHttpServerAdd,
// ProtocolHttpServerGet) and removes it there; the session information, result snapshots and
// histories it hands out stay owned by the server.

%{
#include "http/HTTPResultHistory.h"
#include "http/HTTPResultSnapshot.h"
#include "http/HTTPServer.h"
#include "http/HTTPSessionInfo.h"
%}

// The port numbers and TCP options are 32-bit integers, and the binding's messages name them so.
typedef int int32_t;

namespace API {

class HTTPResultHistory;
class HTTPResultSnapshot;
class HTTPSessionInfo;

// Declared scoped for the binding, so that its constants carry the enumeration's name.
enum class HTTPServerStatus : int { Running = 0, Stopped = 1, Error = 2, Unknown = 3 };

%feature("docstring") HTTPServer "An HTTP server application on a traffic port."
%feature("docstring") HTTPServer::Start "Starts serving."
%feature("docstring") HTTPServer::Stop "Stops serving."
%feature("docstring") HTTPServer::StatusGet "The server's status, asked from the server: one of the ``HTTPServerStatus_`` constants.\n\n:rtype: int"
%feature("docstring") HTTPServer::PortSet "Sets the TCP port the server listens on; ``ConfigError`` below 1.\n\n:param port: the port\n:type port: int"
%feature("docstring") HTTPServer::PortGet "The TCP port the server listens on, asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPServer::HttpSessionInfoGet "The session information of one client the server served, made on first request and kept.\n\n:param clientId: the client's identifier (exact, letter case included)\n:type clientId: str\n:rtype: HTTPSessionInfo"
%feature("docstring") HTTPServer::HasSession "Whether the server lists exactly that client identifier.\n\n:param clientId: the client's identifier\n:type clientId: str\n:rtype: bool"
%feature("docstring") HTTPServer::ResultGet "The cumulative HTTP counters of one client's session.\n\n:param clientId: the client's identifier\n:type clientId: str\n:rtype: HTTPResultSnapshot"
%feature("docstring") HTTPServer::ResultHistoryGet "The sampled HTTP counters of one client's session.\n\n:param clientId: the client's identifier\n:type clientId: str\n:rtype: HTTPResultHistory"
%feature("docstring") HTTPServer::HttpSessionInfoDestroy "Releases the kept session information of one client; nothing when there is none.\n\n:param clientId: the client's identifier\n:type clientId: str"
%feature("docstring") HTTPServer::MaximumSegmentSizeSet "Sets the maximum segment size of the sessions.\n\n:param size: bytes\n:type size: int"
%feature("docstring") HTTPServer::MaximumSegmentSizeGet "The maximum segment size; asked once.\n\n:rtype: int"
%feature("docstring") HTTPServer::ReceiveWindowInitialSizeSet "Sets the initial receive window.\n\n:param size: bytes\n:type size: int"
%feature("docstring") HTTPServer::ReceiveWindowInitialSizeGet "The initial receive window, asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPServer::ReceiveWindowScalingIsEnabled "Whether receive window scaling is on, asked from the server.\n\n:rtype: bool"
%feature("docstring") HTTPServer::ReceiveWindowScalingEnable "Switches receive window scaling on or off.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPServer::SessionStorageIsEnabled "Whether the server keeps the sessions it served; never asked from the server.\n\n:rtype: bool"
%feature("docstring") HTTPServer::SessionStorageEnable "Sets whether the server keeps the sessions it served.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPServer::ReceiveWindowScalingValueGet "The receive window scale, asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPServer::ReceiveWindowScalingValueSet "Sets the receive window scale.\n\n:param value: the shift count\n:type value: int"
%feature("docstring") HTTPServer::SlowStartThresholdSet "Sets the slow-start threshold.\n\n:param threshold: bytes\n:type threshold: int"
%feature("docstring") HTTPServer::SlowStartThresholdGet "The slow-start threshold, asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPServer::TcpCongestionAvoidanceAlgorithmSet "Sets the congestion-avoidance algorithm.\n\n:param algorithm: one of the ``TCPCongestionAvoidanceAlgorithm_`` constants\n:type algorithm: int"
%feature("docstring") HTTPServer::TcpCongestionAvoidanceAlgorithmGet "The congestion-avoidance algorithm, asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPServer::TcpPragueEnable "Switches TCP Prague on or off.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPServer::TcpPragueIsEnabled "Whether TCP Prague is on; asked from the server until set here.\n\n:rtype: bool"
%feature("docstring") HTTPServer::ClientIdentifiersGet "The identifiers of the clients the server served, in the server's order.\n\n:rtype: StringList"
%feature("docstring") HTTPServer::HistorySamplingIntervalDurationGet "The sampling interval of the sessions' HTTP histories in nanoseconds; asked once.\n\n:rtype: int"
%feature("docstring") HTTPServer::HistorySamplingBufferLengthGet "The samples the server keeps of the sessions' HTTP histories; asked once.\n\n:rtype: int"
%feature("docstring") HTTPServer::HistorySamplingIntervalDurationSet "Sets the sampling interval of the sessions' HTTP histories.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPServer::HistorySamplingBufferLengthSet "Sets the samples the server keeps of the sessions' HTTP histories.\n\n:param length: samples\n:type length: int"
%feature("docstring") HTTPServer::TcpHistorySamplingIntervalDurationGet "The sampling interval of the sessions' TCP histories in nanoseconds; asked once.\n\n:rtype: int"
%feature("docstring") HTTPServer::TcpHistorySamplingBufferLengthGet "The samples the server keeps of the sessions' TCP histories; asked once.\n\n:rtype: int"
%feature("docstring") HTTPServer::TcpHistorySamplingIntervalDurationSet "Sets the sampling interval of the sessions' TCP histories.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPServer::TcpHistorySamplingBufferLengthSet "Sets the samples the server keeps of the sessions' TCP histories.\n\n:param length: samples\n:type length: int"

class HTTPServer : public AbstractObject {
public:
    void Start();
    void Stop();
    HTTPServerStatus StatusGet() const;
    void PortSet(int32_t port);
    int32_t PortGet() const;
    HTTPSessionInfo* HttpSessionInfoGet(const std::string& clientId);
    bool HasSession(const std::string& clientId) const;
    HTTPResultSnapshot* ResultGet(const std::string& clientId);
    HTTPResultHistory* ResultHistoryGet(const std::string& clientId);
    void HttpSessionInfoDestroy(const std::string& clientId);
    void MaximumSegmentSizeSet(int32_t size);
    int32_t MaximumSegmentSizeGet() const;
    void ReceiveWindowInitialSizeSet(int32_t size);
    int32_t ReceiveWindowInitialSizeGet() const;
    bool ReceiveWindowScalingIsEnabled() const;
    void ReceiveWindowScalingEnable(bool enable);
    bool SessionStorageIsEnabled();
    void SessionStorageEnable(bool enable);
    int32_t ReceiveWindowScalingValueGet() const;
    void ReceiveWindowScalingValueSet(int32_t value);
    void SlowStartThresholdSet(int32_t threshold);
    int32_t SlowStartThresholdGet() const;
    void TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm);
    TCPCongestionAvoidanceAlgorithm TcpCongestionAvoidanceAlgorithmGet() const;
    void TcpPragueEnable(bool enable);
    bool TcpPragueIsEnabled();
    std::vector<std::string> ClientIdentifiersGet() const;
    int64_t HistorySamplingIntervalDurationGet() const;
    int64_t HistorySamplingBufferLengthGet() const;
    void HistorySamplingIntervalDurationSet(int64_t duration);
    void HistorySamplingBufferLengthSet(int64_t length);
    int64_t TcpHistorySamplingIntervalDurationGet() const;
    int64_t TcpHistorySamplingBufferLengthGet() const;
    void TcpHistorySamplingIntervalDurationSet(int64_t duration);
    void TcpHistorySamplingBufferLengthSet(int64_t length);
};

}  // namespace API
