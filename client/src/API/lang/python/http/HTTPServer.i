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
    bool SessionStorageIsEnabled();
    void SessionStorageEnable(bool enable);
    std::vector<std::string> ClientIdentifiersGet() const;
    // The scaling value is asked on every call.
    %zeph_tcp_options(ZEPH_DOC_ASKED_WHILE_UNKNOWN, ZEPH_DOC_ASKED_EVERY_CALL, ZEPH_DOC_ASKED_EVERY_CALL, )
    %zeph_http_history_sampling("each session")
};

}  // namespace API
