#pragma once
// The kind and format of a frame tag as a tag reported them when it made this object: a fixed
// value that a tag hands out and keeps until it drops it (FrameTag::FormatDestroy). Sends
// nothing, at creation or later.

#include <memory>
#include <string>

#include "core/AbstractObject.h"
#include "frame/FrameTagConversions.h"
#include "packet/TagFormat.h"

namespace API {

class FrameTagFormat : public AbstractObject {
public:
    // Object name "FrameTagFormat", below `parent` (the tag), holding a copy of `format`.
    FrameTagFormat(AbstractObject* parent, const packet::TagFormat& format);
    ~FrameTagFormat() override;

    // Registers "Type" and "Format".
    void RegisterAttributes() override;
    void Finalize() override;

    // A kind other than the two tag kinds raises API::InvalidEnumException of packet::TagType.
    FrameTagType TypeGet() const;
    // Another kind than a time tag: API::PrivateExceptions::BadCastException; a format number
    // outside the table: InvalidEnumException of packet::TagFormat::TimeStampFormat.
    TimeStampFormat TimeStampFormatGet() const;
    // The same for a sequence number tag.
    SequenceNumberFormat SequenceNumberFormatGet() const;
    // The format's text ("TimeStamp-10Nanoseconds", "SequenceNumber-0_CRC"); the errors of the
    // two getters above, or BadCastException for a kind that is neither.
    std::string FormatStringGet() const;
    // The value as it was given, unchecked.
    packet::TagFormat GetPacketTagFormat() const;

private:
    packet::TagFormat format_;
};

}  // namespace API
