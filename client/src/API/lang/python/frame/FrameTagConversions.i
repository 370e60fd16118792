// The frame tag vocabulary: the kinds of tag and the formats of each kind, as module constants.

%{
#include "frame/FrameTagConversions.h"
%}

// Not for scripts: the text conversions and the reading of a tag format reply, which only
// descriptions and the wire use.
%ignore API::ConvertFrameTagTypeToString;
%ignore API::ConvertFrameTagTypeFromString;
%ignore API::ConvertTimeStampFormatToString;
%ignore API::ConvertTimeStampFormatFromString;
%ignore API::ConvertSequenceNumberFormatToString;
%ignore API::ConvertSequenceNumberFormatFromString;
%ignore API::TagFormatFromReply;
%zeph_header("frame/FrameTagConversions.h")
