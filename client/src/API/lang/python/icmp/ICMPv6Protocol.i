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

%feature("docstring") ICMPv6Protocol "The ICMPv6 echo (ping) sessions of a port's IPv6 layer."
%feature("docstring") ICMPv6Protocol::SessionAdd() "Creates an echo session with the next echo identifier.\n\n:rtype: ICMPv6EchoSession"
%feature("docstring") ICMPv6Protocol::SessionAdd(int32_t) "Creates an echo session with the given echo identifier, sent unchecked.\n\n:param identifier: the echo identifier\n:type identifier: int\n:rtype: ICMPv6EchoSession"
%feature("docstring") ICMPv6Protocol::SessionGet "The echo sessions in the order they were made.\n\n:rtype: ICMPv6EchoSessionList"
%feature("docstring") ICMPv6Protocol::SessionDestroy "Destroys an echo session of this protocol; any other session is ignored.\n\n:param session: the session\n:type session: ICMPv6EchoSession"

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
