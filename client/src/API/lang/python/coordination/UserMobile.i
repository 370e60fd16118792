// The clients that use a coordination server's endpoint agents, as the server reports them.

%{
#include "coordination/UserMobile.h"
%}

namespace API {

%feature("docstring") UserMobile "A client that uses an endpoint agent of a coordination server."
%feature("docstring") UserMobile::NameGet "The client's name.\n\n:rtype: str"
%feature("docstring") UserMobile::UUIDGet "The device id of the endpoint agent in use.\n\n:rtype: str"

class UserMobile : public AbstractObject {
public:
    const std::string& NameGet() const;
    const std::string& UUIDGet() const;
};

}  // namespace API
