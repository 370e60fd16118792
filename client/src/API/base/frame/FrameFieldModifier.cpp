#include "frame/FrameFieldModifier.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "core/PublicExceptions.h"
#include "frame/Frame.h"
#include "Quorvane/Communication/Commands/FrameModifier.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

namespace Commands = Quorvane::Communication::FrameModifier;

namespace {

using Remote = Quorvane::RPC::AbstractClientObject;

// How one setting travels: its attribute and the commands that read and write it.
struct SettingWire {
    const char* attribute;
    long long (*read)(const Remote&);
    void (*write)(const Remote&, long long);
};

template <class Get> long long Read(const Remote& remote) { return remote.send<Get>(); }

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

enum : std::size_t { Offset, Length, InitialValue, Minimum, Maximum, Step };

// How a kind is made, which settings it has (read when it is made, in this order), and which of
// them a change of a value reads back (in this order).
struct KindWire {
    bool (*listed)(const Quorvane::RPC::Client&);
    Quorvane::RPC::RemoteId (*add)(const Frame&);
    std::vector<std::size_t> settings;
    std::vector<std::size_t> values;
};

template <class Add> bool Listed(const Quorvane::RPC::Client& client) { return client.hasCommand<Add>(); }
template <class Add> Quorvane::RPC::RemoteId AddFor(const Frame& frame) { return frame.send<Add>(); }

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

// The server's modifier: its id on the frame's connection and the settings kept. Letting it go
// removes the modifier from the server, one-way.
class FrameFieldModifier::Remote : public Quorvane::RPC::ClientObject<Remote> {
public:
    Remote(Quorvane::RPC::Client* client, Quorvane::RPC::RemoteId id) : ClientObject(client, std::move(id)) {}
    ~Remote() override { getClient()->send_no_return<Commands::DestroyFieldModifier>(getRemoteId()); }

    std::array<long long, kSettings.size()> values{};
};

FrameFieldModifier::FrameFieldModifier(Frame& frame, const std::string& name, Kind kind)
    : AbstractObject(frame, name), frame_(frame), kind_(kind) {
    const KindWire& wire = kKinds[static_cast<std::size_t>(kind)];
    if (!wire.listed(*frame.getClient())) throw UnsupportedFeature("Frame Field Modifiers");
    auto remote = std::make_unique<Remote>(frame.getClient(), wire.add(frame));
    for (const std::size_t setting : wire.settings) remote->values[setting] = kSettings[setting].read(*remote);
    remote_ = std::move(remote);
}

FrameFieldModifier::~FrameFieldModifier() = default;

void FrameFieldModifier::Finalize() {
    remote_.reset();
    AbstractObject::Finalize();
}

Frame& FrameFieldModifier::FrameGet() const { return frame_; }

void FrameFieldModifier::RegisterSettingAttributes() {
    for (const std::size_t setting : kKinds[static_cast<std::size_t>(kind_)].settings)
        RegisterAttributeImpl(kSettings[setting].attribute,
                              [this, setting] { return std::to_string(SettingGet(static_cast<Setting>(setting))); });
}

FrameFieldModifier::Remote& FrameFieldModifier::remote() const {
    if (!remote_) throw std::runtime_error("FrameFieldModifier: used after its release");
    return *remote_;
}

long long FrameFieldModifier::SettingGet(Setting setting) const {
    return remote().values[static_cast<std::size_t>(setting)];
}

void FrameFieldModifier::SettingSet(Setting setting, long long value) {
    Remote& r = remote();
    const auto index = static_cast<std::size_t>(setting);
    kSettings[index].write(r, value);
    if (!IsValue(index)) {
        r.values[index] = value;
        return;
    }
    for (const std::size_t reread : kKinds[static_cast<std::size_t>(kind_)].values)
        r.values[reread] = kSettings[reread].read(r);
}

}  // namespace API
