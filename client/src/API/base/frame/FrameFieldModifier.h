#pragma once
// A field modifier of a frame: a server object that makes one field of the frame's bytes change
// its value while the stream sends the frame. An incremental modifier steps the value from an
// initial value between a minimum and a maximum; a random one draws it between the two. A frame
// holds at most one (Frame::ModifierFieldIncrementalAdd, ...), which owns it.
//
// The modifier has a remote id of its own, on the frame's connection. Its settings are read from
// the server when it is made (the client holds no defaults of its own) and answered from what
// was kept: offset, length and step as last accepted; initial value, minimum and maximum as the
// server reported them after each change of one of them, since the server may adjust the others.
// Nothing is checked on the client: the server decides what is valid.

#include <memory>
#include <string>

#include "core/AbstractObject.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/FrameModifier.h"

namespace API {

class Frame;

class FrameFieldModifier
    : public AbstractObject,
      public RemoteObject<FrameFieldModifier, Quorvane::Communication::FrameModifier::DestroyFieldModifier> {
public:
    ~FrameFieldModifier() override;

    // Registers the attributes of the kind's settings ("Offset", "Length", "Initial value",
    // "Minimum value", "Maximum value", "Step").
    void RegisterAttributes() override;
    // Removes the modifier from the server (one-way, errors swallowed).
    void Finalize() override;

    // The frame whose Add made the modifier.
    Frame& FrameGet() const;

    // The field: its first byte, counted from the start of the frame, and its size in bytes.
    virtual int OffsetGet() const = 0;
    virtual void OffsetSet(int offset) = 0;
    virtual int LengthGet() const = 0;
    virtual void LengthSet(int length) = 0;

protected:
    enum class Kind { Incremental, Random };
    enum class Setting { Offset, Length, InitialValue, Minimum, Maximum, Step };

    // Object name `name`, below `frame`: creates the server's modifier of `kind` for the frame
    // and reads its settings back. A server that does not list the kind's Add command gives
    // API::UnsupportedFeature "Frame Field Modifiers" before anything is sent; when a read-back
    // fails, the new modifier is removed from the server again (one-way) and the error passes.
    FrameFieldModifier(Frame& frame, const std::string& name, Kind kind);

    // The value kept; sends nothing.
    long long SettingGet(Setting setting) const;
    // Sends the value. Once the server accepted it: offset, length and step keep the value; a
    // change of initial value, minimum or maximum reads back those of the kind, in that order,
    // keeping each answer as it comes (a failing read keeps it and the later ones as they were).
    void SettingSet(Setting setting, long long value);

private:
    class Values;

    Frame& frame_;
    Kind kind_;
    PrivateState<FrameFieldModifier, Values> values_;
};

}  // namespace API
