/*
 * Controls one capture object on the server and keeps the client's side of it, the accepted filter
 * text and the result snapshot. The snapshot is made on demand and calls back through this capture
 * to fetch or clear frames, so it depends on the capture's remote id for its whole life.
 */
#include "capture/CaptureRawPacket.h"

#include "capture/CaptureResultSnapshot.h"
#include "core/CachedSetting.h"
#include "core/ChildObject.h"
#include "port/ZephrodynePort.h"

namespace API {

namespace Commands = Quorvane::Communication::Capture;

class CaptureRawPacket::Impl {
public:
    ChildObject<CaptureResultSnapshot> result;
    CachedSetting<std::string, GetterRule::Cache> filter{std::string()};
};

CaptureRawPacket::CaptureRawPacket(ZephrodynePort& port)
    : Capture(port, "CaptureRawPacket"),
      RemoteObject(port.getClient(), RemoteObject::created<Commands::Add>(port)),
      impl_(std::make_unique<Impl>()) {}

CaptureRawPacket::~CaptureRawPacket() = default;

void CaptureRawPacket::RegisterAttributes() {
    Capture::RegisterAttributes();
    RegisterAttribute("Filter", &CaptureRawPacket::FilterGet);
}

void CaptureRawPacket::Finalize() {
    if (impl_) {
        // Tearing down the snapshot sends a clear with this capture's id, so it has to happen
        // before releaseRemote.
        impl_->result.reset();
        impl_.reset();
    }
    releaseRemote();
    Capture::Finalize();
}

void CaptureRawPacket::FilterSet(const std::string& bpf) {
    impl_->filter.set(bpf, [&] { send<Commands::SetFilter>(bpf); });
}

std::string CaptureRawPacket::FilterGet() const { return impl_->filter.get(); }

std::string CaptureRawPacket::FileNameRemoteGet() { return "Capture_" + getRemoteId().toString() + ".out"; }

void CaptureRawPacket::Start() {
    Impl& i = *impl_;
    // Frames still held would shift the next refresh: with 500 old ones it would ask from offset
    // 500 and miss the new run's first frames.
    if (i.result) i.result->Clear();
    send<Commands::Start>();
}

void CaptureRawPacket::Stop() { send<Commands::Stop>(); }

CaptureResultSnapshot* CaptureRawPacket::ResultGet() {
    ChildObject<CaptureResultSnapshot>& slot = impl_->result;
    return KeptOrMade(slot, [&] { return new CaptureResultSnapshot(*this); });
}

}  // namespace API
