#pragma once
// The base of a stream's size modifiers. They hold no server object: a commit checks the values,
// keeps them, and writes them into every frame the stream has, through the frame's own size
// modifier of the same kind (made where the frame has none, replacing one of the other kind).
// Frames added afterwards get the values with ReCommitValues or with the next commit.

#include <array>
#include <climits>
#include <cstddef>
#include <string>

#include "core/PrivateExceptions.h"
#include "frame/Frame.h"
#include "stream/AbstractModifier.h"
#include "stream/Stream.h"

namespace API {

class SizeModifier : public AbstractModifier {
public:
    ~SizeModifier() override;

    // CheckFrameSize (frame/FrameSizeModifier.h) on the stream's port: FrameTooSmall below 60,
    // FrameSizeExceedsMDL above the port's largest frame, asked of the server each time.
    void checkSize(long long size) const;

protected:
    SizeModifier(Stream& stream, const std::string& name, ModifierType type);

    // The commit of `values`, whose first two are the minimum and maximum sizes: every value must
    // fit the frame modifiers' 32-bit setters (API::PrivateExceptions::OutOfRange, info the
    // value, for the others before anything is sent), both sizes must pass checkSize; then the
    // values are kept and written into each frame of the stream with `write`, in the frames'
    // order. A failed check changes nothing; a failure while writing leaves the values kept and
    // the frames before the failing one written.
    template <std::size_t N, class Write>
    void Commit(std::array<long long, N>& kept, const std::array<long long, N>& values, Write write);

private:
    static void checkFits(long long value);
};

template <std::size_t N, class Write>
void SizeModifier::Commit(std::array<long long, N>& kept, const std::array<long long, N>& values, Write write) {
    static_assert(N >= 2, "a size modifier has a minimum and a maximum");
    for (std::size_t i = 2; i < N; ++i) checkFits(values[i]);
    checkSize(values[0]);
    checkSize(values[1]);
    checkFits(values[0]);
    checkFits(values[1]);
    kept = values;
    for (Frame* frame : GetZephrodyneStream().FrameGet()) write(*frame);
}

}  // namespace API
