// The base of every API object: scripts refresh an object with its subtree and read its
// description. Objects are made and released by the API alone: the class has neither a
// constructor nor a destructor function, and proxies of it never own their object.

%{
#include "core/AbstractObject.h"
%}

namespace API {

class AbstractObject {
public:
    void Refresh();
    // Two overloads for scripts: with a format, and without one (PlainText).
    std::string DescriptionGet(DescriptionFormat format = DescriptionFormat::PlainText);
};

}  // namespace API
