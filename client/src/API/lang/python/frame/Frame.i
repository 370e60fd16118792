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
