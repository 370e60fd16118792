#pragma once
// The TCP options of an HTTP endpoint on a traffic port (the HTTP client and server, the
// multi-client and multi-server): maximum segment size, initial receive window, window scaling
// and its value, slow-start threshold, congestion-avoidance algorithm and TCP Prague. The
// accessors are written once here; each endpoint's source lists its seven settings as rows of
// core/RemoteSetting.h (getter rule, commands, wire form) and instantiates the template:
//
//     // HTTPServer.h
//     struct HTTPServerTCPRows;
//     class HTTPServer : ..., public TCPOptions<HTTPServer, HTTPServerTCPRows> {...};
//     extern template class TCPOptions<HTTPServer, HTTPServerTCPRows>;
//
//     // HTTPServer.cpp, with tcp/TCPOptionsDefinitions.h
//     struct HTTPServerTCPRows {
//         RemoteSetting<int, GetterRule::AskOnce, S::SetMaximumSegmentSize, S::GetMaximumSegmentSize>
//             maximumSegmentSize;
//         ...  // receiveWindowInitialSize, receiveWindowScaling, receiveWindowScale,
//              // slowStartThreshold, congestionAvoidanceAlgorithm, prague
//     };
//     template class TCPOptions<HTTPServer, HTTPServerTCPRows>;
//
// `Self` derives from the template and sends the commands (RemoteObject's send).

#include <memory>

#include "tcp/TCPEnums.h"

namespace API {

template <class Self, class Rows> class TCPOptions {
public:
    void MaximumSegmentSizeSet(int size);
    int MaximumSegmentSizeGet() const;
    void ReceiveWindowInitialSizeSet(int size);
    int ReceiveWindowInitialSizeGet() const;
    void ReceiveWindowScalingEnable(bool enable);
    bool ReceiveWindowScalingIsEnabled() const;
    void ReceiveWindowScalingValueSet(int value);
    int ReceiveWindowScalingValueGet() const;
    void SlowStartThresholdSet(int threshold);
    int SlowStartThresholdGet() const;
    // A value without a text raises InvalidEnumException, unsent.
    void TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm);
    TCPCongestionAvoidanceAlgorithm TcpCongestionAvoidanceAlgorithmGet() const;
    void TcpPragueEnable(bool enable);
    bool TcpPragueIsEnabled() const;

protected:
    TCPOptions();
    ~TCPOptions();
    TCPOptions(const TCPOptions&) = delete;
    TCPOptions& operator=(const TCPOptions&) = delete;

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
    Self& self() { return static_cast<Self&>(*this); }

    std::unique_ptr<Rows> rows_;
};

}  // namespace API
