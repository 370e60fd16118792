#pragma once
// The frame of a stream that an endpoint agent sends (API::StreamMobile): only the payload of the
// UDP datagrams (the stream's settings describe the rest), a time tag and the frame's counters.
// Made by the stream (FrameAdd), which owns it; on the connection of the agent's coordination
// server, in the same command area as a traffic port's frames.
//
// The payload is the client's copy: a new frame shows 60 zero bytes whatever the server holds
// (creating the frame sends no payload), and afterwards the bytes last given to PayloadSet,
// also when the server refused them.
// PayloadSet reads hexadecimal text (blanks, tabs and "0x" dropped, either letter case) and lets
// the conversion's std::invalid_argument (odd length) and std::out_of_range (non-hexadecimal
// character) through unchanged; nothing is sent then. No length is checked locally.

#include <string>

#include "core/Proxy.h"
#include "frame/FrameCommon.h"

namespace API {

class StreamMobile;

// The payload, the time tag and the results are FrameCommon's.
class FrameMobile : public FrameCommon<AgentFrameTraits>, public proxy::Proxiable<FrameMobile> {
public:
    // Object name "FrameMobile", below `stream`, on its connection (see FrameCommon).
    explicit FrameMobile(StreamMobile& stream);
    ~FrameMobile() override;

    // Lower-case hexadecimal digits, two per byte; sends nothing.
    std::string PayloadGet() const { return BytesText(); }
    // Converts, keeps the bytes, then sends them: a payload the server refuses is still the one
    // PayloadGet returns; text that does not convert changes nothing.
    void PayloadSet(const std::string& payload) { BytesFromText(payload); }

    StreamMobile* StreamGet();
};

}  // namespace API
