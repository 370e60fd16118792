#pragma once
// The sampling of an HTTP endpoint's session histories (the HTTP client on a port and the HTTP
// server): the interval (nanoseconds) and buffer length (samples) of the HTTP history and of the
// TCP history. Each is asked of the server once, then kept; a setter stores its value only after
// the server accepted it. The accessors and the four settings (rows of core/RemoteSetting.h,
// HTTPHistoryRows) are written once; the endpoint's source gives a traits struct with its
// commands and instantiates the template:
//
//     // HTTPServer.h
//     struct HTTPServerSettings;
//     class HTTPServer : ..., public HTTPHistorySampling<HTTPServer, HTTPServerSettings> {...};
//     extern template class HTTPHistorySampling<HTTPServer, HTTPServerSettings>;
//
//     // HTTPServer.cpp, with http/HTTPHistorySamplingDefinitions.h
//     struct HTTPServerSettings {
//         ZEPH_HTTP_HISTORY_COMMANDS(Commands);
//     };
//     template class HTTPHistorySampling<HTTPServer, HTTPServerSettings>;
//
// `Self` derives from the template and sends the commands (RemoteObject's send).

#include <memory>

namespace API {

template <class Traits> struct HTTPHistoryRows;

template <class Self, class Traits> class HTTPHistorySampling {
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

    std::unique_ptr<HTTPHistoryRows<Traits>> rows_;
};

}  // namespace API
