// The kind and format of a frame tag, as a fixed value that the tag hands out and owns.

%{
#include "frame/FrameTagFormat.h"
%}

namespace API {

%feature("docstring") FrameTagFormat "The kind and format of a frame tag as the tag reported them when it made this object."
%feature("docstring") FrameTagFormat::TypeGet "The tag's kind: one of the ``FrameTagType_`` constants.\n\n:rtype: int"
%feature("docstring") FrameTagFormat::TimeStampFormatGet "The format of a time tag: one of the ``TimeStampFormat_`` constants; ``TechnicalError`` for a sequence tag.\n\n:rtype: int"
%feature("docstring") FrameTagFormat::SequenceNumberFormatGet "The format of a sequence tag: one of the ``SequenceNumberFormat_`` constants; ``TechnicalError`` for a time tag.\n\n:rtype: int"
%feature("docstring") FrameTagFormat::FormatStringGet "The format's text, for example ``TimeStamp-10Nanoseconds``.\n\n:rtype: str"

class FrameTagFormat : public AbstractObject {
public:
    FrameTagType TypeGet() const;
    TimeStampFormat TimeStampFormatGet() const;
    SequenceNumberFormat SequenceNumberFormatGet() const;
    std::string FormatStringGet() const;
};

}  // namespace API
