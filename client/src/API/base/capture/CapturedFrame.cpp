/*
 * Holds the bytes and time stamp handed over at construction and turns them into description text
 * on request. RegisterAttributes adds the frame's own attributes only after Initialize has run;
 * the getters work either way, since they read just the two stored values.
 */
#include "capture/CapturedFrame.h"

#include <utility>

#include "core/DataSize.h"
#include "core/TextUtilities.h"

namespace API {

CapturedFrame::CapturedFrame(AbstractObject& parent, long long timestamp, std::vector<unsigned char> bytes)
    : AbstractObject(parent, "CapturedFrame"), timestamp_(timestamp), bytes_(std::move(bytes)) {}

CapturedFrame::~CapturedFrame() = default;

void CapturedFrame::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    if (!initialized_) return;
    RegisterAttribute("Bytes", &CapturedFrame::BytesGet);
    RegisterAttributeImpl("Length", [this] {
        return ToStringImpl(DataSize(static_cast<long long>(LengthGet())), Identity<DataSize>());
    });
    RegisterAttribute("Timestamp", &CapturedFrame::TimestampGet);
}

void CapturedFrame::Initialize() {
    // Set before the base runs, so that if the base's Initialize registers the attributes,
    // RegisterAttributes already finds the flag up.
    initialized_ = true;
    AbstractObject::Initialize();
}

void CapturedFrame::Finalize() { AbstractObject::Finalize(); }

long long CapturedFrame::TimestampGet() const { return timestamp_; }

std::string CapturedFrame::BytesGet() const { return ToHexString(bytes_); }

const std::vector<unsigned char>& CapturedFrame::BufferGet() const { return bytes_; }

std::size_t CapturedFrame::LengthGet() const { return bytes_.size(); }

}  // namespace API
