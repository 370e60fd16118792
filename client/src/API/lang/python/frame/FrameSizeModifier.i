// The size modifiers of a frame: one at a time, made or replaced by the frame
// (Frame_ModifierSizeGrowingSet, Frame_ModifierSizeRandomSet), which owns it. Sizes are bytes,
// checked against 60 and the port's largest frame before anything is sent.

%{
#include "frame/FrameSizeModifier.h"
#include "frame/FrameSizeModifierGrowing.h"
#include "frame/FrameSizeModifierRandom.h"
#include "frame/FrameSizeModifierResultSnapshot.h"
#include "stream/Stream.h"
%}

namespace API {

class Frame;
class FrameSizeModifierResultSnapshot;
class Stream;

class FrameSizeModifier : public AbstractObject {
public:
    static const int DEFAULT_MIN_SIZE = 60;
    static const int DEFAULT_MAX_SIZE = 1514;
    FrameSizeModifierResultSnapshot* ResultGet();
    Frame& FrameGet() const;
};

class FrameSizeModifierGrowing : public FrameSizeModifier {
public:
    static const int DEFAULT_ITERATION = 1;
    static const int DEFAULT_STEP_SIZE = 1;
    %zeph_growing_sizes(int32_t, "; the server decides what is valid", "")
};

class FrameSizeModifierRandom : public FrameSizeModifier {
public:
    %zeph_random_sizes(int32_t, "")
    Stream& StreamGet() const;
};

}  // namespace API
