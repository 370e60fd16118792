#pragma once
// The sampling of an HTTP endpoint's session histories (the HTTP client on a port and the HTTP
// server): the interval (nanoseconds) and buffer length (samples) of the HTTP history and of the
// TCP history. Each is asked of the server once, then kept; a setter stores its value only after
// the server accepted it. The accessors are written once here; the endpoint's source lists its
// four settings as rows of core/RemoteSetting.h and instantiates the template:
//
//     // HTTPServer.h
//     struct HTTPServerHistoryRows;
//     class HTTPServer : ..., public HTTPHistorySampling<HTTPServer, HTTPServerHistoryRows> {...};
//     extern template class HTTPHistorySampling<HTTPServer, HTTPServerHistoryRows>;
//
//     // HTTPServer.cpp, with http/HTTPHistorySamplingDefinitions.h
//     struct HTTPServerHistoryRows {
//         RemoteSetting<long long, GetterRule::AskOnce, Commands::SetHistoryIntervalDuration,
//                       Commands::GetHistoryIntervalDuration> interval;
//         ...  // bufferLength, tcpInterval, tcpBufferLength
//     };
//     template class HTTPHistorySampling<HTTPServer, HTTPServerHistoryRows>;
//
// `Self` derives from the template and sends the commands (RemoteObject's send).

#include <memory>

namespace API {

template <class Self, class Rows> class HTTPHistorySampling {
public:
    void HistorySamplingIntervalDurationSet(long long duration);
    long long HistorySamplingIntervalDurationGet() const;
    void HistorySamplingBufferLengthSet(long long length);
    long long HistorySamplingBufferLengthGet() const;
    void TcpHistorySamplingIntervalDurationSet(long long duration);
    long long TcpHistorySamplingIntervalDurationGet() const;
    void TcpHistorySamplingBufferLengthSet(long long length);
    long long TcpHistorySamplingBufferLengthGet() const;

protected:
    HTTPHistorySampling();
    ~HTTPHistorySampling();
    HTTPHistorySampling(const HTTPHistorySampling&) = delete;
    HTTPHistorySampling& operator=(const HTTPHistorySampling&) = delete;

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
    Self& self() { return static_cast<Self&>(*this); }

    std::unique_ptr<Rows> rows_;
};

}  // namespace API
