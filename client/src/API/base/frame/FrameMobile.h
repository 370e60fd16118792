#pragma once
// The frame of a stream that an endpoint agent sends (API::StreamMobile): only the payload of the
// UDP datagrams (the stream's settings describe the rest), a time tag and the frame's counters.
// Made by the stream (FrameAdd), which owns it; on the connection of the agent's coordination
// server, in the same command area as a traffic port's frames.
//
// The payload is the client's copy: a new frame shows 60 zero bytes whatever the server holds
// (creating the frame sends no payload), and afterwards the bytes the server last accepted.
// PayloadSet reads hexadecimal text (blanks, tabs and "0x" dropped, either letter case) and lets
// the conversion's std::invalid_argument (odd length) and std::out_of_range (non-hexadecimal
// character) through unchanged; nothing is sent then. No length is checked locally.

#include <memory>
#include <string>

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

class FrameResultHistory;
class FrameResultSnapshot;
class FrameTagTx;
class StreamMobile;

class FrameMobile : public AbstractObject,
                    public Quorvane::RPC::ClientObject<FrameMobile>,
                    public proxy::Proxiable<FrameMobile> {
public:
    // Object name "FrameMobile", below `stream`, on its connection: creates the server's frame
    // with the stream's id (an error of the command propagates; nothing is left behind).
    explicit FrameMobile(StreamMobile& stream);
    ~FrameMobile() override;

    // Registers "Payload".
    void Initialize() override;
    // Sends the frame's Destroy without waiting; errors are swallowed.
    void Finalize() override;

    // Lower-case hexadecimal digits, two per byte; sends nothing.
    std::string PayloadGet() const;
    // Converts, sends, and keeps the bytes once the server accepted them: a refused payload
    // leaves the previous one.
    void PayloadSet(const std::string& payload);

    // Made on first use, then the same object.
    FrameTagTx* FrameTagTimeGet();
    FrameResultSnapshot* ResultGet();
    FrameResultHistory* ResultHistoryGet();
    // Resets the server's counters, then clears the history and the snapshot made so far.
    void ResultClear();

    StreamMobile* StreamGet();

private:
    class Impl;
    Impl& impl() const;

    StreamMobile& stream_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace API
