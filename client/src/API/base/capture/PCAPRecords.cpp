/*
 * Keeps frames in memory already laid out as pcap records, so a save is a header followed by the
 * used part of each block. Append puts a record into the last block and notes its start and
 * original time stamp under the same index, by which Bytes finds it again. Append and Clear also
 * advance a change counter, which Save compares whenever its write has to wait.
 */
#include "capture/PCAPRecords.h"

#include <algorithm>
#include <cstring>

#include "capture/OutputFile.h"
#include "core/PrivateExceptions.h"
#include "Quorvane/RPC/Wait.h"

namespace API {
namespace Detail {

namespace {

struct GlobalHeader {
    std::uint32_t magic;
    std::uint16_t major;
    std::uint16_t minor;
    std::int32_t zone;
    std::uint32_t accuracy;
    std::uint32_t snapLength;
    std::uint32_t linkType;
};
static_assert(sizeof(GlobalHeader) == 24, "the pcap global header has 24 bytes");

// Room for one more element, growing as push_back would.
template <class Vector>
void RoomForOne(Vector& vector) {
    // Doubling (64, 128, 256) keeps appends cheap on average; reserving just one more element
    // could copy the whole vector for each frame.
    if (vector.size() == vector.capacity()) vector.reserve(vector.empty() ? 64 : 2 * vector.size());
}

}  // namespace

void PCAPRecords::Append(long long timestamp, const unsigned char* data, std::size_t length) {
    Record record;
    SplitTimestamp(timestamp, unit_, record.seconds, record.fraction);
    record.capturedLength = static_cast<std::uint32_t>(std::min<std::size_t>(length, MaximumCapturedLength));
    record.length = static_cast<std::uint32_t>(length);
    const std::size_t size = sizeof record + record.capturedLength;
    // Whatever can fail comes before the first change.
    RoomForOne(records_);
    RoomForOne(timestamps_);
    // A record never spans two blocks. Blocks are never resized, so the pointers in records_ stay
    // valid as blocks are added.
    if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < size) {
        const std::size_t capacity = std::max(size, BlockSize);
        blocks_.push_back(Block{std::unique_ptr<unsigned char[]>(new unsigned char[capacity]), 0, capacity});
    }
    // The key is the index this frame is about to get. Of 130000 bytes, the record keeps 128000
    // and the map all.
    if (length > record.capturedLength) longFrames_.emplace(records_.size(), std::vector<unsigned char>(data, data + length));
    Block& block = blocks_.back();
    unsigned char* const at = block.bytes.get() + block.used;
    std::memcpy(at, &record, sizeof record);
    if (record.capturedLength != 0) std::memcpy(at + sizeof record, data, record.capturedLength);
    block.used += size;
    records_.push_back(at);
    timestamps_.push_back(timestamp);
    ++changes_;
}

std::vector<unsigned char> PCAPRecords::Bytes(std::size_t index) const {
    const auto longFrame = longFrames_.find(index);
    if (longFrame != longFrames_.end()) return longFrame->second;
    Record record;
    std::memcpy(&record, records_[index], sizeof record);
    const unsigned char* const bytes = records_[index] + sizeof record;
    return std::vector<unsigned char>(bytes, bytes + record.capturedLength);
}

void PCAPRecords::Clear() noexcept {
    std::vector<Block>().swap(blocks_);
    std::vector<unsigned char*>().swap(records_);
    std::vector<long long>().swap(timestamps_);
    longFrames_.clear();
    ++changes_;
}

void PCAPRecords::Save(const std::string& path, PCAPPrecision precision) {
    OutputFile file(path);
    // Fractions are recomputed from the original time stamps, since microseconds drop digits:
    // 1500000123 ns gives 1 s and 500000 microseconds, or 500000123 ns.
    if (precision != unit_) {
        for (std::size_t i = 0; i < records_.size(); ++i) {
            Record record;
            std::memcpy(&record, records_[i], sizeof record);
            SplitTimestamp(timestamps_[i], precision, record.seconds, record.fraction);
            std::memcpy(records_[i], &record, 2 * sizeof(std::uint32_t));
        }
        unit_ = precision;
    }
    const GlobalHeader header{precision == PCAPPrecision::Nanoseconds ? 0xa1b23c4du : 0xa1b2c3d4u,
                              2,
                              4,
                              0,
                              0,
                              MaximumCapturedLength,
                              1};
    // Read after the opening, whose wait may run code too: frames added then are still saved.
    const unsigned long long changes = changes_;
    const auto check = [&] {
        Quorvane::RPC::RunWaitCheck();
        // Throwing here stops the write before it touches a block that Clear has released.
        if (changes_ != changes) {
            throw PrivateExceptions::SystemError("Could not write " + path +
                                                 ": the frames were cleared or added to while the file waited");
        }
    };
    file.Write(&header, sizeof header, check);
    for (const Block& block : blocks_) file.Write(block.bytes.get(), block.used, check);
    file.Close();
}

}  // namespace Detail
}  // namespace API
