// The information on one HTTP session, of a client or of a server, owned by the client or server
// that made it; scripts never create or delete it.

%{
#include "http/HTTPResultHistory.h"
#include "http/HTTPResultSnapshot.h"
#include "http/HTTPSessionInfo.h"
#include "tcp/TCPSessionInfo.h"
%}

namespace API {

class HTTPResultHistory;
class HTTPResultSnapshot;
class TCPSessionInfo;

%feature("docstring") HTTPSessionInfo "One HTTP session seen from one side: its request, status, HTTP results and TCP connection."
%feature("docstring") HTTPSessionInfo::RoleGet "The side of the session: ``HTTPSessionInfo_Role_Client`` or ``HTTPSessionInfo_Role_Server``.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::TcpSessionInfoGet "The session's TCP connection; made on first use, then the same object.\n\n:rtype: TCPSessionInfo"
%feature("docstring") HTTPSessionInfo::RequestMethodGet "The request's method: one of the ``HTTPRequestMethod_`` constants.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::RequestTypeGet "Whether the request is bounded by a size or a duration: ``HTTPRequestType_Size`` or ``HTTPRequestType_Duration``.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::RequestStatusGet "The request's status, asked from the server: one of the ``HTTPRequestStatus_`` constants.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::ErrorMessageGet "The text of the request's error; empty without one.\n\n:rtype: str"
%feature("docstring") HTTPSessionInfo::RequestValueGet "The requested size in bytes or duration in nanoseconds.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::RequestDurationGet "The requested duration in nanoseconds; 0 for a size request.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::RequestSizeGet "The requested size in bytes; 0 for a duration request.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::ServerClientIdGet "The identifier of the client a server served; empty for a client's session.\n\n:rtype: str"
%feature("docstring") HTTPSessionInfo::ResultGet "The session's cumulative HTTP counters.\n\n:rtype: HTTPResultSnapshot"
%feature("docstring") HTTPSessionInfo::ResultHistoryGet "The session's sampled HTTP counters; made on first use, then the same object.\n\n:rtype: HTTPResultHistory"

class HTTPSessionInfo : public AbstractObject {
public:
    // Declared scoped for the binding, so that its constants carry the enumeration's name.
    enum class Role : int { Client = 0, Server = 1 };

    Role RoleGet() const;
    TCPSessionInfo* TcpSessionInfoGet();
    HTTPRequestMethod RequestMethodGet() const;
    HTTPRequestType RequestTypeGet() const;
    HTTPRequestStatus RequestStatusGet() const;
    std::string ErrorMessageGet() const;
    int64_t RequestValueGet() const;
    int64_t RequestDurationGet() const;
    int64_t RequestSizeGet() const;
    std::string ServerClientIdGet() const;
    HTTPResultSnapshot* ResultGet();
    HTTPResultHistory* ResultHistoryGet();
};

}  // namespace API
