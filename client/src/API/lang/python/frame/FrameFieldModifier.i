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

class FrameFieldModifier : public AbstractObject {
public:
    Frame& FrameGet() const;
    virtual int OffsetGet() const = 0;
    virtual void OffsetSet(int offset) = 0;
    virtual int LengthGet() const = 0;
    virtual void LengthSet(int length) = 0;
};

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
