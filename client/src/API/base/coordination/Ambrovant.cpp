/*
 * Relays an agent's settings and state as commands to the coordination server, and keeps locally
 * the device id, capabilities, device information, child lists and pending replies. The remote
 * object must exist before Impl is built, because Impl's constructor already sends through its
 * owner. A run-control call passes through sendStep, which fills the step's slot, and awaitStep,
 * which waits on it until a deadline derived from the heartbeat intervals. Both forms of a step
 * share one slot, so an Async call followed by its blocking form sends one command. Capabilities
 * begin as a fixed table into which server reports are merged.
 */
#include "coordination/Ambrovant.h"

#include <exception>
#include <future>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "coordination/Convallo.h"
#include "coordination/DeviceInfo.h"
#include "coordination/ResponseClock.h"
#include "core/Capability.h"
#include "core/ChildObject.h"
#include "core/ChildObjects.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "core/UserIdentity.h"
#include "Quorvane/Communication/Capability.h"
#include "Quorvane/Communication/Commands/MobileDevice.h"
#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/Future.h"

namespace API {

namespace {

namespace Commands = Quorvane::Communication::MobileDevice;
using Quorvane::Communication::CapabilityList;
using Quorvane::Communication::CapabilityType;
using Quorvane::RPC::Future;
template <class V> using Record = Quorvane::Communication::Capability<V>;

// The capabilities every agent starts with, in order (type numbers 1 and 2 appear twice); the
// server's report then updates them or adds to them.
struct DefaultCapability {
    CapabilityType type;
    // Selects the record type built from the row: false turns value into a boolean by value != 0,
    // true passes it on as a number.
    bool integer;  // else boolean
    long long value;
    const char* versionAdded;
};
constexpr DefaultCapability sDefaultCapabilities[] = {
    {CapabilityType::IPv4, false, 1, "1.0.0"},
    {CapabilityType::IPv6, false, 0, "1.1.0"},
    {CapabilityType::IPv4, false, 1, "1.0.0"},
    {CapabilityType::IPv6, false, 0, "1.1.0"},
    {CapabilityType::VlanStacking, true, 0, "1.0.0"},
    {CapabilityType::TxLatency, false, 0, "1.1.0"},
    {CapabilityType::RxLatencyBasic, false, 0, "1.1.0"},
    {CapabilityType::RxLatencyDistribution, false, 0, "1.1.0"},
    {CapabilityType::RxLatencyDistributionOverTime, false, 0, "2.20.0"},
    {CapabilityType::TxOutOfSequence, false, 0, "2.14.0"},
    {CapabilityType::RxOutOfSequenceBasic, false, 0, "2.14.0"},
    {CapabilityType::ScenarioStop, false, 0, "2.18.0"},
    {CapabilityType::ScenarioLiveResultUpdates, false, 0, "2.21.0"},
    {CapabilityType::HttpRequestDuration, false, 1, "2.0.0"},
    {CapabilityType::HttpRequestSize, false, 0, "2.22.0"},
    {CapabilityType::HttpRequestUri, false, 0, "2.0.0"},
    {CapabilityType::TcpL4S, false, 0, "2.22.0"},
};

// The first capability of the record's type number takes the record (keeping its own kind);
// a type number not held yet appends a capability of the record's kind.
template <class V> void MergeCapability(ChildObjects<Capability>& capabilities, Ambrovant& owner, const Record<V>& record) {
    // The search is by type number alone, so where the table holds a type twice the later entry
    // keeps its default. Updating in place also keeps the Capability object, and pointers to it,
    // across a refresh.
    if (Capability* held = capabilities.Find([&](const Capability& c) { return c.TypeGet() == record.type; })) {
        held->Update(record);
    } else {
        capabilities.Add(new Capability(&owner, record));
    }
}

// A run-control request on its way, and its outcome once a call has taken the reply. Every call
// that waits for the request gets that outcome: the blocking call, and the same step taken again
// by a signal handler that runs while the first call waits.
template <class R> class PendingStep {
public:
    explicit PendingStep(Future<R> reply) : reply_(std::move(reply)) {}

    // Tells whether outcome() can answer without a long wait, waiting at most `within` for the
    // reply. taken_ is tested first because get() may be called on reply_ once only; after that
    // the answer lies in outcome_.
    bool ready(Detail::ResponseClock::duration within) const {
        return taken_ || reply_.wait_for(within) == std::future_status::ready;
    }
    // The outcome, taking the reply if no call has yet.
    R outcome() {
        if (!taken_) {
            // Set before get(), so that a reply that raises counts as taken too. Later calls then
            // rethrow the stored exception instead of reading reply_ a second time.
            taken_ = true;
            try {
                if constexpr (std::is_void_v<R>) {
                    reply_.get();
                    promise_.set_value();
                } else {
                    promise_.set_value(reply_.get());
                }
            } catch (...) {
                promise_.set_exception(std::current_exception());
            }
        }
        // A shared future can be read repeatedly: each caller gets the same value, or the same
        // exception thrown again.
        return outcome_.get();
    }

private:
    Future<R> reply_;
    bool taken_ = false;
    std::promise<R> promise_;
    // Must stay declared after promise_: members are initialised in declaration order, and this
    // one takes its future from the promise.
    std::shared_future<R> outcome_ = promise_.get_future().share();
};

// Shared ownership lets a waiting call keep its request alive after the slot has been emptied or
// refilled. A null slot means that the step has no pending request.
template <class R> using StepSlot = std::shared_ptr<PendingStep<R>>;

}  // namespace

// Members in the reverse of their release order: the pending replies go first, then the device
// information, the capabilities and the scenario children (streams first, HTTP clients last).
class Ambrovant::Impl {
public:
    // Runs while the owner is still being constructed and its impl_ is not yet set. Code called
    // from here must therefore use Impl's own members and the owner's remote connection, not owner
    // methods that go through impl_.
    Impl(Ambrovant& owner, Convallo& convallo, std::string deviceId)
        : convallo(convallo), deviceId(std::move(deviceId)), owner(owner) {
        deviceInfo = ChildObject<DeviceInfo>(new DeviceInfo(owner));
        initializeCapabilities();
    }

    void initializeCapabilities();
    void refreshCapabilities();
    long long calculateResponseTimeout() const;

    // The two forms of a run-control step over its slot.
    template <class Cmd> void sendStep(StepSlot<typename Cmd::result_type>& slot) {
        // A filled slot means the command is already on its way, so PrepareAsync called twice
        // sends Prepare once.
        if (slot) return;
        // The slot is assigned only after the send has succeeded; if send_async throws, it stays
        // empty and the next call sends again.
        slot = std::make_shared<PendingStep<typename Cmd::result_type>>(owner.send_async<Cmd>());
    }
    template <class R> R awaitStep(StepSlot<R>& slot, const char* step) {
        // Held here: a handler that takes the same step while this call waits empties the slot. The
        // I/O thread reads the reply from now on, so that the request may outlive the connection
        // when a handler removes the server.
        const StepSlot<R> pending = slot;
        pending->ready(Detail::ResponseClock::duration::zero());
        // This asks the server for the heartbeat intervals after the step's own command has gone
        // out. The deadline is taken once those answers are in, so their round trips do not
        // shorten the wait. If one of them raises, the slot still holds the pending reply.
        const long long timeoutMs = calculateResponseTimeout();
        Detail::ResponseClock& clock = Detail::CurrentResponseClock();
        const auto deadline = Detail::ResponseDeadline(clock.now(), timeoutMs);
        const bool ready = clock.waitUntil(
            [&pending](Detail::ResponseClock::duration within) { return pending->ready(within); }, deadline);
        if (!ready) throw ResponseTimeout(step);
        // A handler may have finished this step during the wait and sent it anew. The slot then
        // holds a different request, which the comparison leaves in place.
        if (slot == pending) slot.reset();  // the next call of the step sends anew, whatever the reply holds
        return pending->outcome();
    }
    template <class Cmd> typename Cmd::result_type runStep(StepSlot<typename Cmd::result_type>& slot, const char* step) {
        sendStep<Cmd>(slot);
        return awaitStep(slot, step);
    }

    Convallo& convallo;
    const std::string deviceId;
    Detail::AgentChildLists children;  // each child class adds its kind (AgentChildLists.h)
    ChildObjects<Capability> capabilities;
    ChildObject<DeviceInfo> deviceInfo;
    Ambrovant& owner;
    // One slot per step, so different steps can be pending at the same time. Only Start's reply
    // carries a value.
    StepSlot<void> prepare;
    StepSlot<long long> start;
    StepSlot<void> stop;
    StepSlot<void> result;
};

// Fills an empty list from the table and then merges the server's report. The rows come first so
// that the report finds entries to update, and so that a server without the report command still
// yields the full default list. Since the constructor runs this, the calls from the getters
// normally stop at the first line and send nothing.
void Ambrovant::Impl::initializeCapabilities() {
    if (!capabilities.empty()) return;
    for (const DefaultCapability& row : sDefaultCapabilities) {
        if (row.integer) {
            capabilities.Add(new Capability(&owner, Record<long long>(row.type, row.value, row.versionAdded)));
        } else {
            capabilities.Add(new Capability(&owner, Record<bool>(row.type, row.value != 0, row.versionAdded)));
        }
    }
    refreshCapabilities();
}

// Merges booleans, then integers, then strings. Nothing is removed: a capability that the report
// leaves out keeps its previous value, and a server without the command leaves the list as it is.
void Ambrovant::Impl::refreshCapabilities() {
    if (!owner.getClient()->hasCommand<Commands::CapabilitiesGet>()) return;
    // The whole report is fetched before the first merge, so a failed request leaves the
    // capabilities untouched.
    const CapabilityList report = owner.send<Commands::CapabilitiesGet>();
    for (const Record<bool>& r : report.booleans) MergeCapability(capabilities, owner, r);
    for (const Record<long long>& r : report.integers) MergeCapability(capabilities, owner, r);
    for (const Record<std::string>& r : report.strings) MergeCapability(capabilities, owner, r);
}

// Asks for the intervals anew on each wait, so a changed heartbeat setting takes effect with the
// next blocking step. It costs two requests, or one on a server without the scenario heartbeat
// command.
long long Ambrovant::Impl::calculateResponseTimeout() const {
    const long long heartbeat = owner.send<Commands::GetHeartbeatInterval>();
    return Detail::ResponseTimeoutMs(heartbeat, owner.ScenarioHeartbeatIntervalGet());
}

// The base classes are complete when the body runs, so send can already address the attached
// object. The id is read first because Impl stores it as a constant.
Ambrovant::Ambrovant(Convallo& convallo, const Quorvane::RPC::RemoteId& id)
    : AbstractObject(convallo, "Ambrovant"), RemoteObject(&convallo.getClient(), id) {
    std::string deviceId = send<Commands::DeviceIdGet>();
    impl_ = std::make_unique<Impl>(*this, convallo, std::move(deviceId));
}

// The server object is created while the RemoteObject base is initialised, which comes before
// impl_ and so before Impl sends its first command. The given device id is stored as it is, not
// read back.
Ambrovant::Ambrovant(Convallo& convallo, const std::string& deviceId)
    : AbstractObject(convallo, "Ambrovant"),
      RemoteObject(&convallo.getClient(), RemoteObject::createdBy<Commands::Create>(
                                                 convallo.getClient(), std::make_tuple(deviceId, IdentifyUser()))),
      impl_(std::make_unique<Impl>(*this, convallo, deviceId)) {}

Ambrovant::~Ambrovant() = default;

// DeviceID is answered from the value held in Impl; the other getters ask the server, except
// ScenarioHeartBeatInterval where its command is not listed.
void Ambrovant::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("AppVersion", &Ambrovant::AppVersionGet);
    RegisterAttribute("DeviceID", &Ambrovant::DeviceIdentifierGet);
    RegisterAttribute("HeatbeatCount", &Ambrovant::HeartbeatCountGet);
    RegisterAttribute("HeartBeatInterval", &Ambrovant::HeartbeatIntervalGet);
    RegisterAttribute("ScenarioHeartBeatInterval", &Ambrovant::ScenarioHeartbeatIntervalGet);
    RegisterAttribute("ScenarioDuration", &Ambrovant::ScenarioDurationGet);
    RegisterAttribute("HeartbeatMaxFailCount", &Ambrovant::HeartbeatMaxFailcountGet);
    RegisterAttribute("HeartbeatTimestampLast", &Ambrovant::HeartbeatTimestampLastGet);
    RegisterAttribute("Locked", &Ambrovant::LockGet);
    RegisterAttribute("LockOwner", &Ambrovant::LockOwnerGet);
    RegisterAttribute("State", &Ambrovant::StatusGet);
}

// The order matters: releasing Impl tears down the children, which were created under this agent's
// remote id, while the agent still exists on the server. Methods that go through impl_ must not be
// called afterwards.
void Ambrovant::Finalize() {
    impl_.reset();
    releaseRemote();
    AbstractObject::Finalize();
}

void Ambrovant::RefreshImpl() { impl_->refreshCapabilities(); }

// Const, yet it returns a list that can be changed, because the const ChildGet shares it with
// ChildAdd and ChildRemove.
Detail::AgentChildLists& Ambrovant::childLists() const { return impl_->children; }

std::string Ambrovant::DeviceIdentifierGet() const { return impl_->deviceId; }

Convallo* Ambrovant::ConvalloGet() { return &impl_->convallo; }

const Convallo* Ambrovant::ConvalloGet() const { return &impl_->convallo; }

DeviceInfo* Ambrovant::DeviceInfoGet() const { return impl_->deviceInfo.Get(); }

std::string Ambrovant::AppVersionGet() const { return send<Commands::AppVersionGet>(); }

long long Ambrovant::HeartbeatCountGet() const { return send<Commands::GetHeartbeatCount>(); }

long long Ambrovant::HeartbeatIntervalGet() const { return send<Commands::GetHeartbeatInterval>(); }

void Ambrovant::HeartbeatIntervalSet(long long interval) { send<Commands::SetHeartbeatInterval>(interval); }

long long Ambrovant::HeartbeatMaxFailcountGet() const { return send<Commands::GetHeartbeatMaxFailCount>(); }

void Ambrovant::HeartbeatMaxFailcountSet(long long maxAttempts) { send<Commands::SetHeartbeatMaxFailCount>(maxAttempts); }

long long Ambrovant::HeartbeatTimestampLastGet() const { return send<Commands::GetHeartbeatLastTimestamp>(); }

long long Ambrovant::ScenarioDurationGet() const { return send<Commands::ScenarioDurationGet>(); }

void Ambrovant::ScenarioDurationSet(long long duration) const { send<Commands::ScenarioDurationSet>(duration); }

// The 0 for a server without the command drops out of ResponseTimeoutMs, whose other term is at
// least 10000.
long long Ambrovant::ScenarioHeartbeatIntervalGet() const {
    if (!getClient()->hasCommand<Commands::GetScenarioHeartbeatInterval>()) return 0;
    return send<Commands::GetScenarioHeartbeatInterval>();
}

void Ambrovant::ScenarioHeartbeatIntervalSet(long long interval) {
    if (!getClient()->hasCommand<Commands::SetScenarioHeartbeatInterval>()) throw UnsupportedFeature();
    send<Commands::SetScenarioHeartbeatInterval>(interval);
}

void Ambrovant::Lock(bool lock) const { send<Commands::Lock>(lock); }

bool Ambrovant::LockTry(bool lock, bool expectedState) const { return send<Commands::TryLock>(lock, expectedState); }

bool Ambrovant::LockGet() const { return send<Commands::LockGet>(); }

std::string Ambrovant::LockOwnerGet() const { return send<Commands::LockOwnerGet>(); }

bool Ambrovant::LockIsOwner() const { return send<Commands::LockIsOwner>(); }

DeviceStatus Ambrovant::StatusGet() const { return Detail::DeviceStatusFromWire(send<Commands::StateGet>()); }

std::string Ambrovant::LogGet() const { return send<Commands::LogGet>(); }

void Ambrovant::LogClear() const { send<Commands::LogClear>(); }

LogLevel Ambrovant::LogLevelGet() const { return Detail::LogLevelFromWire(send<Commands::LogLevelGet>()); }

void Ambrovant::LogLevelSet(LogLevel level) const { send<Commands::LogLevelSet>(Detail::LogLevelToWire(level)); }

std::vector<Capability*> Ambrovant::CapabilityListGet() const {
    impl_->initializeCapabilities();
    return impl_->capabilities.Get();
}

Capability* Ambrovant::CapabilityGetByName(const std::string& name) const {
    impl_->initializeCapabilities();
    return CapabilityByName(impl_->capabilities.Get(), name);
}

// Only the exception for an unknown name becomes false; other errors reach the caller.
bool Ambrovant::CapabilityIsSupported(const std::string& name) const {
    const Capability* capability = nullptr;
    try {
        capability = CapabilityGetByName(name);
    } catch (const PrivateExceptions::UnsupportedConfig&) {
        return false;
    }
    // The pointer is set here, since the lookup either returned a capability or raised.
    return CapabilitySupported(*capability);
}

void Ambrovant::Prepare() { impl_->runStep<Commands::Prepare>(impl_->prepare, "Ambrovant::Prepare"); }

void Ambrovant::PrepareAsync() { impl_->sendStep<Commands::Prepare>(impl_->prepare); }

long long Ambrovant::Start() { return impl_->runStep<Commands::Start>(impl_->start, "Ambrovant::Start"); }

void Ambrovant::StartAsync() { impl_->sendStep<Commands::Start>(impl_->start); }

namespace {

void RequireStop(const Ambrovant& agent) {
    if (!agent.getClient()->hasCommand<Commands::Stop>())
        throw UnsupportedFeature("This Convallo does not support stopping the Ambrovant.");
}

}  // namespace

// Does not use runStep, because sending must pass through the check in StopAsync. With a stop
// already pending, it goes straight to waiting for that reply.
void Ambrovant::Stop() {
    Impl& i = *impl_;
    if (!i.stop) StopAsync();
    i.awaitStep(i.stop, "Ambrovant::Stop");
}

void Ambrovant::StopAsync() {
    // Checked before sendStep, so a refusal leaves the stop slot empty.
    RequireStop(*this);
    impl_->sendStep<Commands::Stop>(impl_->stop);
}

void Ambrovant::ResultGet() { impl_->runStep<Commands::GetResult>(impl_->result, "Ambrovant::ResultGet"); }

void Ambrovant::ResultAsyncGet() { impl_->sendStep<Commands::GetResult>(impl_->result); }

void Ambrovant::ResultClear() { send<Commands::ClearResult>(); }

namespace Detail {

// Divides nanoseconds down to whole milliseconds before comparing, and both comparisons are
// strict. An h of 10000 gives t = 10000, while 10001 gives 20002. With h = 30000, t is 60000: an s
// of 45000 leaves it at 60000, and an s of 70000 raises the result to 140000.
long long ResponseTimeoutMs(long long heartbeatIntervalNs, long long scenarioHeartbeatIntervalNs) {
    const long long h = heartbeatIntervalNs / 1000000;
    const long long s = scenarioHeartbeatIntervalNs / 1000000;
    const long long t = h > 10000 ? 2 * h : 10000;
    return t < s ? 2 * s : t;
}

}  // namespace Detail
}  // namespace API
