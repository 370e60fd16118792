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

class Frame : public AbstractObject {
public:
    void BytesSet(const std::string& bytes);
    std::string BytesGet() const;
    %zeph_frame_common
    FrameTagTx* FrameTagSequenceGet();
    %zeph_frame_auto_field(L3, Checksum, "layer-3 checksum")
    %zeph_frame_auto_field(L3, Length, "layer-3 length")
    %zeph_frame_auto_field(L4, Checksum, "layer-4 checksum")
    %zeph_frame_auto_field(L4, Length, "layer-4 length")
    Stream& StreamGet();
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
