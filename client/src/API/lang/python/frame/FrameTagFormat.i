// The kind and format of a frame tag, as a fixed value that the tag hands out and owns.

%{
#include "frame/FrameTagFormat.h"
%}

namespace API {

class FrameTagFormat : public AbstractObject {
public:
    FrameTagType TypeGet() const;
    TimeStampFormat TimeStampFormatGet() const;
    SequenceNumberFormat SequenceNumberFormatGet() const;
    std::string FormatStringGet() const;
};

}  // namespace API
