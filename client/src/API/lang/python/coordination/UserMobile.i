// The clients that use a coordination server's endpoint agents, as the server reports them.

%{
#include "coordination/UserMobile.h"
%}

namespace API {

class UserMobile : public AbstractObject {
public:
    const std::string& NameGet() const;
    const std::string& UUIDGet() const;
};

}  // namespace API
