#pragma once
// The bytes of its HTTP exchange that the server kept for an HTTP client (HTTPClient::
// CaptureEnable). Made only by the client's CaptureGet, which owns it: the bytes are fetched
// once, when the object is made ("HTTP.Client.GetCapture" on the client's connection); a
// refresh fetches nothing, and newer bytes need a new object from CaptureGet. The object holds
// no server object of its own and sends nothing when it goes.

#include <cstddef>
#include <string>

#include "core/AbstractObject.h"
#include "core/Proxy.h"

namespace API {

class HTTPClient;

class CapturedHTTPData : public AbstractObject, public proxy::Proxiable<CapturedHTTPData> {
public:
    // Object name "CapturedHTTPData" below the client; asks the server for the bytes, and its
    // error leaves the constructor.
    explicit CapturedHTTPData(HTTPClient& client);
    ~CapturedHTTPData() override;

    // "Size" (the byte count as a data size).
    void RegisterAttributes() override;
    // Drops the bytes.
    void Finalize() override;

    std::size_t HttpSizeGet() const;
    // Any byte values, zero bytes included.
    const std::string& HttpBytesGet() const;
    // Writes exactly the bytes held to the file at `fileName` (created or truncated). A file that
    // cannot be opened raises InvalidArgumentException "Could not open <path>", a failed write or
    // close SystemError "Could not write <path>: <the system's text>" (see OutputFile.h).
    void HttpBytesSave(const std::string& fileName);

private:
    std::string bytes_;
};

}  // namespace API
