// The field modifiers of a frame: one at a time, made and destroyed by the frame
// (Frame_ModifierFieldIncrementalAdd, ...), which owns it. The base's functions work on either kind.

%{
#include "frame/FrameFieldModifier.h"
#include "frame/FrameFieldModifierIncremental.h"
#include "frame/FrameFieldModifierRandom.h"
%}

// The settings' conversion errors name the fixed-width types of the C++ declarations.
%define %zeph_std_int32(NAME)
%typemap(in, noblock=1, fragment=SWIG_AsVal_frag(int)) int NAME (int val, int ecode = 0) {
    ecode = SWIG_AsVal(int)($input, &val);
    if (!SWIG_IsOK(ecode)) {
        %argument_fail(ecode, "std::int32_t", $symname, $argnum);
    }
    $1 = val;
}
%enddef
%zeph_std_int32(offset)
%zeph_std_int32(length)
%zeph_std_int64(value)
%zeph_std_int64(step)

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
    virtual int OffsetGet() const = 0;
    virtual void OffsetSet(int offset) = 0;
    virtual int LengthGet() const = 0;
    virtual void LengthSet(int length) = 0;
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
    int OffsetGet() const;
    void OffsetSet(int offset);
    int LengthGet() const;
    void LengthSet(int length);
    long long InitialValueGet() const;
    void InitialValueSet(long long value);
    long long MinimumGet() const;
    void MinimumSet(long long value);
    long long MaximumGet() const;
    void MaximumSet(long long value);
    long long StepGet() const;
    void StepSet(long long step);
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
    int OffsetGet() const;
    void OffsetSet(int offset);
    int LengthGet() const;
    void LengthSet(int length);
    long long MinimumGet() const;
    void MinimumSet(long long value);
    long long MaximumGet() const;
    void MaximumSet(long long value);
};

}  // namespace API

%clear int offset;
%clear int length;
%clear long long value;
%clear long long step;
