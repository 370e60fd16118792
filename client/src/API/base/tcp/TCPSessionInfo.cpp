/*
 * Creates the server-side object for one session and answers questions about it, either by a new
 * request or from a value kept in `Impl`. `Initialize` makes the snapshot early, while the history
 * waits for its first caller; both then live in `Impl` until `Finalize`. The attributes call the
 * same getters as the program does, so reading one may send a request.
 */
#include "tcp/TCPSessionInfo.h"

#include "core/CachedSetting.h"
#include "core/ChildObject.h"
#include "Quorvane/Logging/Logging.h"
#include "Quorvane/Communication/Commands/TCPSessionInfo.h"
#include "tcp/TCPResultHistory.h"
#include "tcp/TCPResultSnapshot.h"

namespace API {

namespace Commands = Quorvane::Communication::TCP::SessionInfo;

class TCPSessionInfo::Impl {
public:
    // Released history first, then snapshot.
    ChildObject<TCPResultSnapshot> snapshot;
    ChildObject<TCPResultHistory> history;
    CachedSetting<TCPCongestionAvoidanceAlgorithm, GetterRule::AskOnce> algorithm;
    CachedSetting<int, GetterRule::AskOnce> maximumSegmentSize;
    CachedSetting<bool, GetterRule::AskOnce> prague;
};

TCPSessionInfo::TCPSessionInfo(AbstractObject& parent, const Quorvane::RPC::AbstractClientObject& session)
    : AbstractObject(parent, "TCPSessionInfo"),
      RemoteObject(session.getClient(), RemoteObject::created<Commands::Create>(session)),
      impl_(std::make_unique<Impl>()) {}

TCPSessionInfo::~TCPSessionInfo() = default;

void TCPSessionInfo::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("ConnectionState", &TCPSessionInfo::ConnectionStateGet);
    RegisterAttribute("CongestionAvoidanceAlgorithm", &TCPSessionInfo::CongestionAvoidanceAlgorithmGet);
    RegisterAttribute("MaximumSegmentSize", &TCPSessionInfo::MaximumSegmentSizeGet);
    RegisterAttribute("PragueEnabled", &TCPSessionInfo::PragueIsEnabled);
}

// The snapshot is made before the base class initializes, so an error from its first refresh
// leaves here with the base step not yet run.
void TCPSessionInfo::Initialize() {
    ResultGet();
    AbstractObject::Initialize();
}

void TCPSessionInfo::Finalize() {
    // `impl_` is empty after a first `Finalize`, so a repeated call skips the releases and goes on
    // to the base class.
    if (impl_) {
        impl_->history.reset();
        impl_->snapshot.reset();
        impl_.reset();
    }
    AbstractObject::Finalize();
}

TCPConnectionState TCPSessionInfo::ConnectionStateGet() const {
    // The number is checked as an int before it becomes the enum, so a value outside CLOSED to
    // TIME_WAIT never reaches a caller: 12 is logged and returned as CLOSED.
    const int number = static_cast<int>(send<Commands::GetConnectionState>());
    if (number >= static_cast<int>(TCPConnectionState::CLOSED) && number <= static_cast<int>(TCPConnectionState::TIME_WAIT))
        return static_cast<TCPConnectionState>(number);
    QUORVANE_LOG(Quorvane::Logging::ERROR) << "Invalid connection state: " << number;
    return TCPConnectionState::CLOSED;
}

TCPCongestionAvoidanceAlgorithm TCPSessionInfo::CongestionAvoidanceAlgorithmGet() const {
    // Parsing runs inside the callback, so the enum is what gets kept, and an unknown name throws
    // before there is a value to keep.
    return impl_->algorithm.get([this] {
        return ParseTCPCongestionAvoidanceAlgorithmFromString(send<Commands::GetCongestionAvoidanceAlgorithm>());
    });
}

int TCPSessionInfo::MaximumSegmentSizeGet() const {
    return impl_->maximumSegmentSize.get([this] { return send<Commands::GetMaximumSegmentSize>(); });
}

bool TCPSessionInfo::PragueIsEnabled() const {
    return impl_->prague.get([this] { return send<Commands::IsPragueEnabled>(); });
}

TCPResultSnapshot* TCPSessionInfo::ResultGet() {
    return KeptOrMade(impl_->snapshot, [&] { return new TCPResultSnapshot(*this); });
}

TCPResultHistory* TCPSessionInfo::ResultHistoryGet() {
    return KeptOrMade(impl_->history, [&] { return new TCPResultHistory(*this); });
}

}  // namespace API
