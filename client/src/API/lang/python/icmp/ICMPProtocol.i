// The ICMP echo protocol of a port's IPv4 configuration. Scripts get it from the configuration
// (IPv4Configuration_ProtocolIcmpGet) and never create or delete it; the sessions it makes stay
// owned by it, and SessionGet returns a new list of them that the script owns.

%{
#include "icmp/ICMPProtocol.h"
#include "icmp/ICMPEchoSession.h"
%}

// The identifier's messages name it a 32-bit integer.
typedef int int32_t;

namespace API {

class ICMPEchoSession;

// An identifier that is no 32-bit integer fits no overload.
%zeph_overload_integer(int, identifier)

class ICMPProtocol : public AbstractObject {
public:
    ICMPEchoSession* SessionAdd();
    ICMPEchoSession* SessionAdd(int32_t identifier);
    std::vector<API::ICMPEchoSession*> SessionGet();
    void SessionDestroy(ICMPEchoSession& session);
};

%clear int identifier;

}  // namespace API
