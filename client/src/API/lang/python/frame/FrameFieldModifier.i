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

// The field of a modifier: where it is in the frame and how long. VIRTUAL and PURE declare the
// base class's members pure virtual ("virtual", "= 0"); the two kinds leave both empty.
%define %zeph_field_position(VIRTUAL, PURE)
%feature("docstring") OffsetGet "The position of the field's first byte, counted from the start of the frame.\n\n:rtype: int"
%feature("docstring") OffsetSet "Sets the position of the field's first byte.\n\n:param offset: bytes from the start of the frame\n:type offset: int"
%feature("docstring") LengthGet "The size of the field in bytes.\n\n:rtype: int"
%feature("docstring") LengthSet "Sets the size of the field.\n\n:param length: bytes\n:type length: int"
    VIRTUAL int OffsetGet() const PURE;
    VIRTUAL void OffsetSet(int offset) PURE;
    VIRTUAL int LengthGet() const PURE;
    VIRTUAL void LengthSet(int length) PURE;
%enddef

// The range of the field's values; a setter reads back the values that READ_BACK names, which
// the server may have adjusted.
%define %zeph_field_range(READ_BACK)
%feature("docstring") MinimumGet "The lowest value of the field, as the server reported it.\n\n:rtype: int"
%feature("docstring") MinimumSet "Sets the lowest value; " READ_BACK " are then read back from the server.\n\n:param value: the value\n:type value: int"
%feature("docstring") MaximumGet "The highest value of the field, as the server reported it.\n\n:rtype: int"
%feature("docstring") MaximumSet "Sets the highest value; " READ_BACK " are then read back from the server.\n\n:param value: the value\n:type value: int"
    long long MinimumGet() const;
    void MinimumSet(long long value);
    long long MaximumGet() const;
    void MaximumSet(long long value);
%enddef

namespace API {

class Frame;

class FrameFieldModifier : public AbstractObject {
public:
    Frame& FrameGet() const;
    %zeph_field_position(virtual, = 0)
};

class FrameFieldModifierIncremental : public FrameFieldModifier {
public:
    %zeph_field_position(, )
    long long InitialValueGet() const;
    void InitialValueSet(long long value);
    %zeph_field_range("the initial value, minimum and maximum")
    long long StepGet() const;
    void StepSet(long long step);
};

class FrameFieldModifierRandom : public FrameFieldModifier {
public:
    %zeph_field_position(, )
    %zeph_field_range("the minimum and maximum")
};

}  // namespace API

%clear int offset;
%clear int length;
%clear long long value;
%clear long long step;
