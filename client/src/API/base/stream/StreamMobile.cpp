#include "stream/StreamMobile.h"

#include <stdexcept>

#include "coordination/Ambrovant.h"
#include "core/CachedSetting.h"
#include "core/ChildObject.h"
#include "core/ChildObjects.h"
#include "core/Duration.h"
#include "frame/FrameMobile.h"
#include "Quorvane/Communication/Commands/Stream.h"
#include "stream/StreamResultHistory.h"
#include "stream/StreamResultSnapshot.h"

namespace API {

namespace Commands = Quorvane::Communication::Stream;

class StreamMobile::Impl {
public:
    // Releases the children in the stream's tear-down order.
    ~Impl() {
        history.reset();
        snapshot.reset();
        frames.clear();
    }

    long long numberOfFrames = 100;
    long long interFrameGap = 10000000;
    long long initialTimeToWait = 0;
    // Asked while unknown; an answer of 0 or "" stays unknown.
    mutable CachedSetting<std::string, GetterRule::AskOnce> destinationAddress;
    mutable CachedSetting<int, GetterRule::AskOnce> destinationPort;
    mutable CachedSetting<int, GetterRule::AskOnce> sourcePort;
    int typeOfService = 0;
    ChildObjects<FrameMobile> frames;
    ChildObject<StreamResultSnapshot> snapshot;
    ChildObject<StreamResultHistory> history;
};

namespace {

// An ask-once read whose answer `unknown` stays unknown, so that the next read asks again.
template <class T, class Ask> T AskUntilKnown(CachedSetting<T, GetterRule::AskOnce>& setting, const T& unknown, Ask ask) {
    const T value = setting.Get(ask);
    if (value == unknown) setting.Forget();
    return value;
}

}  // namespace

StreamMobile::StreamMobile(Ambrovant& agent)
    : AbstractObject(agent, "StreamMobile"),
      ClientObject(agent.getClient(), agent.send<Commands::Create>()) {
    try {
        impl_ = std::make_unique<Impl>();
    } catch (...) {
        getClient()->send_no_return<Commands::Destroy>(getRemoteId());
        throw;
    }
}

StreamMobile::~StreamMobile() = default;

void StreamMobile::Initialize() {
    RegisterAttribute("Source Port", &StreamMobile::SourcePortGet);
    RegisterAttribute("Destination Address", &StreamMobile::DestinationAddressGet);
    RegisterAttribute("Destination Port", &StreamMobile::DestinationPortGet);
    RegisterAttribute("NumberOfFrames", &StreamMobile::NumberOfFramesGet);
    RegisterAttributeImpl("InterPacketGap",
                          [this] { return ToStringImpl(Duration(InterFrameGapGet()), Identity<Duration>()); });
    RegisterAttributeImpl("InitialTimeToWait",
                          [this] { return ToStringImpl(Duration(InitialTimeToWaitGet()), Identity<Duration>()); });
    AbstractObject::Initialize();
}

void StreamMobile::Finalize() {
    impl_.reset();
    getClient()->send_no_return<Commands::Destroy>(getRemoteId());
    AbstractObject::Finalize();
}

void StreamMobile::RefreshImpl() {
    ChildObject<StreamResultSnapshot> fresh(new StreamResultSnapshot(*this));
    impl().snapshot = fresh;
}

StreamMobile::Impl& StreamMobile::impl() const {
    if (!impl_) throw std::runtime_error("StreamMobile: used after Finalize");
    return *impl_;
}

long long StreamMobile::NumberOfFramesGet() const { return impl().numberOfFrames; }

void StreamMobile::NumberOfFramesSet(long long count) {
    send<Commands::SetNumberOfFrames>(count);
    impl().numberOfFrames = count;
}

long long StreamMobile::InterFrameGapGet() const { return impl().interFrameGap; }

void StreamMobile::InterFrameGapSet(long long gap) {
    send<Commands::SetInterFrameGap>(gap);
    impl().interFrameGap = gap;
}

long long StreamMobile::InitialTimeToWaitGet() const { return impl().initialTimeToWait; }

void StreamMobile::InitialTimeToWaitSet(long long wait) {
    send<Commands::SetInitialTimeToWait>(wait);
    impl().initialTimeToWait = wait;
}

int StreamMobile::SourcePortGet() const {
    return AskUntilKnown(impl().sourcePort, 0, [this] { return send<Commands::GetLocalPort>(); });
}

void StreamMobile::SourcePortSet(int port) {
    impl().sourcePort.Set(port, [&] { send<Commands::SetLocalPort>(port); });
}

std::string StreamMobile::DestinationAddressGet() const {
    return AskUntilKnown(impl().destinationAddress, std::string(), [this] { return send<Commands::GetRemoteAddress>(); });
}

void StreamMobile::DestinationAddressSet(const std::string& address) {
    impl().destinationAddress.Set(address, [&] { send<Commands::SetRemoteAddress>(address); });
    if (address.empty()) impl().destinationAddress.Forget();  // an empty address counts as none
}

int StreamMobile::DestinationPortGet() const {
    return AskUntilKnown(impl().destinationPort, 0, [this] { return send<Commands::GetRemotePort>(); });
}

void StreamMobile::DestinationPortSet(int port) {
    impl().destinationPort.Set(port, [&] { send<Commands::SetRemotePort>(port); });
}

int StreamMobile::TypeOfServiceGet() const { return impl().typeOfService; }

void StreamMobile::TypeOfServiceSet(int value) {
    send<Commands::SetTypeOfService>(value);
    impl().typeOfService = value;
}

void StreamMobile::ResultClear() {
    Impl& i = impl();
    send<Commands::ClearCounters>();
    if (i.snapshot) i.snapshot->Clear();
    if (i.history) i.history->Clear();
}

StreamResultSnapshot* StreamMobile::ResultGet() {
    Impl& i = impl();
    if (!i.snapshot) i.snapshot = ChildObject<StreamResultSnapshot>(new StreamResultSnapshot(*this));
    return i.snapshot.Get();
}

StreamResultHistory* StreamMobile::ResultHistoryGet() {
    Impl& i = impl();
    if (!i.history) i.history = ChildObject<StreamResultHistory>(new StreamResultHistory(*this));
    return i.history.Get();
}

FrameMobile* StreamMobile::FrameAdd() { return impl().frames.Add(new FrameMobile(*this)); }

std::vector<FrameMobile*> StreamMobile::FrameGet() const { return impl().frames.Get(); }

void StreamMobile::FrameDestroy(FrameMobile& frame) { impl().frames.Remove(frame); }

// The agent's stream list.
StreamMobile* Ambrovant::TxStreamAdd() { return ChildAdd<StreamMobile>(); }

std::vector<StreamMobile*> Ambrovant::TxStreamGet() { return ChildGet<StreamMobile>(); }

void Ambrovant::TxStreamRemove(StreamMobile& stream) { ChildRemove(stream); }

}  // namespace API
