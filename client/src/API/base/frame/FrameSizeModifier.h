#pragma once
// A size modifier of a frame: makes the server vary the frame's length while the stream sends
// it, growing it in steps (FrameSizeModifierGrowing) or drawing it (FrameSizeModifierRandom).
// A frame holds at most one (Frame::ModifierSizeGrowingSet, ...), which owns it.
//
// The modifier has no server object of its own: it sends its whole setting with the frame's id
// at every change, after checking both sizes (CheckFrameSize), and keeps what the server
// accepted. Nothing removes it from the server: dropping or replacing it is local. It owns the
// result object with the counters of its traffic (ResultGet), which the frame's ResultClear
// clears.
//
// FrameSizeModifierOf<Traits> is the whole of a modifier kind but for its named getters and setters
// beyond the two sizes; Traits, derived from SizeModifierTraits, names its frame Command, its
// object Name, the Frame functions that Get a frame's modifier of the kind and Make one, and the
// Extra values it has beyond the two sizes (none by default). Its Values are one row per value
// (attribute name, the value a new modifier commits): "Minimum" and "Maximum" first
// (DEFAULT_MIN_SIZE, DEFAULT_MAX_SIZE), then the extra ones. A stream's size modifier of the kind
// (stream/SizeModifier.h) has the same values.

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>

#include "core/AbstractObject.h"
#include "core/ChildObject.h"
#include "frame/Frame.h"

namespace API {

class FrameSizeModifierResultSnapshot;
class ZephrodynePort;

// The size check of frame and stream size modifiers: a size below 60 bytes raises
// API::PrivateExceptions::FrameTooSmall, one above the port's largest frame size (asked of the
// server at each call) FrameSizeExceedsMDL, each with the size as info. Sizes compare signed.
void CheckFrameSize(const ZephrodynePort& port, long long size);

class FrameSizeModifier : public AbstractObject {
public:
    // The sizes a new modifier starts with, in bytes.
    static constexpr int DEFAULT_MIN_SIZE = 60;
    static constexpr int DEFAULT_MAX_SIZE = 1514;

    ~FrameSizeModifier() override;

    void Finalize() override;

    Frame& FrameGet() const;

    // Made on first request (which fetches the counters once), then the same object.
    FrameSizeModifierResultSnapshot* ResultGet();
    // Clears the result object locally when there is one; sends nothing and makes nothing.
    void ResultClear();

    // CheckFrameSize on the port of the frame's stream.
    void checkSize(long long size) const;

protected:
    // Object name `name`, below `frame`; sends nothing.
    FrameSizeModifier(Frame& frame, const std::string& name);

    // Checks the first two values (the minimum and maximum sizes), sends Command with the frame's
    // id and all the values, and keeps them in `kept` once the server accepted. A failed check
    // sends nothing; any failure leaves `kept` as it was.
    template <class Command, std::size_t N> void Commit(std::array<long long, N>& kept, const std::array<long long, N>& values);

private:
    Frame& frame_;
    ChildObject<FrameSizeModifierResultSnapshot> result_;
};

// One value of a size modifier kind (see above).
struct SizeModifierValue {
    const char* attribute;
    long long initial;
};

// What a size modifier kind states about itself, with the defaults; the kind's traits derive
// from it and state what is their own (above).
struct SizeModifierTraits {
    // The values beyond the two sizes, in row order.
    static constexpr std::array<SizeModifierValue, 0> Extra{};
};

namespace Detail {

// The rows of the two sizes, then `extra`.
template <std::size_t N>
constexpr std::array<SizeModifierValue, N + 2> WithSizeValues(const std::array<SizeModifierValue, N>& extra) {
    std::array<SizeModifierValue, N + 2> rows{{{"Minimum", FrameSizeModifier::DEFAULT_MIN_SIZE},
                                                {"Maximum", FrameSizeModifier::DEFAULT_MAX_SIZE}}};
    for (std::size_t i = 0; i < N; ++i) rows[i + 2] = extra[i];
    return rows;
}

}  // namespace Detail

template <class Traits> class FrameSizeModifierOf : public FrameSizeModifier {
    static_assert(std::is_base_of_v<SizeModifierTraits, Traits>,
                  "a size modifier kind's traits derive from SizeModifierTraits");

public:
    using Table = Traits;
    static constexpr auto Values = Detail::WithSizeValues(Traits::Extra);
    static constexpr std::size_t Count = std::tuple_size_v<decltype(Values)>;

    // Registers one attribute per value, in the rows' order, after the base's.
    void RegisterAttributes() override {
        FrameSizeModifier::RegisterAttributes();
        for (std::size_t i = 0; i < Count; ++i)
            RegisterAttributeImpl(Values[i].attribute, [this, i] { return std::to_string(ValueGet(i)); });
    }

    // Each setter commits the new value with the others kept: both sizes are checked, then the
    // kind's Command is sent.
    int MinimumGet() const { return ValueGet(0); }
    void MinimumSet(int minimum) { ValueSet(0, minimum); }
    int MaximumGet() const { return ValueGet(1); }
    void MaximumSet(int maximum) { ValueSet(1, maximum); }

    // The value of row `index`, and its setter (as above).
    int ValueGet(std::size_t index) const { return static_cast<int>(values_[index]); }
    void ValueSet(std::size_t index, int value) {
        std::array<long long, Count> values = values_;
        values[index] = value;
        Commit<typename Traits::Command>(values_, values);
    }

protected:
    // Object name Traits::Name, below `frame`; made by the frame only. Commits the rows' initial
    // values (so a port whose largest frame is below the initial maximum refuses it with
    // FrameSizeExceedsMDL).
    explicit FrameSizeModifierOf(Frame& frame) : FrameSizeModifier(frame, Traits::Name) {
        std::array<long long, Count> initial{};
        for (std::size_t i = 0; i < Count; ++i) initial[i] = Values[i].initial;
        Commit<typename Traits::Command>(values_, initial);
    }

private:
    std::array<long long, Count> values_{};
};

template <class Command, std::size_t N>
void FrameSizeModifier::Commit(std::array<long long, N>& kept, const std::array<long long, N>& values) {
    static_assert(N >= 2, "a size modifier has a minimum and a maximum");
    checkSize(values[0]);
    checkSize(values[1]);
    std::apply([this](auto... value) { frame_.send<Command>(value...); }, values);
    kept = values;
}

}  // namespace API
