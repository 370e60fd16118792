/*
 * Drives the server's field modifiers from two constant tables: one names the attribute and the
 * read and write commands of each setting, the other the Add command and the settings of each
 * kind. The constructor creates the remote modifier, then fills a local cache with one read per
 * setting of the kind. Getters and attributes answer from that cache alone, while SettingSet
 * writes to the server before it touches the cache.
 */
#include "frame/FrameFieldModifier.h"

#include <array>
#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

#include "core/PublicExceptions.h"
#include "frame/Frame.h"
#include "Quorvane/Communication/Commands/FrameModifier.h"

namespace API {

namespace Commands = Quorvane::Communication::FrameModifier;

namespace {

using Remote = Quorvane::RPC::AbstractClientObject;

// How one setting travels: its attribute and the commands that read and write it.
struct SettingWire {
    const char* attribute;
    // Plain function pointers let one table hold commands of different types; each points to an
    // instantiation of Read or Write below.
    long long (*read)(const Remote&);
    void (*write)(const Remote&, long long);
};

template <class Get> long long Read(const Remote& remote) { return remote.send<Get>(); }

// The cast goes to the type of the command's second argument, so one signature serves every setter
// whatever type its command takes.
template <class Set> void Write(const Remote& remote, long long value) {
    using Value = std::tuple_element_t<1, typename Set::argument_type>;
    remote.send<Set>(static_cast<Value>(value));
}

// Indexed by FrameFieldModifier::Setting.
const std::array<SettingWire, 6> kSettings{{
    {"Offset", &Read<Commands::GetFieldModifierOffset>, &Write<Commands::SetFieldModifierOffset>},
    {"Length", &Read<Commands::GetFieldModifierLength>, &Write<Commands::SetFieldModifierLength>},
    {"Initial value", &Read<Commands::GetFieldModifierInitialValue>, &Write<Commands::SetFieldModifierInitialValue>},
    {"Minimum value", &Read<Commands::GetFieldModifierMinimumValue>, &Write<Commands::SetFieldModifierMinimumValue>},
    {"Maximum value", &Read<Commands::GetFieldModifierMaximumValue>, &Write<Commands::SetFieldModifierMaximumValue>},
    {"Step", &Read<Commands::GetFieldModifierValueStep>, &Write<Commands::SetFieldModifierValueStep>},
}};

// Must keep the order of both kSettings and FrameFieldModifier::Setting, because a Setting is cast
// straight to a row index: Setting::Maximum is 4, and row 4 is "Maximum value".
enum : std::size_t { Offset, Length, InitialValue, Minimum, Maximum, Step };

// How a kind is made, which settings it has (read when it is made, in this order), and which of
// them a change of a value reads back (in this order).
struct KindWire {
    bool (*listed)(const Quorvane::RPC::Client&);
    Quorvane::RPC::RemoteId (*add)(const Frame&);
    std::vector<std::size_t> settings;
    // Each entry must also be in `settings`, or a change would read back something the kind does
    // not have.
    std::vector<std::size_t> values;
};

template <class Add> bool Listed(const Quorvane::RPC::Client& client) { return client.hasCommand<Add>(); }
template <class Add> Quorvane::RPC::RemoteId AddFor(const Frame& frame) {
    return RemoteObject<FrameFieldModifier, Commands::DestroyFieldModifier>::created<Add>(frame);
}

// Indexed by FrameFieldModifier::Kind.
const std::array<KindWire, 2> kKinds{{
    {&Listed<Commands::AddIncrementalFieldModifier>, &AddFor<Commands::AddIncrementalFieldModifier>,
     {Offset, Length, InitialValue, Minimum, Maximum, Step},
     {InitialValue, Minimum, Maximum}},
    {&Listed<Commands::AddRandomFieldModifier>, &AddFor<Commands::AddRandomFieldModifier>,
     {Offset, Length, Minimum, Maximum},
     {Minimum, Maximum}},
}};

bool IsValue(std::size_t setting) { return setting == InitialValue || setting == Minimum || setting == Maximum; }

}  // namespace

// The settings kept, indexed by the settings table.
class FrameFieldModifier::Values : public std::array<long long, kSettings.size()> {};

namespace {

// The new modifier's id; a server that does not list the kind's Add command raises first.
Quorvane::RPC::RemoteId AddModifier(const KindWire& wire, const Frame& frame) {
    // Runs while the RemoteObject base is being initialised, so a throw here leaves no server
    // object to remove.
    if (!wire.listed(*frame.getClient())) throw UnsupportedFeature("Frame Field Modifiers");
    return wire.add(frame);
}

}  // namespace

// The base initialisers run before the members, so the parameter `kind` is used there and not
// kind_.
FrameFieldModifier::FrameFieldModifier(Frame& frame, const std::string& name, Kind kind)
    : AbstractObject(frame, name),
      RemoteObject(frame.getClient(), AddModifier(kKinds[static_cast<std::size_t>(kind)], frame)),
      frame_(frame),
      kind_(kind) {
    // Filled locally and moved into values_ only when all reads succeeded. Slots the kind lacks
    // stay 0: a random modifier never fills InitialValue or Step.
    auto values = std::make_unique<Values>();
    for (const std::size_t setting : kKinds[static_cast<std::size_t>(kind)].settings)
        (*values)[setting] = kSettings[setting].read(*this);
    values_ = std::move(values);
}

FrameFieldModifier::~FrameFieldModifier() = default;

void FrameFieldModifier::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    // The lambda copies the index but looks the value up when called, so an attribute follows
    // later changes. A random modifier registers four attributes, an incremental one six.
    for (const std::size_t setting : kKinds[static_cast<std::size_t>(kind_)].settings)
        RegisterAttributeImpl(kSettings[setting].attribute,
                              [this, setting] { return std::to_string(SettingGet(static_cast<Setting>(setting))); });
}

void FrameFieldModifier::Finalize() {
    // SettingGet and SettingSet dereference values_ without a test, so neither may be called from
    // here on.
    values_.reset();
    releaseRemote();
    AbstractObject::Finalize();
}

Frame& FrameFieldModifier::FrameGet() const { return frame_; }

long long FrameFieldModifier::SettingGet(Setting setting) const { return (*values_)[static_cast<std::size_t>(setting)]; }

void FrameFieldModifier::SettingSet(Setting setting, long long value) {
    Values& kept = *values_;
    const auto index = static_cast<std::size_t>(setting);
    // Written first, so that a refusal leaves the cache as it was.
    kSettings[index].write(*this, value);
    if (!IsValue(index)) {
        kept[index] = value;
        return;
    }
    // Setting an incremental modifier's minimum to 10 reads back initial value, minimum and
    // maximum; if the server raised the initial value to 10 as well, the cache shows that.
    for (const std::size_t reread : kKinds[static_cast<std::size_t>(kind_)].values)
        kept[reread] = kSettings[reread].read(*this);
}

}  // namespace API
