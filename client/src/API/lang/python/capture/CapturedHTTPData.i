// The bytes an HTTP client captured, as the client's CaptureGet fetched them. The client owns the
// object: it stays valid until the client's next CaptureGet or CaptureClear, or until the client
// goes. Scripts neither make nor delete one.

%{
#include "capture/CapturedHTTPData.h"
%}

namespace API {

%feature("docstring") CapturedHTTPData "The bytes of its HTTP exchange that the server kept for an HTTP client, fetched once."
%feature("docstring") CapturedHTTPData::HttpSizeGet "The number of bytes held.\n\n:rtype: int"
%feature("docstring") CapturedHTTPData::HttpBytesGet "The bytes held, decoded as UTF-8 (bytes that are no valid UTF-8 arrive escaped).\n\n:rtype: str"
%feature("docstring") CapturedHTTPData::HttpBytesSave "Writes the bytes held, unchanged, to a file (created or truncated); ``ConfigError`` when the file cannot be opened or written.\n\n:param fileName: the path\n:type fileName: str"

class CapturedHTTPData : public AbstractObject {
public:
    size_t HttpSizeGet() const;
    const std::string& HttpBytesGet() const;
    void HttpBytesSave(const std::string& fileName);
};

}  // namespace API
