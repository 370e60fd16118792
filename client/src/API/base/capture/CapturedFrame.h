#pragma once
// One frame of a capture as the client fetched it: the server's time stamp and a copy of the
// frame's bytes. The capture's result makes and owns its frames; a frame talks to no server.
//
// A frame that someone else builds (a script) joins its parent's description children without
// being owned by it, and is detached when the parent goes before it (MetaData), so deleting it
// later touches nothing of the parent. No owner initializes such a frame, and a frame that was
// not initialized has no description attributes: its block in a description is empty.

#include <cstddef>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/Proxy.h"

namespace API {

class CapturedFrame : public AbstractObject, public proxy::Proxiable<CapturedFrame> {
public:
    // Object name "CapturedFrame" below `parent`.
    CapturedFrame(AbstractObject& parent, long long timestamp, std::vector<unsigned char> bytes);
    ~CapturedFrame() override;

    // "Bytes", "Length" and "Timestamp", once an owner initialized the frame; none before.
    void RegisterAttributes() override;
    // Run by the owning handle only: gives the frame its attributes.
    void Initialize() override;
    void Finalize() override;

    // Nanoseconds, as the server reported it.
    long long TimestampGet() const;
    // Lower-case hexadecimal, two digits per byte.
    std::string BytesGet() const;
    const std::vector<unsigned char>& BufferGet() const;
    std::size_t LengthGet() const;

private:
    long long timestamp_;
    std::vector<unsigned char> bytes_;
    bool initialized_ = false;
};

}  // namespace API
