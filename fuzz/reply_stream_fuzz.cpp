// Fuzz target: the client's read path over arbitrary bytes, without sockets. The input is read
// as the byte stream a server sends: frame by frame, each header checked, each compressed body
// expanded, and each body decoded as a reply envelope and read as the results commands return.
// Any input may fail to decode, but only through a standard exception or a refused frame: no
// crash, no other exception, no hang and no unbounded allocation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/Exception.h"
#include "Quorvane/RPC/ExceptionMapper.h"
#include "Quorvane/RPC/MessageProtocol/Message.h"
#include "Quorvane/RPC/Pack.h"
#include "Quorvane/RPC/Protocol.h"
#include "Quorvane/RPC/RemoteId.h"
#include "Quorvane/RPC/ResultReading.h"
#include "ReplyMutation.h"

namespace {

using namespace Quorvane::RPC;
using MessageProtocol::HeaderLength;
using MessageProtocol::Message;

// A result record of the shape the API's snapshot commands return.
struct Snapshot {
    long long timestamp = 0;
    std::string label;
    std::vector<long long> values;
    std::map<std::string, long long> counters;
    static constexpr auto fields() {
        return std::make_tuple(&Snapshot::timestamp, &Snapshot::label, &Snapshot::values, &Snapshot::counters);
    }
};

// Runs `read`; a standard exception is a refused input, anything else escapes and is reported.
template <class F> void Tolerate(F&& read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

// The owner's mapper: turns remote errors into an error of its own.
void MapRemoteErrors() {
    try {
        throw;
    } catch (const Exception& e) {
        throw std::logic_error(e.what());
    }
}

void ReadReply(const std::string& body, bool mapped) {
    Tolerate([&] {
        std::tuple<ResultCode, RecursiveAttribute> reply = ReadReplyEnvelope(body);
        const ResultCode code = std::get<0>(reply);
        const RecursiveAttribute& payload = std::get<1>(reply);
        if (code == ResultSuccess) {
            Testing::ReadAsEveryResultKind<Snapshot>(payload);
            return;
        }
        if (code != ResultRemoteError) return;  // the client raises its BadResultCode
        static const ExceptionMapper mapper(&MapRemoteErrors);
        RaiseRemoteError(payload, mapped ? &mapper : nullptr);
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refused frames are logged; nothing is to be written while fuzzing.
    Quorvane::Logging::Detail::SetTreshold(static_cast<Quorvane::Logging::LogLevel>(Quorvane::Logging::CRITICAL + 1));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* in = reinterpret_cast<const char*>(data);
    Message frame;
    std::size_t at = 0;
    bool mapped = false;
    while (size - at >= HeaderLength) {
        std::memcpy(frame.data(), in + at, HeaderLength);
        // A frame longer than the rest of the input would wait for more bytes: the stream ends.
        if (frame.totalLength() > size - at) break;
        if (!frame.decode_header()) break;  // the client closes the connection
        if (frame.size() != frame.totalLength() || frame.size() < HeaderLength) std::abort();
        std::memcpy(frame.bodyData(), in + at + HeaderLength, frame.bodySize());
        at += frame.size();
        if (!frame.decode_body()) break;  // the client closes the connection
        if (frame.compressed()) std::abort();
        ReadReply(frame.releaseBody(), mapped);
        if (frame.size() != HeaderLength) std::abort();
        mapped = !mapped;
    }
    return 0;
}
