/*
 * Drives one stateful HTTP request that lives on the server: settings, start and stop go out as
 * commands, and status, finish and errors are read back the same way. Settings with a client-side
 * copy sit in cached slots, and a URI reply refreshes the same address, port and page slots that
 * the single setters fill. Changing the start type also creates or removes schedules, which then
 * receive the initial time to wait. Both waits share one polling loop that gets the status read,
 * the sleep and the error step as functions, so it needs no client itself.
 */
#include "http/HTTPClient.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "capture/CapturedHTTPData.h"
#include "core/CachedSetting.h"
#include "core/ChildObject.h"
#include "core/Duration.h"
#include "core/EnumText.h"
#include "core/Interruption.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "core/ServedObjects.h"
#include "core/WireEnum.h"
#include "http/HTTPHistorySamplingDefinitions.h"
#include "http/HTTPResultHistory.h"
#include "http/HTTPResultSnapshot.h"
#include "http/HTTPScheduleRequestPage.h"
#include "http/HTTPSessionInfo.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/HTTPClient.h"
#include "session/ZephrodyneServer.h"
#include "tcp/TCPOptionsDefinitions.h"
#include "tcp/TCPPortNumber.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::HTTP::Client;
namespace Wire = Quorvane::Communication::HTTP;
using StartType = HTTPClient::RequestStartType;

// One table serves both directions, so the text a start type prints as is also text that parses
// back to it.
const auto sStartTypes = MakeEnumTextTable<StartType>(
    {{StartType::Direct, "direct"}, {StartType::Scheduled, "scheduled"}}, EnumTextMatch::IgnoreCase,
    "RequestStartType: ");

const auto sWireStartTypes = MakeWireEnumMap<Wire::RequestStartType, StartType>(
    {{Wire::RequestStartType::Direct, StartType::Direct}, {Wire::RequestStartType::Scheduled, StartType::Scheduled}});

// The getters of these settings pass no function that could ask the server, so the initial value
// given in Impl is what a read returns until something is set or stored.
template <class T> using Kept = CachedSetting<T, GetterRule::Cache>;

}  // namespace

// The TCP options and the history sampling (tcp/TCPOptions.h, http/HTTPHistorySampling.h): the
// client's commands, with the rules of TCPOptionTraits.
struct HTTPClientSettings : TCPOptionTraits {
    ZEPH_TCP_OPTION_COMMANDS(Commands, SetWindowScaleEnabled, IsWindowScaleEnabled, SetReceiveWindowScale,
                             GetReceiveWindowScale);
    ZEPH_HTTP_HISTORY_COMMANDS(Commands);
};

// The header declares both instantiations extern, so other units rely on the code generated here;
// without these two lines they would not link.
template class TCPOptions<HTTPClient, HTTPClientSettings>;
template class HTTPHistorySampling<HTTPClient, HTTPClientSettings>;

std::string ConvertRequestStartTypeToString(HTTPClient::RequestStartType type) { return sStartTypes.text(type); }

HTTPClient::RequestStartType ParseRequestStartType(std::string text) { return sStartTypes.parse(text); }

class HTTPClient::Impl {
public:
    // Changed only by RequestStartTypeSet, after the server accepted the command.
    // RequestInitialTimeToWaitSet reads it to decide whether schedules are told.
    RequestStartType startType = RequestStartType::Direct;
    // Nanoseconds. Kept even while the start type is Direct, so that a later switch to Scheduled
    // can hand it to the schedules.
    long long initialTimeToWait = 0;
    ChildObject<CapturedHTTPData> captured;

    Kept<std::string> page{std::string()};

    Kept<int> flowLabel{0};
    Kept<bool> captureEnabled{false};
    Kept<bool> latencyEnabled{false};
};

// The server object is created inside the HTTPClientCore base, before impl_ exists. When that
// creation throws, no private state has been made yet.
HTTPClient::HTTPClient(ZephrodynePort& port) : HTTPClientCore(port, "HTTPClient"), impl_(std::make_unique<Impl>()) {}

HTTPClient::~HTTPClient() = default;

void HTTPClient::RegisterAttributes() {
    SchedulableObject::RegisterAttributes();
    RegisterRequestAttributes();
    using Self = HTTPClient;
    RegisterAttribute("HasSession", &Self::HasSession);
    RegisterAttribute("Capture.Enabled", &Self::IsCaptureEnabled);
    // Registered as a lambda because the getter returns the enum and the attribute should show its
    // text.
    RegisterAttributeImpl("Request.StartType", [this] { return ConvertRequestStartTypeToString(RequestStartTypeGet()); });
    RegisterAttribute("Request.Status", &Self::RequestStatusGet);
    RegisterAttribute("Request.URI", &Self::RequestUriGet);
    RegisterAttribute("History.Sampling.IntervalDuration", &Self::HistorySamplingIntervalDurationGet);
    RegisterAttribute("History.Sampling.BufferLength", &Self::HistorySamplingBufferLengthGet);
    RegisterAttribute("TCP.CongestionAvoidanceAlgorithm", &Self::TcpCongestionAvoidanceAlgorithmGet);
    RegisterAttribute("TCP.EnablePrague", &Self::TcpPragueIsEnabled);
    RegisterAttribute("TCP.MaximumSegmentSize", &Self::MaximumSegmentSizeGet);
    RegisterAttribute("TCP.ReceiveWindow.InitialSize", &Self::ReceiveWindowInitialSizeGet);
    RegisterAttribute("TCP.ReceiveWindow.ScalingEnabled", &Self::ReceiveWindowScalingIsEnabled);
    RegisterAttribute("TCP.ReceiveWindow.ScalingValue", &Self::ReceiveWindowScalingValueGet);
    RegisterAttribute("TCP.History.Sampling.IntervalDuration", &Self::TcpHistorySamplingIntervalDurationGet);
    RegisterAttribute("TCP.History.Sampling.BufferLength", &Self::TcpHistorySamplingBufferLengthGet);
    RegisterAttribute("TypeOfService", &Self::TypeOfServiceGet);
    RegisterAttribute("FlowLabel", &Self::FlowLabelGet);
}

void HTTPClient::Finalize() {
    // The captured data was built with a reference to this client, so it goes while the client is
    // still whole. The session information and the schedules follow for the same reason, and
    // releaseRemote comes after them because it gives up the server object they work with.
    if (impl_) {
        impl_->captured.reset();
    }
    session_.reset();
    ScheduleRemoveAll();
    releaseRemote();
    SchedulableObject::Finalize();
}

// ---- request and addressing ------------------------------------------------------------------

void HTTPClient::RequestPageSet(const std::string& page) {
    // The command runs inside set, so an error from the server leaves before the new page is
    // stored and the getter goes on returning the old one.
    impl_->page.set(page, [&] { send<Commands::SetRequestPage>(page); });
}

std::string HTTPClient::RequestPageGet() const { return impl_->page.get(); }

void HTTPClient::RequestUriSet(const std::string& uri) {
    using Key = Commands::UriInfoId;
    // The server does the splitting; the reply maps each part it found to its text, and a part may
    // be absent.
    const std::map<Key, std::string> parts = send<Commands::SetRequestURI>(uri);
    const auto part = [&parts](Key key) -> const std::string* {
        const auto it = parts.find(key);
        return it == parts.end() ? nullptr : &it->second;
    };
    // The whole reply is read before anything is stored.
    const std::string* address = part(Key::RemoteAddress);
    // Kept as a pointer so that an absent port (null) stays distinct from a port with empty text,
    // which ParseUriPort refuses.
    const std::string* portText = part(Key::RemotePort);
    const std::string* page = part(Key::Page);
    // May throw, which is why it stands before the first store: address, port and page then all
    // keep their old values. The 0 for an absent port is only a filler and is not stored, as the
    // store below tests portText again.
    const int port = portText != nullptr ? Detail::ParseUriPort(*portText) : 0;
    if (address != nullptr) {
        // Uses store rather than set, because the server already has the value and no further
        // command is due. An empty address is forgotten at once, so the next RemoteAddressGet asks
        // the server.
        remoteAddress_.store(*address);
        if (address->empty()) remoteAddress_.forget();
    }
    if (portText != nullptr) remotePort_.store(port);
    if (page != nullptr) impl_->page.store(*page);
}

std::string HTTPClient::RequestUriGet() const { return send<Commands::GetRequestURI>(); }

// ---- identities, session information and results ---------------------------------------------

// ---- start, status and waits ------------------------------------------------------------------

void HTTPClient::RequestStart() { send<Commands::StartRequest>(); }

void HTTPClient::RequestStop() { send<Commands::StopRequest>(); }

void HTTPClient::RequestStartTypeSet(RequestStartType type) {
    // Besides saving a command, this keeps a repeated Scheduled from sending the wait to the
    // schedules again.
    if (type == impl_->startType) return;
    const Wire::RequestStartType wire = sWireStartTypes.toWire(type);
    if (type == RequestStartType::Scheduled) {
        // A schedule made here stays when the server refuses the start type: the client stays
        // direct, and the next attempt uses that schedule instead of making another.
        if (ScheduleGet().empty()) {
            // The schedule is in place before the server hears of the start type. The cast after
            // it confirms that addSchedule handed back a request-page schedule; null or another
            // type throws before any command for the start type is sent.
            Schedule* made = addSchedule(createSchedule(typeid(HTTPScheduleRequestPage)));
            if (dynamic_cast<HTTPScheduleRequestPage*>(made) == nullptr) throw std::bad_cast();
        }
        send<Commands::SetRequestStartType>(wire);
        // Must precede the next call, which forwards the wait only while the type is Scheduled.
        // With the two swapped, a wait of 5000000 ns set earlier under Direct would be stored
        // again but reach no schedule.
        impl_->startType = type;
        RequestInitialTimeToWaitSet(impl_->initialTimeToWait);
    } else {
        ScheduleRemoveAll();
        send<Commands::SetRequestStartType>(wire);
        impl_->startType = type;
    }
}

HTTPClient::RequestStartType HTTPClient::RequestStartTypeGet() const { return impl_->startType; }

void HTTPClient::RequestInitialTimeToWaitSet(long long nanoseconds) {
    // Script code that a schedule's wait runs may drop schedules: one that went before or during
    // its turn is passed over.
    if (impl_->startType == RequestStartType::Scheduled)
        EachWhileLive(ScheduleGet(),
                      [nanoseconds](Schedule* schedule) { schedule->InitialTimeToWaitSet(nanoseconds); });
    // Stored last, so when a schedule's setter throws, the getter still returns the previous wait,
    // although schedules visited before it may already have the new one.
    impl_->initialTimeToWait = nanoseconds;
}

long long HTTPClient::RequestInitialTimeToWaitGet() { return impl_->initialTimeToWait; }

Schedule* HTTPClient::createSchedule(const std::type_info& type) {
    // Compares the exact type, so a class derived from HTTPScheduleRequestPage is refused as well.
    if (type != typeid(HTTPScheduleRequestPage)) throw std::runtime_error("Invalid schedule type");
    return new HTTPScheduleRequestPage(*this);
}

bool HTTPClient::HasError() const { return RequestStatusGet() == HTTPRequestStatus::Error; }

bool HTTPClient::FinishedGet() const { return send<Commands::IsFinished>(); }

bool HTTPClient::HasSession() const { return send<Commands::HasSession>(); }

std::string HTTPClient::ErrorMessageGet() const {
    // The command reports the recorded error by throwing it on this side, so a normal return means
    // there is none. The handler for a lost connection stands first so that no broader handler
    // below can turn it into a message text.
    try {
        send<Commands::RethrowException>();
    } catch (const ZephrodyneServerUnreachable&) {
        throw;  // not the request's error: the connection is gone
    } catch (const TechnicalError&) {
        return "No error message available.";
    } catch (const DomainError& e) {
        return e.getMessage();
    }
    return std::string();
}

// The error step fetches the session information before WaitForRequest throws, so a caller that
// catches the error finds it already made.
bool HTTPClient::WaitUntilConnected(long long timeout) {
    return Detail::WaitForRequest(
        Detail::RequestWait::Connected, timeout, [this] { return RequestStatusGet(); }, &InterruptibleSleep,
        [this] { HttpSessionInfoGet(); });
}

bool HTTPClient::WaitUntilFinished(long long timeout) {
    return Detail::WaitForRequest(
        Detail::RequestWait::Finished, timeout, [this] { return RequestStatusGet(); }, &InterruptibleSleep,
        [this] {
            // Has to come before RethrowException, which may throw and would then skip it. When
            // the server has no error to raise, WaitForRequest throws its own TechnicalError.
            HttpSessionInfoGet();
            send<Commands::RethrowException>();
        });
}

// ---- IP header, capture, latency -------------------------------------------------------------

void HTTPClient::FlowLabelSet(int label) {
    impl_->flowLabel.set(label, [&] { send<Commands::SetFlowLabel>(label); });
}

int HTTPClient::FlowLabelGet() const { return impl_->flowLabel.get(); }

void HTTPClient::CaptureEnable(bool enable) {
    impl_->captureEnabled.set(enable, [&] { send<Commands::SetCaptureEnabled>(enable); });
}

bool HTTPClient::IsCaptureEnabled() const { return impl_->captureEnabled.get(); }

// The client keeps the object, and the next CaptureGet, CaptureClear or Finalize ends it, so a
// pointer from an earlier call must not be used after any of these.
CapturedHTTPData* HTTPClient::CaptureGet() {
    return Renewed(impl_->captured, [&] { return new CapturedHTTPData(*this); });
}

void HTTPClient::CaptureClear() {
    // Out of its slot first, so that the slot is empty while the object tears down.
    ChildObject<CapturedHTTPData> released = std::move(impl_->captured);
    // Assigned explicitly, so the slot's emptiness does not depend on what moving leaves behind.
    // The old object goes when `released` leaves scope.
    impl_->captured = ChildObject<CapturedHTTPData>();
}

void HTTPClient::LatencyEnable(bool enable) {
    impl_->latencyEnabled.set(enable, [&] { send<Commands::SetLatencyEnabled>(enable ? 1 : 0); });
}

bool HTTPClient::IsLatencyEnabled() const { return impl_->latencyEnabled.get(); }

// ---- waits and the URI port --------------------------------------------------------------------

namespace Detail {
namespace {

constexpr long long MillisecondNs = 1000000LL;
constexpr long long SecondNs = 1000000000LL;

// Integer milliseconds: 100 gives 110, 121, 133, and 950 gives 1045, cut to 1000. A step below 10
// would never grow, since 9 * 11 / 10 is 9 again; both starting steps are well above that.
long long NextStep(long long step) { return std::min<long long>(step * 11 / 10, 1000); }

}  // namespace

bool WaitForRequest(RequestWait goal, long long timeout, const std::function<HTTPRequestStatus()>& poll,
                    const std::function<void(long long)>& sleep, const std::function<void()>& onError) {
    long long remaining = timeout;
    long long step = goal == RequestWait::Connected ? 100 : 50;
    for (;;) {
        const HTTPRequestStatus status = poll();
        switch (status) {
            case HTTPRequestStatus::Configuration: throw PrivateExceptions::InvalidActionForState(status);
            case HTTPRequestStatus::Running:
                if (goal == RequestWait::Connected) return true;
                break;
            case HTTPRequestStatus::Finished: return true;
            case HTTPRequestStatus::Stopped:
                if (goal == RequestWait::Connected) throw ConfigError(status);
                throw PrivateExceptions::InvalidActionForState(status);
            case HTTPRequestStatus::Error:
                // May throw a more exact error itself; the TechnicalError below is reached only
                // when it returns.
                onError();
                throw TechnicalError(status);
            case HTTPRequestStatus::Scheduled:
            case HTTPRequestStatus::Connecting: break;
        }
        // Waiting: a whole step while it fits the rule of the goal, else the rest at once, and
        // after a last poll the wait is over.
        const bool wholeStep = goal == RequestWait::Connected ? step * MillisecondNs < remaining : remaining > SecondNs;
        // Connected with 250 ms sleeps 100, 110, then the remaining 40, and polls four times.
        // Finished with 1040 ms sleeps 50, then the remaining 990 at once, and polls three times.
        if (wholeStep) {
            sleep(step * MillisecondNs);
            // Cannot go below zero: Connected takes only steps shorter than the rest, and Finished
            // takes steps of at most 1000 ms while more than that is left.
            remaining -= step * MillisecondNs;
            step = NextStep(step);
        } else if (remaining < 1) {
            // The status was read again at the top of the loop, so a request that got there during
            // the last sleep still counts as a success.
            return false;
        } else {
            sleep(remaining);
            remaining = 0;
        }
    }
}

int ParseUriPort(const std::string& text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
    // Remembered so that an empty text or a lone sign, where the loop reads no digit, is refused
    // below.
    const std::size_t firstDigit = i;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') break;
        value = value * 10 + (text[i] - '0');
        // Stops long before a long digit string could overflow value. The bound is one above the
        // int maximum because "-2147483648" is valid; "2147483648" passes here too and is refused
        // by the range test after the sign is applied.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) break;
    }
    if (negative) value = -value;
    if (i == firstDigit || i != text.size() || value > std::numeric_limits<int>::max() ||
        value < std::numeric_limits<int>::min()) {
        // Thrown as the type itself, not wrapped as boost::throw_exception would wrap it: scripts
        // see "boost::bad_lexical_cast: ..." with the type's own name.
        throw boost::bad_lexical_cast(typeid(std::string), typeid(int));
    }
    return static_cast<int>(value);
}

}  // namespace Detail
}  // namespace API
