#pragma once
// The TCP options of an HTTP endpoint on a traffic port (the HTTP client and server, the
// multi-client and multi-server): maximum segment size, initial receive window, window scaling
// and its value, slow-start threshold, congestion-avoidance algorithm and TCP Prague. The
// accessors and the seven settings (rows of core/RemoteSetting.h, TCPOptionRows) are written once;
// each endpoint's source gives a traits struct with its commands and each rule in which it
// differs from the HTTP client, and instantiates the template:
//
//     // HTTPServer.h
//     struct HTTPServerSettings;
//     class HTTPServer : ..., public TCPOptions<HTTPServer, HTTPServerSettings> {...};
//     extern template class TCPOptions<HTTPServer, HTTPServerSettings>;
//
//     // HTTPServer.cpp, with tcp/TCPOptionsDefinitions.h
//     struct HTTPServerSettings : TCPOptionTraits {
//         ZEPH_TCP_OPTION_COMMANDS(Commands, EnableWindowScaling, GetWindowScaling, SetReceiveWindowScale,
//                                  GetReceiveWindowScale);
//         static constexpr GetterRule ScaleAsked = GetterRule::AskAlways;
//     };
//     template class TCPOptions<HTTPServer, HTTPServerSettings>;
//
// `Self` derives from the template and sends the commands (RemoteObject's send).

#include <memory>

#include "tcp/TCPEnums.h"

namespace API {

template <class Traits> struct TCPOptionRows;

template <class Self, class Traits> class TCPOptions {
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

    std::unique_ptr<TCPOptionRows<Traits>> rows_;
};

}  // namespace API
