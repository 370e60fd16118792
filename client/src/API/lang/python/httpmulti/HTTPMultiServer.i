// HTTP multi-servers on traffic ports. A script gets one from its port
// (ProtocolHttpMultiServerAdd, ProtocolHttpMultiServerGet) and removes it there; the result
// snapshot and history it hands out stay owned by the multi-server.

%{
#include "httpmulti/HTTPMultiResultHistory.h"
#include "httpmulti/HTTPMultiResultSnapshot.h"
#include "httpmulti/HTTPMultiServer.h"
%}

typedef int int32_t;

namespace API {

class HTTPMultiResultHistory;
class HTTPMultiResultSnapshot;

// The status is this side's own and cannot fail: it runs without the translator.
%noexception HTTPMultiServer::StatusGet;

class HTTPMultiServer : public AbstractObject {
public:
    HTTPMultiServerStatus StatusGet() const;
    void PortSet(int32_t port);
    int32_t PortGet() const;
    // Every option is asked once.
    %zeph_tcp_options(ZEPH_DOC_ASKED_WHILE_UNKNOWN, ZEPH_DOC_ASKED_WHILE_UNKNOWN, ZEPH_DOC_ASKED_WHILE_UNKNOWN, )
    %zeph_http_multi_results(ZEPH_DOC_StartsServing, ZEPH_DOC_StopsServing)
};

}  // namespace API
