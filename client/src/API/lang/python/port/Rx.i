// The receive-side base: every receive object of a port has a filter.

%{
#include "port/Rx.h"
%}

namespace API {

class Rx : public AbstractObject {
public:
    void FilterSet(const std::string& filter);
    std::string FilterGet() const;
};

}  // namespace API
