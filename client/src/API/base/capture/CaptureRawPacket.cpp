#include "capture/CaptureRawPacket.h"

#include "capture/CaptureResultSnapshot.h"
#include "core/ChildObject.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/Capture.h"

namespace API {

namespace Commands = Quorvane::Communication::Capture;

class CaptureRawPacket::Impl {
public:
    ChildObject<CaptureResultSnapshot> result;
    std::string filter;
};

CaptureRawPacket::CaptureRawPacket(ZephrodynePort& port)
    : Capture(port, "CaptureRawPacket"),
      ClientObject(port.getClient(), port.send<Commands::Add>()),
      impl_(std::make_unique<Impl>()) {}

CaptureRawPacket::~CaptureRawPacket() = default;

void CaptureRawPacket::Initialize() {
    RegisterAttribute("Filter", &CaptureRawPacket::FilterGet);
    Capture::Initialize();
}

void CaptureRawPacket::Finalize() {
    if (impl_ != nullptr) {
        impl_->result.reset();
        impl_.reset();
    }
    getClient()->send_no_return<Commands::Destroy>(getRemoteId());
    Capture::Finalize();
}

void CaptureRawPacket::FilterSet(const std::string& bpf) {
    send<Commands::SetFilter>(bpf);
    impl_->filter = bpf;
}

std::string CaptureRawPacket::FilterGet() const { return impl_->filter; }

std::string CaptureRawPacket::FileNameRemoteGet() { return "Capture_" + getRemoteId().toString() + ".out"; }

void CaptureRawPacket::Start() {
    if (impl_->result) impl_->result->Clear();
    send<Commands::Start>();
}

void CaptureRawPacket::Stop() { send<Commands::Stop>(); }

CaptureResultSnapshot* CaptureRawPacket::ResultGet() {
    if (!impl_->result) impl_->result = ChildObject<CaptureResultSnapshot>(new CaptureResultSnapshot(*this));
    return impl_->result.Get();
}

}  // namespace API

// ZephrodynePort's functions for this kind (declared in port/ZephrodynePort.h).
namespace API {

CaptureRawPacket* ZephrodynePort::RxCaptureBasicAdd() { return ChildAdd<CaptureRawPacket>(); }

std::vector<CaptureRawPacket*> ZephrodynePort::RxCaptureBasicGet() const { return ChildGet<CaptureRawPacket>(); }

void ZephrodynePort::RxCaptureBasicRemove(CaptureRawPacket& capture) { ChildRemove(capture); }

}  // namespace API
