// Frames of a transmit stream, owned by the stream (Stream_FrameAdd, Stream_FrameDestroy). A
// frame owns its tags and result objects, which scripts get without ownership.

%{
#include "frame/Frame.h"
#include "frame/FrameFieldModifierIncremental.h"
#include "frame/FrameFieldModifierRandom.h"
#include "frame/FrameSizeModifierGrowing.h"
#include "frame/FrameSizeModifierRandom.h"
#include "frame/FrameResultHistory.h"
#include "frame/FrameResultSnapshot.h"
#include "frame/FrameTagTx.h"
#include "stream/Stream.h"
%}

namespace API {

class FrameFieldModifierIncremental;
class FrameFieldModifierRandom;
class FrameResultHistory;
class FrameSizeModifier;
class FrameSizeModifierGrowing;
class FrameSizeModifierRandom;
class FrameResultSnapshot;
class FrameTagTx;
class Stream;

%feature("docstring") Frame "A frame of a transmit stream: its bytes, its automatic fields, its tags and its counters."
%feature("docstring") Frame::BytesSet "Sets the frame's bytes (without the frame check sequence) as hexadecimal text; blanks, tabs and ``0x`` are ignored.\n\n:param bytes: the bytes, for example ``\"0x01 0x02\"`` or ``\"0102\"``\n:type bytes: str"
%feature("docstring") Frame::BytesGet "The frame's bytes as lower-case hexadecimal text, as last accepted by the server (60 zero bytes for a new frame).\n\n:rtype: str"
%feature("docstring") Frame::FrameTagTimeGet "The frame's time tag; made (and switched off) on first use, then the same object.\n\n:rtype: FrameTagTx"
%feature("docstring") Frame::FrameTagSequenceGet "The frame's sequence tag; made (and switched off) on first use, then the same object.\n\n:rtype: FrameTagTx"
%feature("docstring") Frame::L3AutoChecksumEnable "Lets the server fill in the layer-3 checksum before each transmission, or not.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") Frame::L3AutoChecksumGet "Whether the server fills in the layer-3 checksum.\n\n:rtype: bool"
%feature("docstring") Frame::L3AutoLengthEnable "Lets the server fill in the layer-3 length before each transmission, or not.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") Frame::L3AutoLengthGet "Whether the server fills in the layer-3 length.\n\n:rtype: bool"
%feature("docstring") Frame::L4AutoChecksumEnable "Lets the server fill in the layer-4 checksum before each transmission, or not.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") Frame::L4AutoChecksumGet "Whether the server fills in the layer-4 checksum.\n\n:rtype: bool"
%feature("docstring") Frame::L4AutoLengthEnable "Lets the server fill in the layer-4 length before each transmission, or not.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") Frame::L4AutoLengthGet "Whether the server fills in the layer-4 length.\n\n:rtype: bool"
%feature("docstring") Frame::StreamGet "Private: the stream of the frame.\n\n:rtype: Stream"
%feature("docstring") Frame::SetL3AutoChecksum "Private: the same as L3AutoChecksumEnable."
%feature("docstring") Frame::SetL3AutoLength "Private: the same as L3AutoLengthEnable."
%feature("docstring") Frame::SetL4AutoChecksum "Private: the same as L4AutoChecksumEnable."
%feature("docstring") Frame::SetL4AutoLength "Private: the same as L4AutoLengthEnable."
%feature("docstring") Frame::IsL3AutoChecksumEnabled "Private: the same as L3AutoChecksumGet."
%feature("docstring") Frame::IsL3AutoLengthEnabled "Private: the same as L3AutoLengthGet."
%feature("docstring") Frame::IsL4AutoChecksumEnabled "Private: the same as L4AutoChecksumGet."
%feature("docstring") Frame::IsL4AutoLengthEnabled "Private: the same as L4AutoLengthGet."
%feature("docstring") Frame::ResultClear "Resets the frame's counters on the server and clears its result objects."
%feature("docstring") Frame::ResultGet "The frame's counters; made and refreshed on first use, then the same object.\n\n:rtype: FrameResultSnapshot"
%feature("docstring") Frame::ResultHistoryGet "The frame's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: FrameResultHistory"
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

class Frame : public AbstractObject {
public:
    void BytesSet(const std::string& bytes);
    std::string BytesGet() const;
    FrameTagTx* FrameTagTimeGet();
    FrameTagTx* FrameTagSequenceGet();
    void L3AutoChecksumEnable(bool enable);
    bool L3AutoChecksumGet() const;
    void L3AutoLengthEnable(bool enable);
    bool L3AutoLengthGet() const;
    void L4AutoChecksumEnable(bool enable);
    bool L4AutoChecksumGet() const;
    void L4AutoLengthEnable(bool enable);
    bool L4AutoLengthGet() const;
    Stream& StreamGet();
    void SetL3AutoChecksum(bool enable);
    void SetL3AutoLength(bool enable);
    void SetL4AutoChecksum(bool enable);
    void SetL4AutoLength(bool enable);
    bool IsL3AutoChecksumEnabled() const;
    bool IsL3AutoLengthEnabled() const;
    bool IsL4AutoChecksumEnabled() const;
    bool IsL4AutoLengthEnabled() const;
    void ResultClear();
    FrameResultSnapshot* ResultGet();
    FrameResultHistory* ResultHistoryGet();
    FrameFieldModifierIncremental* ModifierFieldIncrementalAdd();
    std::vector<API::FrameFieldModifierIncremental*> ModifierFieldIncrementalGet();
    void ModifierFieldIncrementalDestroy(FrameFieldModifierIncremental& modifier);
    FrameFieldModifierRandom* ModifierFieldRandomAdd();
    std::vector<API::FrameFieldModifierRandom*> ModifierFieldRandomGet();
    void ModifierFieldRandomDestroy(FrameFieldModifierRandom& modifier);
    FrameSizeModifier* ModifierSizeGet();
    FrameSizeModifierGrowing* ModifierSizeGrowingSet();
    FrameSizeModifierRandom* ModifierSizeRandomSet();
    FrameSizeModifierGrowing* ModifierSizeGrowingGet();
    FrameSizeModifierRandom* ModifierSizeRandomGet();
    void ModifierSizeGrowingDestroy(FrameSizeModifierGrowing& modifier);
    void ModifierSizeRandomDestroy(FrameSizeModifierRandom& modifier);
};

}  // namespace API
