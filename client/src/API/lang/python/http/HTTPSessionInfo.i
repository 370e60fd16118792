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
