// The frame tag vocabulary: the kinds of tag and the formats of each kind, as module constants.

%{
#include "frame/FrameTagConversions.h"
%}

// Not for scripts: the text conversions, which only descriptions and the wire use.
%ignore API::ConvertFrameTagTypeToString;
%ignore API::ConvertFrameTagTypeFromString;
%ignore API::ConvertTimeStampFormatToString;
%ignore API::ConvertTimeStampFormatFromString;
%ignore API::ConvertSequenceNumberFormatToString;
%ignore API::ConvertSequenceNumberFormatFromString;
%zeph_header("frame/FrameTagConversions.h")
