// The field modifiers of a frame: one at a time, made and destroyed by the frame
// (Frame_ModifierFieldIncrementalAdd, ...), which owns it. The base's functions work on either kind.

%{
#include "frame/FrameFieldModifier.h"
#include "frame/FrameFieldModifierIncremental.h"
#include "frame/FrameFieldModifierRandom.h"
%}

namespace API {

class Frame;

%feature("docstring") FrameFieldModifier "A modifier that varies one field of a frame's bytes while the stream sends the frame."
%feature("docstring") FrameFieldModifier::FrameGet "The frame of the modifier.\n\n:rtype: Frame"
%feature("docstring") FrameFieldModifier::OffsetGet "The position of the field's first byte, counted from the start of the frame.\n\n:rtype: int"
%feature("docstring") FrameFieldModifier::OffsetSet "Sets the position of the field's first byte.\n\n:param offset: bytes from the start of the frame\n:type offset: int"
%feature("docstring") FrameFieldModifier::LengthGet "The size of the field in bytes.\n\n:rtype: int"
%feature("docstring") FrameFieldModifier::LengthSet "Sets the size of the field.\n\n:param length: bytes\n:type length: int"

class FrameFieldModifier : public AbstractObject {
public:
    Frame& FrameGet() const;
    virtual int32_t OffsetGet() const = 0;
    virtual void OffsetSet(int32_t offset) = 0;
    virtual int32_t LengthGet() const = 0;
    virtual void LengthSet(int32_t length) = 0;
};

%feature("docstring") FrameFieldModifierIncremental "A field modifier that steps the field's value from an initial value between a minimum and a maximum."
%feature("docstring") FrameFieldModifierIncremental::OffsetGet "The position of the field's first byte, counted from the start of the frame.\n\n:rtype: int"
%feature("docstring") FrameFieldModifierIncremental::OffsetSet "Sets the position of the field's first byte.\n\n:param offset: bytes from the start of the frame\n:type offset: int"
%feature("docstring") FrameFieldModifierIncremental::LengthGet "The size of the field in bytes.\n\n:rtype: int"
%feature("docstring") FrameFieldModifierIncremental::LengthSet "Sets the size of the field.\n\n:param length: bytes\n:type length: int"
%feature("docstring") FrameFieldModifierIncremental::InitialValueGet "The value the field starts from, as the server reported it.\n\n:rtype: int"
%feature("docstring") FrameFieldModifierIncremental::InitialValueSet "Sets the value the field starts from; the initial value, minimum and maximum are then read back from the server.\n\n:param value: the value\n:type value: int"
%feature("docstring") FrameFieldModifierIncremental::MinimumGet "The lowest value of the field, as the server reported it.\n\n:rtype: int"
%feature("docstring") FrameFieldModifierIncremental::MinimumSet "Sets the lowest value; the initial value, minimum and maximum are then read back from the server.\n\n:param value: the value\n:type value: int"
%feature("docstring") FrameFieldModifierIncremental::MaximumGet "The highest value of the field, as the server reported it.\n\n:rtype: int"
%feature("docstring") FrameFieldModifierIncremental::MaximumSet "Sets the highest value; the initial value, minimum and maximum are then read back from the server.\n\n:param value: the value\n:type value: int"
%feature("docstring") FrameFieldModifierIncremental::StepGet "The amount added to the value at each change.\n\n:rtype: int"
%feature("docstring") FrameFieldModifierIncremental::StepSet "Sets the amount added to the value at each change; it may be negative.\n\n:param step: the amount\n:type step: int"

class FrameFieldModifierIncremental : public FrameFieldModifier {
public:
    int32_t OffsetGet() const;
    void OffsetSet(int32_t offset);
    int32_t LengthGet() const;
    void LengthSet(int32_t length);
    int64_t InitialValueGet() const;
    void InitialValueSet(int64_t value);
    int64_t MinimumGet() const;
    void MinimumSet(int64_t value);
    int64_t MaximumGet() const;
    void MaximumSet(int64_t value);
    int64_t StepGet() const;
    void StepSet(int64_t step);
};

%feature("docstring") FrameFieldModifierRandom "A field modifier that draws the field's value between a minimum and a maximum."
%feature("docstring") FrameFieldModifierRandom::OffsetGet "The position of the field's first byte, counted from the start of the frame.\n\n:rtype: int"
%feature("docstring") FrameFieldModifierRandom::OffsetSet "Sets the position of the field's first byte.\n\n:param offset: bytes from the start of the frame\n:type offset: int"
%feature("docstring") FrameFieldModifierRandom::LengthGet "The size of the field in bytes.\n\n:rtype: int"
%feature("docstring") FrameFieldModifierRandom::LengthSet "Sets the size of the field.\n\n:param length: bytes\n:type length: int"
%feature("docstring") FrameFieldModifierRandom::MinimumGet "The lowest value of the field, as the server reported it.\n\n:rtype: int"
%feature("docstring") FrameFieldModifierRandom::MinimumSet "Sets the lowest value; the minimum and maximum are then read back from the server.\n\n:param value: the value\n:type value: int"
%feature("docstring") FrameFieldModifierRandom::MaximumGet "The highest value of the field, as the server reported it.\n\n:rtype: int"
%feature("docstring") FrameFieldModifierRandom::MaximumSet "Sets the highest value; the minimum and maximum are then read back from the server.\n\n:param value: the value\n:type value: int"

class FrameFieldModifierRandom : public FrameFieldModifier {
public:
    int32_t OffsetGet() const;
    void OffsetSet(int32_t offset);
    int32_t LengthGet() const;
    void LengthSet(int32_t length);
    int64_t MinimumGet() const;
    void MinimumSet(int64_t value);
    int64_t MaximumGet() const;
    void MaximumSet(int64_t value);
};

}  // namespace API
