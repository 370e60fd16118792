// The users of a traffic server's interfaces, as the server reports them.

%{
#include "session/User.h"
%}

namespace API {

class ZephrodyneInterface;

%feature("docstring") User "A user of an interface of a traffic server."
%feature("docstring") User::NameGet "The user's name.\n\n:rtype: str"
%feature("docstring") User::InterfaceGet "The interface the user uses.\n\n:rtype: ZephrodyneInterface"

class User : public AbstractObject {
public:
    const std::string& NameGet() const;
    ZephrodyneInterface* InterfaceGet() const;
};

}  // namespace API
