/*
 * Keeps one traffic port in step with its counterpart on the server. The constructor has the
 * server create the port and then makes one private state object, which owns the layers, child
 * lists, results and capabilities; Finalize releases that state before the server's port goes.
 * MDL, start and stop requests are passed straight on as commands. Layers go up from layer 2, with
 * the checks ahead of construction, and come down from the top. Capabilities are worked out on
 * first request from the server's report, version and series, and then kept.
 */
#include "port/ZephrodynePort.h"

#include <limits>
#include <stdexcept>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/CallInProgress.h"
#include "core/Capability.h"
#include "core/PrivateExceptions.h"
#include "core/UserIdentity.h"
#include "port/EthernetConfiguration.h"
#include "port/IPv4Configuration.h"
#include "port/IPv6Configuration.h"
#include "port/Layer2Configuration.h"
#include "port/Layer3Configuration.h"
#include "port/VLANTag.h"
#include "port/ZephrodynePortResultHistory.h"
#include "port/ZephrodynePortResultSnapshot.h"
#include "Quorvane/Communication/Capability.h"
#include "Quorvane/Communication/Commands/Port.h"
#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/Client.h"
#include "session/PhysicalInterface.h"
#include "session/ZephrodyneInterface.h"
#include "session/ZephrodyneServer.h"
#include "session/ZephrodyneServerServiceInfo.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::Port;
using Quorvane::Communication::CapabilityList;
using Quorvane::Communication::CapabilityType;
// The communication library's capability entry (type, value, version added). The alias keeps it
// apart from API::Capability, the object handed to scripts.
template <class V> using Record = Quorvane::Communication::Capability<V>;

// A version part: an optional sign and one or more decimal digits, nothing else, within 64 bits
// (with "-", down to -2^63); anything else raises std::bad_cast.
long long VersionNumber(const std::string& part) {
    const bool negative = !part.empty() && part[0] == '-';
    std::size_t i = !part.empty() && (part[0] == '-' || part[0] == '+') ? 1 : 0;
    // Catches both an empty part and a lone sign, so "2..4" fails on its middle part instead of
    // reading as 0.
    if (i == part.size()) throw std::bad_cast();
    unsigned long long magnitude = 0;
    // The negative range reaches one further than the positive one, so "-" raises the limit from
    // 2^63 - 1 to 2^63.
    const unsigned long long limit =
        static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + (negative ? 1 : 0);
    for (; i < part.size(); ++i) {
        if (part[i] < '0' || part[i] > '9') throw std::bad_cast();
        const unsigned digit = static_cast<unsigned>(part[i] - '0');
        // Tests before multiplying, so the unsigned value cannot pass the limit. With limit
        // 9223372036854775807 and 922337203685477580 read so far, a final 7 passes, while a final
        // 8 lowers the bound to 922337203685477579 and raises.
        if (magnitude > (limit - digit) / 10) throw std::bad_cast();
        magnitude = magnitude * 10 + digit;
    }
    if (!negative) return static_cast<long long>(magnitude);
    // A magnitude of 2^63 does not fit a long long, so it is reduced by one, negated and reduced
    // by one again. Zero ("-0") is taken out first because magnitude - 1 would wrap around.
    return magnitude == 0 ? 0 : -static_cast<long long>(magnitude - 1) - 1;
}

// The series whose ports cannot combine layer-4 checksums with transmit time stamps and whose
// VLAN stacking depends on the interface type.
bool IsRestrictedSeries(const std::string& series) {
    return series == "KV7A" || series == "PM3D" || series == "ZR8C";
}

// Looks at the type alone, not the value: a capability reported as false or 0 still counts as
// held.
template <class V> bool Holds(const std::vector<Record<V>>& records, CapabilityType type) {
    for (const Record<V>& r : records)
        if (r.type == type) return true;
    return false;
}

}  // namespace

namespace Detail {

void ParseServerVersion(const std::string& text, long long& major, long long& minor, long long& patch) {
    const std::size_t first = text.find('.');
    if (first == std::string::npos) throw std::logic_error("Unknown version format");
    const std::size_t second = text.find('.', first + 1);
    if (second == std::string::npos) throw std::logic_error("Unknown version format");
    major = VersionNumber(text.substr(0, first));
    // For "2.22.4" the full stops are at 1 and 4, so the middle part starts at 2 and has 4 - 1 - 1
    // = 2 characters, "22".
    minor = VersionNumber(text.substr(first + 1, second - first - 1));
    patch = VersionNumber(text.substr(second + 1));
}

}  // namespace Detail

// The port's client-side state. It is reached through impl_, which holds nothing once the port is
// finalized.
class ZephrodynePort::Impl {
public:
    explicit Impl(ZephrodynePort& port) : port(port) {}

    // Releases the children in the port's tear-down order.
    ~Impl() {
        // Spelled out because the implicit order would differ: members go in reverse order of
        // declaration, which would release the whole of lists, layer-2.5 objects included, before
        // layer 3. Here layer 3 goes between the kinds above it and those below it, and layer 2
        // follows once nothing stands on it.
        capabilities.clear();
        records = CapabilityList();
        lists.releaseAbove(PortChildKind::Layer3);
        layer3.reset();
        lists.releaseBelow(PortChildKind::Layer3);
        layer2.reset();
        history.reset();
        snapshot.reset();
    }

    void initializeCapabilities();
    Capability* findCapability(const std::string& name);

    ZephrodynePort& port;
    // Whether a Layer25VlanAdd of this port is under way (its waits may run script code).
    bool vlanAdding = false;
    ChildObject<ZephrodynePortResultSnapshot> snapshot;
    ChildObject<ZephrodynePortResultHistory> history;
    ChildObject<Layer2Configuration> layer2;
    ChildObject<Layer3Configuration> layer3;
    Detail::PortChildLists lists;
    // The server's report completed with the defaults; stored only after a capability object was
    // built for each entry.
    CapabilityList records;
    // Being non-empty also marks the list as filled, which works because the defaults guarantee
    // entries.
    ChildObjects<Capability> capabilities;
};

// Fills the capability list once. It asks the server for its report when that command is listed,
// adds defaults for the types the report lacks, and builds one object per entry. An exception
// leaves the list empty, so the next call starts again.
void ZephrodynePort::Impl::initializeCapabilities() {
    if (!capabilities.empty()) return;

    ZephrodyneServer& server = *port.ServerGet();
    const std::string version = server.ServiceInfoGet()->VersionGet();
    // These values stand when the version text lacks its two full stops, since the parser raises
    // that error before it stores anything.
    long long major = 2, minor = 0, patch = 0;
    // Only a text without its two full stops falls back to 2.0.0; a part that is no number leaves.
    try {
        Detail::ParseServerVersion(version, major, minor, patch);
    } catch (const std::logic_error& e) {
        QUORVANE_LOG(Quorvane::Logging::WARNING)
            << "ZephrodynePort: Unable to parse server version string '" << version << "': " << e.what();
    }
    // Compares major and minor only; the patch number plays no part. Version 2.22 passes
    // atLeast(20), 3.0 passes whatever minor is asked for, and 1.50 passes none.
    const auto atLeast = [&](long long wanted) { return major > 2 || (major == 2 && minor >= wanted); };

    CapabilityList list = records;
    if (port.getClient()->hasCommand<Commands::CapabilitiesGet>()) list = port.send<Commands::CapabilitiesGet>();

    const bool restricted = IsRestrictedSeries(server.ServiceInfoGet()->SeriesGet());
    // Default used only when the server reports no VlanStacking: 1 before version 2.3, from then
    // on 4, except for the restricted series, where the interface type decides.
    long long vlanStacking = 4;
    if (!atLeast(3)) {
        vlanStacking = 1;
    } else if (restricted) {
        switch (port.GetZephrodyneInterface().GetPhysicalInterface().TypeGet()) {
            case PhysicalInterfaceType::Trunk: vlanStacking = 2; break;
            case PhysicalInterfaceType::NonTrunk: vlanStacking = 3; break;
            // With 0 the capability is still listed, but CapabilityIsSupported answers false for
            // it.
            case PhysicalInterfaceType::NonTrunkUSB: vlanStacking = 0; break;
            default: vlanStacking = 4; break;
        }
    }

    // Defaults by type. Where a value depends on the version, the atLeast argument and the version
    // text must agree. A 2.21 server gets RxLatencyDistributionOverTime (20) and PacketDump (9) as
    // true and TcpL4S (22) as false.
    const struct {
        CapabilityType type;
        bool value;
        const char* versionAdded;
    } booleans[] = {
        {CapabilityType::IPv4, true, "2.0.0"},
        {CapabilityType::IPv6, true, "2.0.0"},
        {CapabilityType::TxLatency, true, "2.0.0"},
        {CapabilityType::RxLatencyBasic, true, "2.0.0"},
        {CapabilityType::RxLatencyDistribution, true, "2.0.0"},
        {CapabilityType::RxLatencyDistributionOverTime, atLeast(20), "2.20.0"},
        {CapabilityType::CombineL4ChecksumTxTimestamp, !restricted, "2.0.0"},
        {CapabilityType::TxOutOfSequence, true, "2.0.0"},
        {CapabilityType::RxOutOfSequenceBasic, true, "2.0.0"},
        {CapabilityType::PacketDump, atLeast(9), "2.9.0"},
        {CapabilityType::ScenarioStop, true, "2.0.0"},
        {CapabilityType::ScenarioLiveResultUpdates, true, "2.0.0"},
        {CapabilityType::HttpRequestDuration, true, "2.0.0"},
        {CapabilityType::HttpRequestSize, true, "2.0.0"},
        {CapabilityType::HttpRequestUri, true, "2.0.0"},
        {CapabilityType::TcpL4S, atLeast(22), "2.22.0"},
    };
    // The server's own entry wins: a default goes in only when the type is absent, so a reported
    // false is not overridden by the version rule.
    for (const auto& d : booleans)
        if (!Holds(list.booleans, d.type)) list.booleans.emplace_back(d.type, d.value, d.versionAdded);
    if (!Holds(list.integers, CapabilityType::VlanStacking))
        list.integers.emplace_back(CapabilityType::VlanStacking, vlanStacking, "2.0.0");

    try {
        // Booleans, integers, then texts: this is the order scripts see in the list, and the one
        // in which a name is looked up.
        for (const Record<bool>& r : list.booleans) capabilities.Add(new Capability(&port, r));
        for (const Record<long long>& r : list.integers) capabilities.Add(new Capability(&port, r));
        for (const Record<std::string>& r : list.strings) capabilities.Add(new Capability(&port, r));
    } catch (...) {
        // A partly built list would pass the check at the top as complete, so it is emptied before
        // the error goes on.
        capabilities.clear();
        throw;
    }
    records = std::move(list);
}

// Fills the list first if needed, so a lookup by name may send a request and raise the errors of
// the fill as well as that of an unknown name.
Capability* ZephrodynePort::Impl::findCapability(const std::string& name) {
    initializeCapabilities();
    return CapabilityByName(capabilities.Get(), name);
}

// The Create command runs while the base classes are built, so when it fails no private state has
// been made. Impl only stores the reference to the port, which is not fully constructed at that
// point.
ZephrodynePort::ZephrodynePort(ZephrodyneInterface& interface)
    : AbstractObject(interface, "ZephrodynePort"),
      RemoteObject(interface.getClient(), RemoteObject::created<Commands::Create>(interface, IdentifyUser())),
      interface_(interface),
      impl_(std::make_unique<Impl>(*this)) {}

ZephrodynePort::~ZephrodynePort() = default;

void ZephrodynePort::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Name", &ZephrodynePort::InterfaceNameGet);
    RegisterAttribute("MDL", &ZephrodynePort::MDLGet);
    RegisterAttribute("Maximum MDL", &ZephrodynePort::MDLMaximumGet);
}

// The order matters: the children are released while the port still exists on the server, then the
// port's own server object, then the base class part.
void ZephrodynePort::Finalize() {
    impl_.reset();
    releaseRemote();
    AbstractObject::Finalize();
}

const std::string& ZephrodynePort::InterfaceNameGet() const { return interface_.NameGet(); }

ZephrodyneInterface& ZephrodynePort::GetZephrodyneInterface() { return interface_; }

ZephrodyneServer* ZephrodynePort::ServerGet() {
    // Taken from a reference and therefore not null; initializeCapabilities dereferences it
    // without a check.
    return &interface_.GetPhysicalInterface().GetZephrodyneServer();
}

long long ZephrodynePort::InterfaceSpeedGet() const { return interface_.SpeedGet(); }

long long ZephrodynePort::InterfaceSwitchIdGet() const { return interface_.SwitchIdGet(); }

unsigned int ZephrodynePort::MDLGet() const { return static_cast<unsigned int>(send<Commands::GetMDL>()); }

void ZephrodynePort::MDLSet(unsigned int mdl) { send<Commands::SetMDL>(static_cast<int>(mdl)); }

unsigned int ZephrodynePort::MDLMaximumGet() const {
    return static_cast<unsigned int>(send<Commands::GetMaximumMDL>());
}

void ZephrodynePort::Start() { send<Commands::Start>(); }

void ZephrodynePort::Stop() { send<Commands::Stop>(); }

ZephrodynePortResultSnapshot* ZephrodynePort::ResultGet() {
    Impl& i = *impl_;
    return KeptOrMade(i.snapshot, [&] { return new ZephrodynePortResultSnapshot(*this); });
}

ZephrodynePortResultHistory* ZephrodynePort::ResultHistoryGet() {
    Impl& i = *impl_;
    return KeptOrMade(i.history, [&] { return new ZephrodynePortResultHistory(*this); });
}

// The local results are cleared before the command is sent, so an error from the server leaves
// them cleared.
void ZephrodynePort::ResultClear() {
    Impl& i = *impl_;
    if (i.history) i.history->Clear();
    if (i.snapshot) i.snapshot->Clear();
    send<Commands::ResetCounters>();
}

std::vector<Capability*> ZephrodynePort::CapabilityListGet() const {
    impl_->initializeCapabilities();
    return impl_->capabilities.Get();
}

Capability* ZephrodynePort::CapabilityGetByName(const std::string& name) const {
    return impl_->findCapability(name);
}

bool ZephrodynePort::CapabilityIsSupported(const std::string& name) const {
    const Capability* capability = nullptr;
    try {
        capability = impl_->findCapability(name);
    } catch (const PrivateExceptions::UnsupportedConfig&) {
        return false;
    }
    return CapabilitySupported(*capability);
}

void ZephrodynePort::requireLayer2Free() const {
    if (impl_->layer2) throw PrivateExceptions::Layer2AlreadySet();
}

void ZephrodynePort::requireLayer3Free() const {
    // Called for its exception alone: without a layer 2 it raises Layer2NotSet, which therefore
    // comes before any complaint about layer 3.
    Layer2Get();
    if (impl_->layer3) throw PrivateExceptions::Layer3AlreadySet();
}

Layer2Configuration* ZephrodynePort::installLayer2(Layer2Configuration* layer) {
    // The local slot owns the new layer while it is initialized; if that fails, the port's slot
    // has not been touched.
    ChildObject<Layer2Configuration> slot(layer);
    impl_->layer2 = std::move(slot);
    return layer;
}

Layer3Configuration* ZephrodynePort::installLayer3(Layer3Configuration* layer) {
    ChildObject<Layer3Configuration> slot(layer);
    // Script code that the wait for the new server object ran may have set the layer meanwhile:
    // that one stays, and the new one goes with the slot.
    if (impl_->layer3) throw PrivateExceptions::Layer3AlreadySet();
    impl_->layer3 = std::move(slot);
    return layer;
}

Layer2Configuration* ZephrodynePort::Layer2Get() const {
    if (!impl_->layer2) throw PrivateExceptions::Layer2NotSet();
    return impl_->layer2.Get();
}

Layer3Configuration* ZephrodynePort::Layer3Get() const {
    if (!impl_->layer3) throw PrivateExceptions::Layer3NotSet();
    return impl_->layer3.Get();
}

EthernetConfiguration* ZephrodynePort::Layer2EthIISet() { return Layer2Create<EthernetConfiguration>(this); }

EthernetConfiguration* ZephrodynePort::Layer2EthIIGet() const {
    // A layer 2 of another kind gives a null cast and raises here, unlike the IPv4 and IPv6
    // getters below, which return null for the other version.
    auto* ethernet = dynamic_cast<EthernetConfiguration*>(Layer2Get());
    if (ethernet == nullptr) throw PrivateExceptions::Layer2EthIINotSet();
    return ethernet;
}

VLANTag* ZephrodynePort::Layer25VlanAdd() {
    // A new tag is addressed by the count after its add, so an add that script code run by the
    // waits of another add of this port made would take the same index: it is refused before it
    // sends anything. The mark goes on every way out, unless the port went meanwhile.
    const CallInProgress adding(
        *this, [](ZephrodynePort& port) { return port.impl_ ? &port.impl_->vlanAdding : nullptr; },
        "a VLAN tag is being added to this port");
    return ChildAdd<VLANTag>();
}

std::vector<VLANTag*> ZephrodynePort::Layer25VlanGet() const { return ChildGet<VLANTag>(); }

void ZephrodynePort::Layer25VlanRemove(VLANTag& tag) { ChildRemove(tag); }

IPv4Configuration* ZephrodynePort::Layer3IPv4Set() { return Layer3Create<IPv4Configuration>(*this); }

IPv6Configuration* ZephrodynePort::Layer3IPv6Set() { return Layer3Create<IPv6Configuration>(*this); }

IPv4Configuration* ZephrodynePort::Layer3IPv4Get() const { return Layer3GetAs<IPv4Configuration>(); }

IPv6Configuration* ZephrodynePort::Layer3IPv6Get() const { return Layer3GetAs<IPv6Configuration>(); }

// Const, yet it returns lists that can be changed: the port's constness does not reach through
// impl_. ChildGet, itself const, relies on this.
Detail::PortChildLists& ZephrodynePort::childLists() const { return impl_->lists; }

}  // namespace API
