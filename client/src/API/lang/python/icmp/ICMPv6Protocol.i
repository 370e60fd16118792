// The ICMPv6 echo protocol of a port's IPv6 configuration. Scripts get it from the configuration
// (IPv6Configuration_ProtocolIcmpGet) and never create or delete it; the sessions it makes stay
// owned by it, and SessionGet returns a new list of them that the script owns.

%{
#include "icmp/ICMPv6Protocol.h"
#include "icmp/ICMPv6EchoSession.h"
%}

typedef int int32_t;

namespace API {

class ICMPv6EchoSession;

%zeph_overload_integer(int, identifier)

class ICMPv6Protocol : public AbstractObject {
public:
    ICMPv6EchoSession* SessionAdd();
    ICMPv6EchoSession* SessionAdd(int32_t identifier);
    std::vector<API::ICMPv6EchoSession*> SessionGet();
    void SessionDestroy(ICMPv6EchoSession& session);
};

%clear int identifier;

}  // namespace API
