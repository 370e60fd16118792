// The base of the receive analysers that read a tag which the sending side writes into its frames.

%{
#include "frame/FrameTagRx.h"
#include "frame/FrameTagTx.h"
#include "trigger/TaggedRx.h"
%}

namespace API {

class TaggedRx : public Rx {
public:
    FrameTagRx* FrameTagGet();
    void FrameTagSet(FrameTagTx& tag);
    void FrameTagDefaultSet();
};

}  // namespace API
