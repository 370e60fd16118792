// The base of every result object. Its destructor function only refuses: results belong to the
// object tree like every API object (see the self check in zephrodyne_typemaps.i).

%{
#include "results/AbstractRefreshableResult.h"
%}

namespace API {

class AbstractRefreshableResult : public AbstractObject {
public:
    ~AbstractRefreshableResult();
};

}  // namespace API
