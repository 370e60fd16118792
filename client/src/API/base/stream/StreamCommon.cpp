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

template <class Kind> class StreamCommon<Kind>::Common {
public:
    // Releases the children in the stream's tear-down order.
    ~Common() {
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

template <class Kind>
StreamCommon<Kind>::StreamCommon(typename Kind::Owner& owner)
    : AbstractObject(owner, Kind::Name),
      Remote(owner.getClient(), Remote::template created<Commands::Create>(owner)),
      common_(std::make_unique<Common>()) {}

template <class Kind> StreamCommon<Kind>::~StreamCommon() = default;

template <class Kind> void StreamCommon<Kind>::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("NumberOfFrames", &StreamCommon::NumberOfFramesGet);
    RegisterAttributeImpl("InterPacketGap",
                          [this] { return ToStringImpl(Duration(InterFrameGapGet()), Identity<Duration>()); });
    RegisterAttributeImpl("InitialTimeToWait",
                          [this] { return ToStringImpl(Duration(InitialTimeToWaitGet()), Identity<Duration>()); });
}

template <class Kind> void StreamCommon<Kind>::Finalize() {
    common_.reset();
    this->releaseRemote();
    AbstractObject::Finalize();
}

template <class Kind> long long StreamCommon<Kind>::NumberOfFramesGet() const { return common_->numberOfFrames.get(); }

template <class Kind> void StreamCommon<Kind>::NumberOfFramesSet(long long count) {
    common_->numberOfFrames.set(count, [&] { this->template send<Commands::SetNumberOfFrames>(count); });
}

template <class Kind> long long StreamCommon<Kind>::InterFrameGapGet() const { return common_->interFrameGap.get(); }

template <class Kind> void StreamCommon<Kind>::InterFrameGapSet(long long gap) {
    common_->interFrameGap.set(gap, [&] { this->template send<Commands::SetInterFrameGap>(gap); });
}

template <class Kind> long long StreamCommon<Kind>::InitialTimeToWaitGet() const {
    return common_->initialTimeToWait.get();
}

template <class Kind> void StreamCommon<Kind>::InitialTimeToWaitSet(long long wait) {
    common_->initialTimeToWait.set(wait, [&] { this->template send<Commands::SetInitialTimeToWait>(wait); });
}

template <class Kind> void StreamCommon<Kind>::ResultClear() {
    Common& c = *common_;
    this->template send<Commands::ClearCounters>();
    if (c.snapshot) c.snapshot->Clear();
    if (c.history) c.history->Clear();
}

template <class Kind> StreamResultSnapshot* StreamCommon<Kind>::ResultGet() {
    Common& c = *common_;
    return KeptOrMade(c.snapshot, [&] { return new StreamResultSnapshot(self()); });
}

template <class Kind> StreamResultHistory* StreamCommon<Kind>::ResultHistoryGet() {
    Common& c = *common_;
    return KeptOrMade(c.history, [&] { return new StreamResultHistory(self()); });
}

template <class Kind> ChildObject<StreamResultSnapshot>& StreamCommon<Kind>::SnapshotSlot() { return common_->snapshot; }

template <class Kind> typename StreamCommon<Kind>::FrameType* StreamCommon<Kind>::FrameAdd() {
    return common_->frames.Add(new FrameType(self()));
}

template <class Kind> std::vector<typename StreamCommon<Kind>::FrameType*> StreamCommon<Kind>::FrameGet() const {
    return common_->frames.Get();
}

template <class Kind> void StreamCommon<Kind>::FrameDestroy(FrameType& frame) { common_->frames.Remove(frame); }

template <class Kind> typename Kind::Self& StreamCommon<Kind>::self() { return static_cast<typename Kind::Self&>(*this); }

template class StreamCommon<PortStreamKind>;
template class StreamCommon<AgentStreamKind>;

}  // namespace API
