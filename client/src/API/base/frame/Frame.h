#pragma once
// One frame of a transmit stream: the bytes the port sends (an Ethernet frame without its frame
// check sequence), four switches that make the server fill in the layer-3 and layer-4 checksum
// and length fields before each transmission, at most one field modifier and one size modifier,
// its time and sequence tags, and its counters. Made by the stream (Stream::FrameAdd), which
// owns it; the frame owns its tags and results, each made on first request and then kept, and
// its modifiers, kept until they are destroyed (or, for the size modifier, replaced).
//
// The content and the switches are answered from what the client keeps: the content as last
// given (60 zero bytes until then; they are not sent), the switches as the server reported them
// when the frame was made (off for a query the server does not list) or as last accepted.

#include <memory>
#include <string>
#include <vector>

#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "frame/FrameCommon.h"

namespace API {

class FrameFieldModifier;
class FrameFieldModifierIncremental;
class FrameFieldModifierRandom;
class FrameResultHistory;
class FrameResultSnapshot;
class FrameSizeModifier;
class FrameSizeModifierGrowing;
class FrameSizeModifierRandom;
class FrameTagTx;
class Stream;

// The bytes, the time tag and the results are FrameCommon's.
class Frame : public FrameCommon<PortFrameTraits>, public proxy::Proxiable<Frame> {
public:
    // Object name "Frame", below `stream`, on the stream's connection: creates the server's
    // frame with the stream's id, then reads the switches that the server lists. When reading
    // fails, the frame is destroyed on the server (one-way) and the error passes on.
    explicit Frame(Stream& stream);
    ~Frame() override;

    // "Contents" (FrameCommon) and the four switches ("EnableL3AutoChecksum", ...).
    void RegisterAttributes() override;

    // Takes hexadecimal text: blanks and tabs are ignored and every "0x" dropped, then an even
    // number of hexadecimal digits of either case must remain ("0x01 0x02", "0102" and "01 02"
    // are the same two bytes; "" is no byte). An odd count raises
    // API::PrivateExceptions::InvalidArgumentException, any other character OutOfRange, before
    // anything is kept or sent. The bytes are kept before they are sent, so a content the server
    // refuses is still the one BytesGet returns.
    void BytesSet(const std::string& text) { BytesFromText(text); }
    // Two lower-case digits per byte, without separators.
    std::string BytesGet() const { return BytesText(); }

    Stream& StreamGet();
    const Stream& StreamGet() const;

    // Each setter sends the switch and keeps it once the server accepted it.
    void L3AutoChecksumEnable(bool enable);
    bool L3AutoChecksumGet() const;
    void L3AutoLengthEnable(bool enable);
    bool L3AutoLengthGet() const;
    void L4AutoChecksumEnable(bool enable);
    bool L4AutoChecksumGet() const;
    void L4AutoLengthEnable(bool enable);
    bool L4AutoLengthGet() const;
    // Other names of the same operations.
    void SetL3AutoChecksum(bool enable) { L3AutoChecksumEnable(enable); }
    void SetL3AutoLength(bool enable) { L3AutoLengthEnable(enable); }
    void SetL4AutoChecksum(bool enable) { L4AutoChecksumEnable(enable); }
    void SetL4AutoLength(bool enable) { L4AutoLengthEnable(enable); }
    bool IsL3AutoChecksumEnabled() const { return L3AutoChecksumGet(); }
    bool IsL3AutoLengthEnabled() const { return L3AutoLengthGet(); }
    bool IsL4AutoChecksumEnabled() const { return L4AutoChecksumGet(); }
    bool IsL4AutoLengthEnabled() const { return L4AutoLengthGet(); }

    // The sequence tag; made on first request (which switches the tag off on the server), then
    // the same object. The time tag is FrameCommon's.
    FrameTagTx* FrameTagSequenceGet();

    // The field modifier: one at a time. An Add while the frame holds one (of either kind) raises
    // the protocol's Quorvane::Communication::UnsupportedConfig "Multiple Frame Field Modifiers"
    // (no API exception) and sends nothing; otherwise it makes the modifier on the server (see
    // FrameFieldModifier.h).
    FrameFieldModifierIncremental* ModifierFieldIncrementalAdd();
    FrameFieldModifierRandom* ModifierFieldRandomAdd();
    // The held modifier when it is of the kind asked for, else nothing; sends nothing.
    std::vector<FrameFieldModifierIncremental*> ModifierFieldIncrementalGet();
    std::vector<FrameFieldModifierRandom*> ModifierFieldRandomGet();
    // Release the modifier the frame holds, whatever its kind, which removes it from the server;
    // the modifier given is not looked at. Without one they do nothing.
    void ModifierFieldIncrementalDestroy(FrameFieldModifierIncremental& modifier);
    void ModifierFieldRandomDestroy(FrameFieldModifierRandom& modifier);
    // The held field modifier, or null.
    template <class Modifier> Modifier* ModifierFieldGet();

    // The size modifier: a Set makes a new one with its defaults (see FrameSizeModifier.h) and
    // then replaces the one held, whatever its kind; when making it fails, the old one stays.
    FrameSizeModifierGrowing* ModifierSizeGrowingSet();
    FrameSizeModifierRandom* ModifierSizeRandomSet();
    // The held size modifier, or null; the kinds' getters give null for the other kind.
    FrameSizeModifier* ModifierSizeGet();
    FrameSizeModifierGrowing* ModifierSizeGrowingGet();
    FrameSizeModifierRandom* ModifierSizeRandomGet();
    // Release the size modifier the frame holds, whatever its kind; the modifier given is not
    // looked at. Nothing is sent (the server keeps the last setting).
    void ModifierSizeGrowingDestroy(FrameSizeModifierGrowing& modifier);
    void ModifierSizeRandomDestroy(FrameSizeModifierRandom& modifier);

    // Resets the server's counters of the frame, then clears the history, the snapshot and the
    // size modifier's result made so far. Makes no result object.
    void ResultClear();

private:
    class Impl;
    FrameFieldModifier* fieldModifier() const;
    template <class Modifier> Modifier* addFieldModifier();
    template <class Modifier> Modifier* setSizeModifier();

    PrivateState<Frame, Impl> impl_;
};

template <class Modifier> Modifier* Frame::ModifierFieldGet() { return dynamic_cast<Modifier*>(fieldModifier()); }

}  // namespace API
