// The users of a traffic server's interfaces, as the server reports them.

%{
#include "session/User.h"
%}

namespace API {

class ZephrodyneInterface;

class User : public AbstractObject {
public:
    const std::string& NameGet() const;
    ZephrodyneInterface* InterfaceGet() const;
};

}  // namespace API
