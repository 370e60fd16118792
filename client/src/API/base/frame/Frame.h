#pragma once
// One frame of a transmit stream: the bytes the port sends (an Ethernet frame without its frame
// check sequence), four switches that make the server fill in the layer-3 and layer-4 checksum
// and length fields before each transmission, its time and sequence tags, and its counters.
// Made by the stream (Stream::FrameAdd), which owns it; the frame owns its tags and results,
// each made on first request and then kept.
//
// The content and the switches are answered from what the client keeps: the content as last
// given (60 zero bytes until then; they are not sent), the switches as the server reported them
// when the frame was made (off for a query the server does not list) or as last accepted.

#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

class FrameResultHistory;
class FrameResultSnapshot;
class FrameTagTx;
class Stream;

class Frame : public AbstractObject, public Quorvane::RPC::ClientObject<Frame>, public proxy::Proxiable<Frame> {
public:
    // Object name "Frame", below `stream`, on the stream's connection: creates the server's
    // frame with the stream's id, then reads the switches that the server lists. When reading
    // fails, the frame is destroyed on the server (one-way) and the error passes on.
    explicit Frame(Stream& stream);
    ~Frame() override;

    // Registers "Contents" and the four switches ("EnableL3AutoChecksum", ...).
    void Initialize() override;
    // Sends the frame's Destroy without waiting (errors swallowed); the tags and results are
    // released afterwards, when the frame is deleted.
    void Finalize() override;

    // Takes hexadecimal text: blanks and tabs are ignored and every "0x" dropped, then an even
    // number of hexadecimal digits of either case must remain ("0x01 0x02", "0102" and "01 02"
    // are the same two bytes; "" is no byte). An odd count raises
    // API::PrivateExceptions::InvalidArgumentException, any other character OutOfRange, before
    // anything is sent. The bytes are kept once the server accepted them.
    void BytesSet(const std::string& text);
    // Two lower-case digits per byte, without separators.
    std::string BytesGet() const;

    Stream& StreamGet();
    const Stream& StreamGet() const;

    // Each setter sends the switch and keeps it once the server accepted it.
    void L3AutoChecksumEnable(bool enable);
    bool L3AutoChecksumGet() const;
    void L3AutoLengthEnable(bool enable);
    bool L3AutoLengthGet() const;
    void L4AutoChecksumEnable(bool enable);
    bool L4AutoChecksumGet() const;
    void L4AutoLengthEnable(bool enable);
    bool L4AutoLengthGet() const;
    // Other names of the same operations.
    void SetL3AutoChecksum(bool enable) { L3AutoChecksumEnable(enable); }
    void SetL3AutoLength(bool enable) { L3AutoLengthEnable(enable); }
    void SetL4AutoChecksum(bool enable) { L4AutoChecksumEnable(enable); }
    void SetL4AutoLength(bool enable) { L4AutoLengthEnable(enable); }
    bool IsL3AutoChecksumEnabled() const { return L3AutoChecksumGet(); }
    bool IsL3AutoLengthEnabled() const { return L3AutoLengthGet(); }
    bool IsL4AutoChecksumEnabled() const { return L4AutoChecksumGet(); }
    bool IsL4AutoLengthEnabled() const { return L4AutoLengthGet(); }

    // The time tag and the sequence tag; made on first request (which switches the tag off on
    // the server), then the same object.
    FrameTagTx* FrameTagTimeGet();
    FrameTagTx* FrameTagSequenceGet();

    // Resets the server's counters of the frame, then clears the history and the snapshot made
    // so far. Makes no result object.
    void ResultClear();
    // Made (and refreshed once) on first use, then the same object.
    FrameResultSnapshot* ResultGet();
    FrameResultHistory* ResultHistoryGet();

private:
    class Impl;
    Impl& impl() const;
    template <class Command> void setSwitch(bool Impl::*field, bool enable);

    Stream& stream_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace API
