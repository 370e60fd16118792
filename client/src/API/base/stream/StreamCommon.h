#pragma once
// What a traffic port's stream (Stream) and an endpoint agent's stream (StreamMobile) share,
// built once over a traits type that names the kind's classes:
//
// - the server's stream, made with the owner's id in the constructor and destroyed (one-way) in
//   Finalize or when the construction fails;
// - the frame count, the gap between frames and the initial wait, sent at once and kept once the
//   server accepted them (a new stream: 100 frames, 10 ms, no wait; the server is not asked);
// - the frames, in the order they were added, each creating itself on the server;
// - the snapshot and the history of the stream's counters, made on first use, and ResultClear;
// - the attributes "NumberOfFrames", "InterPacketGap" and "InitialTimeToWait".
//
// A kind adds its own settings and children in its thin class. Finalize releases the kind's
// children first (the thin class's Finalize), then the results and the frames (each frame
// sending its Destroy), then sends the stream's Destroy.

#include <memory>
#include <vector>

#include "core/AbstractObject.h"
#include "core/ChildObject.h"
#include "core/GroupSchedulableObject.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/Stream.h"
#include "stream/AbstractStream.h"

namespace API {

class Ambrovant;
class Frame;
class FrameMobile;
class Stream;
class StreamMobile;
class StreamResultHistory;
class StreamResultSnapshot;
class ZephrodynePort;

// A traffic port's stream.
struct PortStreamTraits {
    using Self = Stream;
    using Owner = ZephrodynePort;
    using FrameClass = Frame;
    static constexpr const char* Name = "Stream";
};

// An endpoint agent's stream.
struct AgentStreamTraits {
    using Self = StreamMobile;
    using Owner = Ambrovant;
    using FrameClass = FrameMobile;
    static constexpr const char* Name = "StreamMobile";
};

template <class Traits>
class StreamCommon : public AbstractStream,
                     public AbstractObject,
                     public GroupSchedulableObject,
                     public RemoteObject<typename Traits::Self, Quorvane::Communication::Stream::Destroy> {
    using Remote = RemoteObject<typename Traits::Self, Quorvane::Communication::Stream::Destroy>;

public:
    using FrameType = typename Traits::FrameClass;

    ~StreamCommon() override;

    void Finalize() override;

    long long NumberOfFramesGet() const override;
    void NumberOfFramesSet(long long count) override;
    long long InterFrameGapGet() const override;
    void InterFrameGapSet(long long gap) override;
    long long InitialTimeToWaitGet() const override;
    void InitialTimeToWaitSet(long long wait) override;

    // Resets the server's counters, then clears the snapshot and the history made so far (the
    // frames' results are not touched). Makes no result object.
    void ResultClear() override;
    StreamResultSnapshot* ResultGet() override;
    StreamResultHistory* ResultHistoryGet() override;

    // A new frame at the end of the list (its constructor creates it on the server).
    FrameType* FrameAdd();
    // The frames in the order they were added; sends nothing.
    std::vector<FrameType*> FrameGet() const;
    // Finalizes and deletes `frame` (which sends its Destroy); the others keep their order. A
    // frame the stream does not hold is ignored.
    void FrameDestroy(FrameType& frame);

protected:
    // Object name Traits::Name, below `owner`, on its connection: creates the server's stream with
    // the owner's id (an error of the command propagates; nothing is left behind).
    explicit StreamCommon(typename Traits::Owner& owner);

    void RegisterAttributes() override;

    // The snapshot's place, for a kind that replaces it on refresh.
    ChildObject<StreamResultSnapshot>& SnapshotSlot();

private:
    class Common;
    typename Traits::Self& self();

    PrivateState<typename Traits::Self, Common> common_;
};

extern template class StreamCommon<PortStreamTraits>;
extern template class StreamCommon<AgentStreamTraits>;

}  // namespace API
