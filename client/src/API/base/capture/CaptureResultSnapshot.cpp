#include "capture/CaptureResultSnapshot.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "capture/CaptureRawPacket.h"
#include "capture/CapturedFrame.h"
#include "capture/PCAPRecords.h"
#include "core/ChildObjects.h"
#include "core/CountedInstance.h"
#include "core/DataSize.h"
#include "core/Duration.h"
#include "core/PrivateExceptions.h"
#include "results/CounterValues.h"

namespace API {

namespace Commands = Quorvane::Communication::Capture;
using Commands::StatusInfoId;

class CaptureResultSnapshot::Impl {
public:
    explicit Impl(CaptureRawPacket& capture) : capture(capture) {}

    // Appends the frames of one reply but its first `held` ones, which the snapshot already
    // holds; returns how many came. A failure keeps the frames appended before it.
    std::size_t Append(const Commands::CaptureResult& result, std::size_t held = 0) {
        const std::size_t count = result.frames.size();
        const std::size_t needed = frames.Size() + (count - std::min(held, count));
        if (objects.capacity() < needed) objects.reserve(std::max(needed, 2 * objects.capacity()));
        for (std::size_t i = held; i < count; ++i) {
            const Commands::FrameInfo& frame = result.frames[i];
            frames.Append(frame.timestamp, frame.bytes.data(), frame.bytes.size());
            objects.push_back(nullptr);
        }
        refreshTimestamp = result.timestamp;
        return count;
    }

    long long Held() const { return static_cast<long long>(frames.Size()); }

    // The object of frame `index`, made on first use.
    CapturedFrame* Object(CaptureResultSnapshot& self, std::size_t index) {
        CapturedFrame*& object = objects[index];
        if (object == nullptr) object = made.Add(new CapturedFrame(self, frames.Timestamp(index), frames.Bytes(index)));
        return object;
    }

    // Releases the objects (last made first) and the frames; a reply asked for before comes
    // too late for them.
    void Release() {
        made.clear();
        objects.clear();
        frames.Clear();
        ++clears;
    }

    // `serial` is the snapshot's: code that the save's wait runs may destroy it.
    void Save(std::uint64_t serial, const std::string& fileName, Detail::PCAPPrecision precision) {
        try {
            frames.Save(fileName, precision);
        } catch (...) {
            // The file may have been truncated and then cut short (a write refused or
            // interrupted): it is not a file written completely.
            if (CountedInstance::IsLiveSerial(serial) && fileName == lastFileName) lastFileName.clear();
            throw;
        }
        lastFileName = fileName;
    }

    CaptureRawPacket& capture;
    // The frames as the records of a pcap file.
    Detail::PCAPRecords frames;
    // The object of each frame (parallel to frames), null until asked for; `made` owns them.
    std::vector<CapturedFrame*> objects;
    ChildObjects<CapturedFrame> made;
    CounterValues<Commands::StatusInfo> status;
    std::string lastFileName;
    long long refreshTimestamp = 0;
    // The offset that the last batch entry asked from.
    long long batchOffset = 0;
    // The releases so far, and their number when the last batch entry was made: frames asked
    // for before a release (by a signal handler while the reply was awaited) belong to the
    // frames that went, and are not taken.
    unsigned long long clears = 0;
    unsigned long long batchClears = 0;
};

CaptureResultSnapshot::CaptureResultSnapshot(CaptureRawPacket& capture)
    : AbstractRefreshableResult(capture, "CaptureResult"), impl_(std::make_unique<Impl>(capture)) {
    RefreshImpl();
    capture.UnregisterChild(this);
}

CaptureResultSnapshot::~CaptureResultSnapshot() = default;

void CaptureResultSnapshot::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttributeImpl("Active for",
                          [this] { return ToStringImpl(Duration(CaptureDurationGet()), Identity<Duration>()); });
    RegisterAttributeImpl("ByteCount", [this] { return ToStringImpl(DataSize(ByteCountGet()), Identity<DataSize>()); });
    RegisterAttribute("ErrorCount", &CaptureResultSnapshot::ErrorCountGet);
    RegisterAttribute("PacketCount", &CaptureResultSnapshot::PacketCountGet);
    RegisterAttribute("Pcap.LastFileName", &CaptureResultSnapshot::PcapLastFileNameGet);
    RegisterAttributeImpl("Refresh.Timestamp",
                          [this] { return ToStringImpl(Duration(RefreshTimestampGet()), Identity<Duration>()); });
    RegisterAttribute("State", &CaptureResultSnapshot::StateNameGet);
}

void CaptureResultSnapshot::Finalize() {
    std::exception_ptr failure;
    if (impl_) {
        try {
            impl_->capture.send<Commands::Clear>();
        } catch (...) {
            failure = std::current_exception();
        }
        impl_.reset();
    }
    AbstractObject::Finalize();
    if (failure) std::rethrow_exception(failure);
}

void CaptureResultSnapshot::RefreshImpl() {
    const CaptureRawPacket& capture = impl_->capture;
    const Commands::StatusInfo before = capture.send<Commands::GetStatus>();
    const long long* announced = before.find(StatusInfoId::PacketCount);
    long long remaining = announced != nullptr && *announced > impl_->Held() ? *announced - impl_->Held() : 0;
    const unsigned long long clears = impl_->clears;
    while (remaining > 0) {
        const long long count = remaining < FramesPerRequest ? remaining : FramesPerRequest;
        const Record record = Fetch(*capture.getClient(), std::make_tuple(capture.getRemoteId(), impl_->Held(), count));
        // Cleared while the reply was awaited: its frames are of the run that went.
        if (impl_->clears != clears) break;
        const std::size_t received = impl_->Append(record);
        // A server that announces frames it does not deliver ends the fetching.
        if (received == 0) break;
        remaining -= static_cast<long long>(received);
    }
    impl_->status.Set(capture.send<Commands::GetStatus>());
}

void CaptureResultSnapshot::AppendToBatch(Batch& batch) const {
    impl_->batchOffset = impl_->Held();
    impl_->batchClears = impl_->clears;
    batch.Emplace(impl_->capture.getRemoteId(), impl_->batchOffset, FramesPerRequest);
}

// A snapshot listed twice in one group refresh has two entries asking from the same offset:
// the frames that an earlier entry's record brought are not appended again.
void CaptureResultSnapshot::setResult(const Record& record) {
    if (impl_->clears != impl_->batchClears) return;
    const long long held = impl_->Held() - impl_->batchOffset;
    impl_->Append(record, held > 0 ? static_cast<std::size_t>(held) : 0);
}

void CaptureResultSnapshot::PrepareDescription() {
    const std::size_t count = impl_->frames.Size();
    for (std::size_t i = 0; i < count; ++i) impl_->Object(*this, i);
    // Objects made out of turn are listed in capture order, ahead of frames that scripts made.
    std::vector<MetaData*> others;
    for (MetaData* child : GetMetaDataChildren())
        if (std::find(impl_->objects.begin(), impl_->objects.end(), child) == impl_->objects.end()) others.push_back(child);
    if (others.empty() && std::equal(impl_->objects.begin(), impl_->objects.end(), GetMetaDataChildren().begin(),
                                     GetMetaDataChildren().end()))
        return;
    for (CapturedFrame* object : impl_->objects) UnregisterChild(object);
    for (MetaData* other : others) UnregisterChild(other);
    for (CapturedFrame* object : impl_->objects) RegisterChild(object);
    for (MetaData* other : others) RegisterChild(other);
}

long long CaptureResultSnapshot::PacketCountGet() const { return impl_->status.At(StatusInfoId::PacketCount); }

long long CaptureResultSnapshot::ByteCountGet() const { return impl_->status.At(StatusInfoId::ByteCount); }

long long CaptureResultSnapshot::ErrorCountGet() const { return impl_->status.At(StatusInfoId::ErrorCount); }

long long CaptureResultSnapshot::CaptureDurationGet() const { return impl_->status.At(StatusInfoId::Duration); }

std::string CaptureResultSnapshot::StateNameGet() const {
    static const char* const names[] = {"unknown", "unavailable", "inactive", "active"};
    const long long state = impl_->status.At(StatusInfoId::State);
    return state >= 0 && state < 4 ? names[state] : "invalid";
}

std::vector<CapturedFrame*> CaptureResultSnapshot::FramesGet() {
    const std::size_t count = impl_->frames.Size();
    for (std::size_t i = 0; i < count; ++i) impl_->Object(*this, i);
    return impl_->objects;
}

CapturedFrame* CaptureResultSnapshot::FramesGetByIndex(std::size_t index) {
    if (index >= impl_->frames.Size()) throw PrivateExceptions::OutOfRange();
    return impl_->Object(*this, index);
}

bool CaptureResultSnapshot::Holds(const CapturedFrame& frame) const {
    return impl_->made.Find([&](const CapturedFrame& held) { return &held == &frame; }) != nullptr;
}

const std::string& CaptureResultSnapshot::PcapLastFileNameGet() const { return impl_->lastFileName; }

long long CaptureResultSnapshot::RefreshTimestampGet() const { return impl_->refreshTimestamp; }

void CaptureResultSnapshot::Clear() {
    impl_->Release();
    impl_->capture.send<Commands::Clear>();
    impl_->status.Set({});
}

void CaptureResultSnapshot::PcapSave(const std::string& fileName) {
    impl_->Save(InstanceSerial(), fileName, Detail::PCAPPrecision::Microseconds);
}

void CaptureResultSnapshot::PcapNanoSave(const std::string& fileName) {
    impl_->Save(InstanceSerial(), fileName, Detail::PCAPPrecision::Nanoseconds);
}

}  // namespace API
