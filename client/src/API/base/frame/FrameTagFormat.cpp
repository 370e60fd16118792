/*
 * Wraps a copied tag format and checks it when it is read, not when it is stored. The raw kind and
 * number are turned into unsigned numbers by KindOf and NumberOf, range-checked, and only then
 * cast to the API enumerations, whose numbering must therefore stay equal to that of the packet
 * types. An object with an unknown kind or number can thus exist and be copied out through
 * GetPacketTagFormat, but its typed getters raise.
 */
#include "frame/FrameTagFormat.h"

#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"

namespace API {
namespace {

using TagFormat = packet::TagFormat;

// Constants of the same type as KindOf's result, so that they can serve as case labels in
// FormatStringGet.
constexpr unsigned int TimeStampKind = static_cast<unsigned int>(packet::TagType::TimeStamp);
constexpr unsigned int SequenceNumberKind = static_cast<unsigned int>(packet::TagType::SequenceNumber);

unsigned int KindOf(const TagFormat& format) { return static_cast<unsigned int>(format.type); }
// Going unsigned lets one upper bound reject negative numbers too: -1 becomes the largest unsigned
// value.
unsigned int NumberOf(const TagFormat& format) { return static_cast<unsigned int>(format.format); }

TimeStampFormat TimeStampOf(const TagFormat& format) {
    const unsigned int number = NumberOf(format);
    // TenNanoseconds is the highest time stamp format, number 2, so 0 to 2 pass and 3 raises. A
    // format added after it must move this bound.
    if (number > TagFormat::TenNanoseconds) throw InvalidEnumerator(static_cast<TagFormat::TimeStampFormat>(number));
    return static_cast<TimeStampFormat>(number);
}

SequenceNumberFormat SequenceNumberOf(const TagFormat& format) {
    const unsigned int number = NumberOf(format);
    // The same test with a lower bound: 0 and 1 pass, while 2, valid for a time stamp, raises
    // here.
    if (number > TagFormat::SequenceNumber_0_CRC)
        throw InvalidEnumerator(static_cast<TagFormat::SequenceNumberFormat>(number));
    return static_cast<SequenceNumberFormat>(number);
}

}  // namespace

FrameTagFormat::FrameTagFormat(AbstractObject* parent, const packet::TagFormat& format)
    : AbstractObject(parent, "FrameTagFormat"), format_(format) {}

FrameTagFormat::~FrameTagFormat() = default;

void FrameTagFormat::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttributeImpl("Type", [this] { return ConvertFrameTagTypeToString(TypeGet()); });
    RegisterAttribute("Format", &FrameTagFormat::FormatStringGet);
}

void FrameTagFormat::Finalize() { AbstractObject::Finalize(); }

FrameTagType FrameTagFormat::TypeGet() const {
    const unsigned int kind = KindOf(format_);
    // The error carries the packet type's value, since an unknown kind has no FrameTagType to
    // name.
    if (kind != TimeStampKind && kind != SequenceNumberKind) throw InvalidEnumerator(format_.type);
    return static_cast<FrameTagType>(kind);
}

TimeStampFormat FrameTagFormat::TimeStampFormatGet() const {
    // The kind is tested before the number because the numbers overlap: 1 is Microseconds_CRC for
    // a time stamp and SequenceNumber_0_CRC for a sequence number.
    if (KindOf(format_) != TimeStampKind)
        throw PrivateExceptions::BadCastException("ZephrodynePacketTagFormat::TimeStampFormat");
    return TimeStampOf(format_);
}

SequenceNumberFormat FrameTagFormat::SequenceNumberFormatGet() const {
    if (KindOf(format_) != SequenceNumberKind)
        throw PrivateExceptions::BadCastException("ZephrodynePacketTagFormat::SequenceNumberFormat");
    return SequenceNumberOf(format_);
}

std::string FrameTagFormat::FormatStringGet() const {
    // Has no default label; a kind that is neither leaves the switch and reaches the throw below
    // it.
    switch (KindOf(format_)) {
        case SequenceNumberKind: return ConvertSequenceNumberFormatToString(SequenceNumberOf(format_));
        case TimeStampKind: return ConvertTimeStampFormatToString(TimeStampOf(format_));
    }
    throw PrivateExceptions::BadCastException("ZephrodynePacketTagFormat::PacketTagFormat");
}

packet::TagFormat FrameTagFormat::GetPacketTagFormat() const { return format_; }

}  // namespace API
