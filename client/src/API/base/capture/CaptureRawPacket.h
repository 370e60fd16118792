#pragma once
// A capture of every frame that a traffic port receives and that passes its filter. Made by the
// port (ZephrodynePort::RxCaptureBasicAdd), which owns it; it creates its server object with the
// port's id and talks over the port's connection. The client keeps no running state: Start and
// Stop go to the server each time.

#include <memory>
#include <string>

#include "capture/Capture.h"
#include "core/Proxy.h"
#include "core/RemoteObject.h"
#include "port/PortChildLists.h"
#include "Quorvane/Communication/Commands/Capture.h"

namespace API {

class ZephrodynePort;

class CaptureRawPacket : public Capture,
                         public RemoteObject<CaptureRawPacket, Quorvane::Communication::Capture::Destroy>,
                         public proxy::Proxiable<CaptureRawPacket> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::CaptureRawPacket;

    // Object name "CaptureRawPacket" below the port; creates the server object ("Capture.Add").
    explicit CaptureRawPacket(ZephrodynePort& port);
    ~CaptureRawPacket() override;

    // "Filter" after the base's attributes.
    void RegisterAttributes() override;
    // Releases the result (which clears the server's frames), then destroys the server object
    // without waiting; errors are swallowed.
    void Finalize() override;

    // Sends the text; only once the server took it is it kept.
    void FilterSet(const std::string& bpf) override;
    // The last text the server took; asks nothing.
    std::string FilterGet() const override;

    // "Capture_<remote id>.out".
    std::string FileNameRemoteGet() override;
    // When the result exists, it is cleared first (here and on the server), so that it holds
    // exactly the frames of the new run; then the capture starts. A failed clear leaves the
    // capture as it was.
    void Start() override;
    void Stop() override;
    CaptureResultSnapshot* ResultGet() override;

private:
    class Impl;
    PrivateState<CaptureRawPacket, Impl> impl_;
};

}  // namespace API
