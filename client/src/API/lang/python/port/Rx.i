// The receive-side base: every receive object of a port has a filter.

%{
#include "port/Rx.h"
%}

namespace API {

%feature("docstring") Rx "A receive-side object of a port: it sees the frames that match its filter."
%feature("docstring") Rx::FilterSet "Private: sets the receive filter of the object.\n\n:param filter: a filter expression, empty for every frame\n:type filter: str"
%feature("docstring") Rx::FilterGet "Private: the receive filter of the object.\n\n:rtype: str"

class Rx : public AbstractObject {
public:
    void FilterSet(const std::string& filter);
    std::string FilterGet() const;
};

}  // namespace API
