// The docstrings of the frame classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

%define ZEPH_DOC_TagKind "The tag's kind: one of the ``FrameTagType_`` constants.\n\n:rtype: int"
%enddef

// The position of a frame tag, which a tag and its transmit form both read.
%define %zeph_frame_tag_position_docs(CLASS)
%feature("docstring") CLASS::PositionGet "The tag's position in bytes from the end of the frame; asked every time.\n\n:rtype: int"
%feature("docstring") CLASS::PositionSet "Sets the tag's position in bytes from the end of the frame.\n\n:param position: 0 to 4294967295\n:type position: int"
%enddef

namespace API {

// Frame.i
%feature("docstring") Frame "A frame of a transmit stream: its bytes, its automatic fields, its tags and its counters."
%feature("docstring") Frame::BytesSet "Sets the frame's bytes (without the frame check sequence) as hexadecimal text; blanks, tabs and ``0x`` are ignored.\n\n:param bytes: the bytes, for example ``\"0x01 0x02\"`` or ``\"0102\"``\n:type bytes: str"
%feature("docstring") Frame::BytesGet "The frame's bytes as lower-case hexadecimal text, as last accepted by the server (60 zero bytes for a new frame).\n\n:rtype: str"
%feature("docstring") Frame::FrameTagSequenceGet "The frame's sequence tag; made (and switched off) on first use, then the same object.\n\n:rtype: FrameTagTx"
%feature("docstring") Frame::StreamGet "Private: the stream of the frame.\n\n:rtype: Stream"
%feature("docstring") Frame::ModifierFieldIncrementalAdd "Adds an incremental field modifier; a frame holds one field modifier at a time (a second one raises ConfigError).\n\n:rtype: FrameFieldModifierIncremental"
%feature("docstring") Frame::ModifierFieldRandomAdd "Adds a random field modifier; a frame holds one field modifier at a time (a second one raises ConfigError).\n\n:rtype: FrameFieldModifierRandom"
%feature("docstring") Frame::ModifierFieldIncrementalGet "The frame's field modifier when it is incremental, as a list of zero or one.\n\n:rtype: FrameModifierFieldIncrementalList"
%feature("docstring") Frame::ModifierFieldRandomGet "The frame's field modifier when it is random, as a list of zero or one.\n\n:rtype: FrameModifierFieldRandomList"
%feature("docstring") Frame::ModifierFieldIncrementalDestroy "Removes the frame's field modifier from the frame and the server when it is the one given; any other modifier is ignored.\n\n:param modifier: the modifier\n:type modifier: FrameFieldModifierIncremental"
%feature("docstring") Frame::ModifierFieldRandomDestroy "Removes the frame's field modifier from the frame and the server when it is the one given; any other modifier is ignored.\n\n:param modifier: the modifier\n:type modifier: FrameFieldModifierRandom"
%feature("docstring") Frame::ModifierSizeGet "The frame's size modifier of either kind, or None.\n\n:rtype: FrameSizeModifier"
%feature("docstring") Frame::ModifierSizeGrowingSet "Gives the frame a new growing size modifier (60 to 1514 bytes, step 1, iteration 1), replacing the one it held.\n\n:rtype: FrameSizeModifierGrowing"
%feature("docstring") Frame::ModifierSizeRandomSet "Gives the frame a new random size modifier (60 to 1514 bytes), replacing the one it held.\n\n:rtype: FrameSizeModifierRandom"
%feature("docstring") Frame::ModifierSizeGrowingGet "The frame's size modifier when it is growing, else None.\n\n:rtype: FrameSizeModifierGrowing"
%feature("docstring") Frame::ModifierSizeRandomGet "The frame's size modifier when it is random, else None.\n\n:rtype: FrameSizeModifierRandom"
%feature("docstring") Frame::ModifierSizeGrowingDestroy "Drops the frame's size modifier when it is the one given; local only, the server keeps the last setting. Any other modifier is ignored.\n\n:param modifier: the modifier\n:type modifier: FrameSizeModifierGrowing"
%feature("docstring") Frame::ModifierSizeRandomDestroy "Drops the frame's size modifier when it is the one given; local only, the server keeps the last setting. Any other modifier is ignored.\n\n:param modifier: the modifier\n:type modifier: FrameSizeModifierRandom"

// FrameFieldModifier.i
%feature("docstring") FrameFieldModifier "A modifier that varies one field of a frame's bytes while the stream sends the frame."
%feature("docstring") FrameFieldModifier::FrameGet "The frame of the modifier.\n\n:rtype: Frame"
%feature("docstring") FrameFieldModifierIncremental "A field modifier that steps the field's value from an initial value between a minimum and a maximum."
%feature("docstring") FrameFieldModifierIncremental::InitialValueGet "The value the field starts from, as the server reported it.\n\n:rtype: int"
%feature("docstring") FrameFieldModifierIncremental::InitialValueSet "Sets the value the field starts from; the initial value, minimum and maximum are then read back from the server.\n\n:param value: the value\n:type value: int"
%feature("docstring") FrameFieldModifierIncremental::StepGet "The amount added to the value at each change.\n\n:rtype: int"
%feature("docstring") FrameFieldModifierIncremental::StepSet "Sets the amount added to the value at each change; it may be negative.\n\n:param step: the amount\n:type step: int"
%feature("docstring") FrameFieldModifierRandom "A field modifier that draws the field's value between a minimum and a maximum."

// FrameMobile.i
%feature("docstring") FrameMobile "A frame of an endpoint agent's stream: the payload of its UDP datagrams, a time tag and its counters."
%feature("docstring") FrameMobile::PayloadSet "Sets the UDP payload as hexadecimal text; blanks, tabs and ``0x`` are ignored. A refused payload leaves the previous one.\n\n:param payload: the bytes, for example ``\"0x01 0x02\"`` or ``\"0102\"``\n:type payload: str"
%feature("docstring") FrameMobile::PayloadGet "The payload as lower-case hexadecimal text, as last accepted by the server (60 zero bytes for a new frame).\n\n:rtype: str"
%feature("docstring") FrameMobile::StreamGet "The stream of the frame.\n\n:rtype: StreamMobile"

// FrameResultData.i
%feature("docstring") FrameResultData "One sample of a frame's history: cumulative counters, or those of one sampling interval."

// FrameResultHistory.i
%feature("docstring") FrameResultHistory "The counters of one frame of a transmit stream sampled by the server: cumulative and interval samples, oldest first."

// FrameResultSnapshot.i
%feature("docstring") FrameResultSnapshot "The counters of one frame of a transmit stream as of its last refresh."

// FrameSizeModifier.i
%feature("docstring") FrameSizeModifier "A modifier that varies a frame's size while the stream sends it. Dropping or replacing it is local: the server keeps the last setting."
%feature("docstring") FrameSizeModifier::ResultGet "The counters of the frames sent under the modifier, per size; made and refreshed on first use, then the same object.\n\n:rtype: FrameSizeModifierResultSnapshot"
%feature("docstring") FrameSizeModifier::FrameGet "Private: the frame of the modifier.\n\n:rtype: Frame"
%feature("docstring") FrameSizeModifierGrowing "A size modifier that grows the frame from the minimum by a step up to the maximum, each size sent a number of times."
%feature("docstring") FrameSizeModifierRandom "A size modifier that draws the frame's size between the minimum and the maximum."
%feature("docstring") FrameSizeModifierRandom::StreamGet "Private: the stream of the modifier's frame.\n\n:rtype: Stream"

// FrameSizeModifierResultSnapshot.i
%feature("docstring") FrameSizeModifierResultSnapshot "The counters of the frames sent under a size modifier as of its last refresh, with the number of frames per size."

// FrameTag.i
%feature("docstring") FrameTag "A frame tag: a time stamp or a sequence number in a frame."
%feature("docstring") FrameTag::TypeGet ZEPH_DOC_TagKind
%feature("docstring") FrameTag::FormatGet "The tag's format; asked on first use, then kept until FormatDestroy.\n\n:rtype: FrameTagFormat"
%feature("docstring") FrameTag::FormatStringGet "The text of the tag's format.\n\n:rtype: str"
%feature("docstring") FrameTag::MetricsGet "The tag's length and alignment; asked on first use, then kept until MetricsDestroy.\n\n:rtype: FrameTagMetrics"
%zeph_frame_tag_position_docs(FrameTag)
%feature("docstring") FrameTag::FormatDestroy "Drops the kept format object; the next FormatGet asks again."
%feature("docstring") FrameTag::MetricsDestroy "Drops the kept metrics object; the next MetricsGet asks again."

// FrameTagFormat.i
%feature("docstring") FrameTagFormat "The kind and format of a frame tag as the tag reported them when it made this object."
%feature("docstring") FrameTagFormat::TypeGet ZEPH_DOC_TagKind
%feature("docstring") FrameTagFormat::TimeStampFormatGet "The format of a time tag: one of the ``TimeStampFormat_`` constants; ``TechnicalError`` for a sequence tag.\n\n:rtype: int"
%feature("docstring") FrameTagFormat::SequenceNumberFormatGet "The format of a sequence tag: one of the ``SequenceNumberFormat_`` constants; ``TechnicalError`` for a time tag.\n\n:rtype: int"
%feature("docstring") FrameTagFormat::FormatStringGet "The format's text, for example ``TimeStamp-10Nanoseconds``.\n\n:rtype: str"

// FrameTagMetrics.i
%feature("docstring") FrameTagMetrics "The length and alignment of a frame tag as the tag reported them when it made this object."
%feature("docstring") FrameTagMetrics::LengthGet "The number of bytes of the frame that the tag overwrites.\n\n:rtype: int"
%feature("docstring") FrameTagMetrics::AlignmentGet "The tag starts at a multiple of this many bytes; 1: anywhere.\n\n:rtype: int"
%feature("docstring") FrameTagMetrics::FrameTagGet "Private: the tag that made this object.\n\n:rtype: FrameTag"

// FrameTagRx.i
%feature("docstring") FrameTagRx "The tag that a receive analyser looks for: its format, length and alignment, and position, each read from and set on the analyser."
%feature("docstring") FrameTagRx::PositionGet "The position in bytes from the end of the frame where the analyser looks for the tag; asked every time.\n\n:rtype: int"
%feature("docstring") FrameTagRx::PositionSet "Sets the position in bytes from the end of the frame where the analyser looks for the tag.\n\n:param position: 0 to 4294967295\n:type position: int"
%feature("docstring") FrameTagRx::FormatSet "Makes the analyser read the tag in the given format; sends nothing when it already does. Drops the kept metrics and format objects.\n\n:param format: a format of this tag's kind\n:type format: FrameTagFormat"
%feature("docstring") FrameTagRx::FormatSetFromString "Makes the analyser read the tag in the format the text names, such as 'SequenceNumber-0_CRC'. Drops the kept metrics and format objects.\n\n:param text: the name of a format of this tag's kind\n:type text: str"
%feature("docstring") FrameTagRx::FormatDefaultSet "Makes the analyser read the tag in the server's default format. Drops the kept metrics and format objects."
%feature("docstring") FrameTagRx::MetricsSet "Sets the tag's length and alignment on the analyser. Drops the kept metrics object.\n\n:param metrics: the length and alignment\n:type metrics: FrameTagMetrics"
%feature("docstring") FrameTagRx::MetricsDefaultSet "Sets the server's default length and alignment on the analyser. Drops the kept metrics object."
%feature("docstring") FrameTagRx::PositionDefaultSet "Sets the server's default position on the analyser."

// FrameTagTx.i
%feature("docstring") FrameTagTx "The time or sequence tag of a frame: whether the server writes it into the frame, and where."
%zeph_frame_tag_position_docs(FrameTagTx)
%feature("docstring") FrameTagTx::Enable "Switches the tag on or off.\n\n:param enable: whether the server writes the tag\n:type enable: bool"
%feature("docstring") FrameTagTx::IsEnabled "Whether the tag is on, as last accepted by the server (off for a new tag).\n\n:rtype: bool"
%feature("docstring") FrameTagTx::PositionAutomaticSet "Lets the server place the tag itself again."

}  // namespace API
