// The base of the receive analysers that read a tag which the sending side writes into its frames.

%{
#include "frame/FrameTagRx.h"
#include "frame/FrameTagTx.h"
#include "trigger/TaggedRx.h"
%}

namespace API {

%feature("docstring") TaggedRx "A receive analyser that reads a tag (a sequence number or a time stamp) written into the frames it sees."
%feature("docstring") TaggedRx::FrameTagGet "The tag the analyser looks for; made on first use, then the same object, kept as long as the analyser.\n\n:rtype: FrameTagRx"
%feature("docstring") TaggedRx::FrameTagSet "Makes the analyser read the tag exactly as the given frame tag writes it: format, length and alignment, position.\n\n:param tag: a frame tag of the analyser's kind\n:type tag: FrameTagTx"
%feature("docstring") TaggedRx::FrameTagDefaultSet "Sets the server's default format, length and alignment, and position on the analyser."

class TaggedRx : public Rx {
public:
    FrameTagRx* FrameTagGet();
    void FrameTagSet(FrameTagTx& tag);
    void FrameTagDefaultSet();
};

}  // namespace API
