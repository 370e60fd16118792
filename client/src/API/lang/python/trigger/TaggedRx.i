// The base of the receive analysers that read a tag which the sending side writes into its frames.

%{
#include "trigger/TaggedRx.h"
%}

namespace API {

%feature("docstring") TaggedRx "A receive analyser that reads a tag (a sequence number or a time stamp) written into the frames it sees."

class TaggedRx : public Rx {
};

}  // namespace API
