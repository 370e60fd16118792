/*
 * Implements the settings, results and frames shared by the stream kinds, with the traits naming
 * the owner, the frame type and the concrete stream. The constructor creates the stream on the
 * server, and Common holds the kept settings and the children. Setters send first and keep the
 * value afterwards, getters read Common, and Finalize releases the children before the server's
 * stream.
 */
#include "stream/StreamCommon.h"

#include "coordination/Ambrovant.h"
#include "core/CachedSetting.h"
#include "core/ChildObjects.h"
#include "core/Duration.h"
#include "frame/Frame.h"
#include "frame/FrameMobile.h"
#include "port/ZephrodynePort.h"
#include "stream/Stream.h"
#include "stream/StreamMobile.h"
#include "stream/StreamResultHistory.h"
#include "stream/StreamResultSnapshot.h"

namespace API {

namespace Commands = Quorvane::Communication::Stream;

template <class Traits> class StreamCommon<Traits>::Common {
public:
    // Releases the children in the stream's tear-down order.
    ~Common() {
        // Results go before frames, and these calls hold that order even if the fields are
        // rearranged.
        history.reset();
        snapshot.reset();
        frames.clear();
    }

    CachedSetting<long long, GetterRule::Cache> numberOfFrames{100};
    CachedSetting<long long, GetterRule::Cache> interFrameGap{10000000};
    CachedSetting<long long, GetterRule::Cache> initialTimeToWait{0};
    ChildObjects<FrameType> frames;
    ChildObject<StreamResultSnapshot> snapshot;
    ChildObject<StreamResultHistory> history;
};

template <class Traits>
StreamCommon<Traits>::StreamCommon(typename Traits::Owner& owner)
    : AbstractObject(owner, Traits::Name),
      Remote(owner.getClient(), Remote::template created<Commands::Create>(owner)),
      common_(std::make_unique<Common>()) {}

template <class Traits> StreamCommon<Traits>::~StreamCommon() = default;

template <class Traits> void StreamCommon<Traits>::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("NumberOfFrames", &StreamCommon::NumberOfFramesGet);
    // The attribute is called "InterPacketGap" although the methods say frame gap; the kept
    // nanoseconds are shown as a duration.
    RegisterAttributeImpl("InterPacketGap",
                          [this] { return ToStringImpl(Duration(InterFrameGapGet()), Identity<Duration>()); });
    RegisterAttributeImpl("InitialTimeToWait",
                          [this] { return ToStringImpl(Duration(InitialTimeToWaitGet()), Identity<Duration>()); });
}

template <class Traits> void StreamCommon<Traits>::Finalize() {
    // The frames send their own Destroy while the server still has the stream, hence before
    // releaseRemote. Settings, results and frames are reached through common_, so those methods
    // work only before this point.
    common_.reset();
    this->releaseRemote();
    AbstractObject::Finalize();
}

template <class Traits> long long StreamCommon<Traits>::NumberOfFramesGet() const { return common_->numberOfFrames.get(); }

template <class Traits> void StreamCommon<Traits>::NumberOfFramesSet(long long count) {
    // When the server refuses 500 on a new stream, the send throws and NumberOfFramesGet still
    // answers 100.
    common_->numberOfFrames.set(count, [&] { this->template send<Commands::SetNumberOfFrames>(count); });
}

template <class Traits> long long StreamCommon<Traits>::InterFrameGapGet() const { return common_->interFrameGap.get(); }

template <class Traits> void StreamCommon<Traits>::InterFrameGapSet(long long gap) {
    common_->interFrameGap.set(gap, [&] { this->template send<Commands::SetInterFrameGap>(gap); });
}

template <class Traits> long long StreamCommon<Traits>::InitialTimeToWaitGet() const {
    return common_->initialTimeToWait.get();
}

template <class Traits> void StreamCommon<Traits>::InitialTimeToWaitSet(long long wait) {
    common_->initialTimeToWait.set(wait, [&] { this->template send<Commands::SetInitialTimeToWait>(wait); });
}

template <class Traits> void StreamCommon<Traits>::ResultClear() {
    Common& c = *common_;
    // The server comes first: when this request throws, the result objects keep their contents.
    // Results not asked for yet are skipped, not made.
    this->template send<Commands::ClearCounters>();
    if (c.snapshot) c.snapshot->Clear();
    if (c.history) c.history->Clear();
}

template <class Traits> StreamResultSnapshot* StreamCommon<Traits>::ResultGet() {
    Common& c = *common_;
    return KeptOrMade(c.snapshot, [&] { return new StreamResultSnapshot(self()); });
}

template <class Traits> StreamResultHistory* StreamCommon<Traits>::ResultHistoryGet() {
    Common& c = *common_;
    return KeptOrMade(c.history, [&] { return new StreamResultHistory(self()); });
}

// Hands out the slot itself, not the snapshot, so a caller can also see whether it is filled; the
// reference ends with Finalize.
template <class Traits> ChildObject<StreamResultSnapshot>& StreamCommon<Traits>::SnapshotSlot() { return common_->snapshot; }

template <class Traits> typename StreamCommon<Traits>::FrameType* StreamCommon<Traits>::FrameAdd() {
    // The frame is constructed before Add runs, so a failing constructor leaves the list as it
    // was.
    return common_->frames.Add(new FrameType(self()));
}

// The vector is the caller's own, but the frames stay owned by the stream: a pointer in it must
// not be used after FrameDestroy for that frame.
template <class Traits> std::vector<typename StreamCommon<Traits>::FrameType*> StreamCommon<Traits>::FrameGet() const {
    return common_->frames.Get();
}

template <class Traits> void StreamCommon<Traits>::FrameDestroy(FrameType& frame) { common_->frames.Remove(frame); }

// An unchecked downcast, valid only while Traits::Self derives from StreamCommon of the same
// Traits.
template <class Traits> typename Traits::Self& StreamCommon<Traits>::self() { return static_cast<typename Traits::Self&>(*this); }

// The member definitions are visible in this source file only, so another traits type needs its
// own instantiation here to link.
template class StreamCommon<PortStreamTraits>;
template class StreamCommon<AgentStreamTraits>;

}  // namespace API
