// The bytes an HTTP client captured, as the client's CaptureGet fetched them. The client owns the
// object: it stays valid until the client's next CaptureGet or CaptureClear, or until the client
// goes. Scripts neither make nor delete one.

%{
#include "capture/CapturedHTTPData.h"
%}

%zeph_header("capture/CapturedHTTPData.h")
