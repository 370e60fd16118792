/*
 * Sends an endpoint agent's own HTTP request settings as commands and answers reads from copies
 * held in the private state where their getter rule allows. A setter hands its command to the
 * cached setting as a callable, so the copy and the server change together; TCP Prague instead
 * stores what the server reports. Shared request settings come from the base template, and
 * releasing the server object precedes the base's finalizing.
 */
#include "http/HTTPClientMobile.h"

#include "coordination/Ambrovant.h"
#include "core/CachedSetting.h"
#include "core/Duration.h"
#include "Quorvane/Communication/Commands/HTTPClient.h"

namespace API {

namespace Commands = Quorvane::Communication::HTTP::Client;

class HTTPClientMobile::Impl {
public:
    CachedSetting<long long, GetterRule::Cache> initialTimeToWait{0};
    CachedSetting<bool, GetterRule::Cache> restart{false};
    // Has no starting value, unlike the two above, so a get before the first set has to ask the
    // server.
    CachedSetting<long long, GetterRule::AskOnce> historyInterval;
    bool prague = false;  // the agent's last answer after TcpPragueEnable
};

HTTPClientMobile::HTTPClientMobile(Ambrovant& agent)
    : HTTPClientCore(agent, "HTTPClientMobile"), impl_(std::make_unique<Impl>()) {}

HTTPClientMobile::~HTTPClientMobile() = default;

void HTTPClientMobile::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterRequestAttributes();
    // Evaluated when printed, from the local copy, so this attribute sends nothing.
    RegisterAttributeImpl("Request.InitialTimeToWait",
                          [this] { return ToStringImpl(Duration(RequestInitialTimeToWaitGet()), Identity<Duration>()); });
}

void HTTPClientMobile::Finalize() {
    releaseRemote();
    AbstractObject::Finalize();
}

void HTTPClientMobile::RequestInitialTimeToWaitSet(long long nanoseconds) {
    impl_->initialTimeToWait.set(nanoseconds, [&] { send<Commands::SetRequestInitialTimeToWait>(nanoseconds); });
}

long long HTTPClientMobile::RequestInitialTimeToWaitGet() { return impl_->initialTimeToWait.get(); }

void HTTPClientMobile::RestartEnable(bool enable) {
    impl_->restart.set(enable, [&] { send<Commands::EnableTcpRestart>(enable); });
}

bool HTTPClientMobile::RestartIsEnabled() const { return impl_->restart.get(); }

void HTTPClientMobile::TcpPragueEnable(bool enable) {
    // The requested value is not stored: if the agent still answers false after an enable, the
    // copy stays false.
    send<Commands::SetPragueEnabled>(enable);
    impl_->prague = send<Commands::IsPragueEnabled>();
}

bool HTTPClientMobile::TcpPragueIsEnabled() const {
    // A stored true skips the command. A true answer obtained here is not kept, so the next read
    // asks again.
    return impl_->prague || send<Commands::IsPragueEnabled>();
}

void HTTPClientMobile::LatencyEnable(bool enable) { send<Commands::SetLatencyEnabled>(enable ? 1 : 0); }

void HTTPClientMobile::HistorySamplingIntervalDurationSet(long long duration) {
    impl_->historyInterval.set(duration, [&] { send<Commands::SetHistoryIntervalDuration>(duration); });
}

long long HTTPClientMobile::HistorySamplingIntervalDurationGet() const {
    return impl_->historyInterval.get([this] { return send<Commands::GetHistoryIntervalDuration>(); });
}

std::string HTTPClientMobile::ErrorMessageGet() const { return std::string(); }

}  // namespace API
