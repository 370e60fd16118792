/*
 * Adds a VLAN tag to a port on the server and reads and changes its settings. AddOnServer sends
 * the add command, then picks one of two remotes: one that addresses tags by index, or one for
 * servers that have no tag count command. VLANTag works through Impl, which owns the remote and
 * caches ID, priority and drop eligibility, while the TPID bypasses the cache. Finalize destroys
 * Impl, so the accessors must not be used afterwards.
 */
#include "port/VLANTag.h"

#include <cstdio>
#include <string>

#include "core/CachedSetting.h"
#include "core/Exception.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/VLAN.h"
#include "Quorvane/RPC/Client.h"
#include "port/ZephrodynePort.h"

namespace API {
namespace Detail {
namespace {

namespace Commands = Quorvane::Communication::VLAN;

// How a tag reaches the server.
class RemoteVLANTag {
public:
    // Virtual because Impl deletes the chosen remote through a pointer to this base.
    virtual ~RemoteVLANTag() = default;
    virtual int getProtocolId() const = 0;
    virtual void setProtocolId(int tpid) = 0;
    virtual int getId() const = 0;
    virtual void setId(int id) = 0;
    virtual int getPriority() const = 0;
    virtual void setPriority(int priority) = 0;
    virtual bool getDropEligible() const = 0;
    virtual void setDropEligible(bool flag) = 0;
};

// Several tags per port, each addressed by its index.
class RemoteVLANTag_WithStacking : public RemoteVLANTag {
public:
    RemoteVLANTag_WithStacking(ZephrodynePort& port, int index) : port_(&port), index_(index) {}

    int getProtocolId() const override { return port_->send<Commands::GetProtocolIdByIndex>(index_).get(); }
    void setProtocolId(int tpid) override { port_->send<Commands::SetProtocolIdByIndex>(index_, tpid); }
    int getId() const override { return port_->send<Commands::GetIdByIndex>(index_); }
    void setId(int id) override { port_->send<Commands::SetIdByIndex>(index_, id); }
    int getPriority() const override { return port_->send<Commands::GetPriorityByIndex>(index_); }
    void setPriority(int priority) override { port_->send<Commands::SetPriorityByIndex>(index_, priority); }
    bool getDropEligible() const override { return port_->send<Commands::GetDropEligibleByIndex>(index_); }
    void setDropEligible(bool flag) override { port_->send<Commands::SetDropEligibleByIndex>(index_, flag); }

private:
    // Not owned: every accessor sends through the port, which must outlive this object.
    ZephrodynePort* port_;
    int index_;
};

// One tag per port; the TPID is held here and never sent.
class RemoteVLANTag_WithoutStacking : public RemoteVLANTag {
public:
    explicit RemoteVLANTag_WithoutStacking(ZephrodynePort& port) : port_(&port) {}

    // Answers without asking the server: the last value set through this object, or the default
    // below.
    int getProtocolId() const override { return tpid_; }
    void setProtocolId(int tpid) override { tpid_ = tpid; }
    int getId() const override { return port_->send<Commands::GetId>(); }
    void setId(int id) override { port_->send<Commands::SetId>(id); }
    int getPriority() const override { return port_->send<Commands::GetPriority>(); }
    void setPriority(int priority) override { port_->send<Commands::SetPriority>(priority); }
    bool getDropEligible() const override { return port_->send<Commands::GetDropEligible>(); }
    void setDropEligible(bool flag) override { port_->send<Commands::SetDropEligible>(flag); }

private:
    ZephrodynePort* port_;
    // The TPID of an IEEE 802.1Q tag, reported until setProtocolId replaces it.
    int tpid_ = 0x8100;
};

std::unique_ptr<RemoteVLANTag> AddOnServer(ZephrodynePort& port) {
    // The tag must be added before the count is read, since the index is taken from a count that
    // includes it: on a port with two tags the count becomes 3 and the new index 2.
    port.send<Commands::AddVLANTag>();
    // A server without the count command gets the commands that carry no index.
    if (!port.getClient()->hasCommand<Commands::GetCount>())
        return std::make_unique<RemoteVLANTag_WithoutStacking>(port);
    // The new tag is the last: its index is the count minus one, in 32-bit arithmetic, whatever
    // the count (0 gives -1, which the server's per-index commands then refuse).
    const int count = port.send<Commands::GetCount>();
    return std::make_unique<RemoteVLANTag_WithStacking>(port, static_cast<int>(static_cast<unsigned>(count) - 1u));
}

}  // namespace
}  // namespace Detail

class VLANTag::Impl {
public:
    explicit Impl(std::unique_ptr<Detail::RemoteVLANTag> remote) : remote(std::move(remote)) {}

    template <class T> using Setting = CachedSetting<T, GetterRule::AskOnce>;

    // The cached read and the set-then-store of one setting, through the remote's accessors.
    template <class T> T get(Setting<T> Impl::*setting, T (Detail::RemoteVLANTag::*ask)() const) {
        // A call through a member pointer still dispatches virtually, so this one body serves both
        // remotes and every cached setting. IDGet, for instance, pairs id with getId.
        return (this->*setting).get([&] { return (remote.get()->*ask)(); });
    }
    // T is deduced from all three arguments, so the setting, the accessor and the value must agree
    // on it: int for ID and priority, bool for drop eligibility.
    template <class T> void set(Setting<T> Impl::*setting, void (Detail::RemoteVLANTag::*send)(T), T value) {
        (this->*setting).set(value, [&] { (remote.get()->*send)(value); });
    }

    std::unique_ptr<Detail::RemoteVLANTag> remote;
    // There is no entry for the TPID: with the indexed remote, each read of it asks the server.
    Setting<int> id;
    Setting<int> priority;
    Setting<bool> dropEligible;
};

// The server's tag is added while impl_ is being initialised, so an error from those commands
// leaves the constructor and no VLANTag object comes into being.
VLANTag::VLANTag(ZephrodynePort& port)
    : Layer25Configuration(port, "VLANTag"), impl_(std::make_unique<Impl>(Detail::AddOnServer(port))) {}

VLANTag::~VLANTag() = default;

void VLANTag::RegisterAttributes() {
    RegisterAttribute("ID", &VLANTag::IDGet);
    // Formatted by hand to give hexadecimal, zero-padded to four digits: 33024 prints as "0x8100".
    // Even a full 32-bit value takes only ten characters and the terminator, so the buffer
    // suffices. The lambda uses impl_ when it runs, not when it is registered.
    RegisterAttributeImpl("TPID", [this] {
        char text[16];
        std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned int>(impl_->remote->getProtocolId()));
        return std::string(text);
    });
    RegisterAttribute("Priority", &VLANTag::PriorityGet);
    RegisterAttributeImpl("DropEligible", [this] { return std::string(DropEligibleGet() ? "1" : "0"); });
    Layer25Configuration::RegisterAttributes();
}

// Drops the remote and the cached values before the base is finalized. Destroying them sends no
// command to the server.
void VLANTag::Finalize() {
    impl_.reset();
    Layer25Configuration::Finalize();
}

int VLANTag::IDGet() const { return impl_->get(&Impl::id, &Detail::RemoteVLANTag::getId); }

// The value is passed on as given, with no range check here; the same holds for PrioritySet.
void VLANTag::IDSet(int id) { impl_->set(&Impl::id, &Detail::RemoteVLANTag::setId, id); }

int VLANTag::PriorityGet() const { return impl_->get(&Impl::priority, &Detail::RemoteVLANTag::getPriority); }

void VLANTag::PrioritySet(int priority) { impl_->set(&Impl::priority, &Detail::RemoteVLANTag::setPriority, priority); }

bool VLANTag::DropEligibleGet() const {
    return impl_->get(&Impl::dropEligible, &Detail::RemoteVLANTag::getDropEligible);
}

void VLANTag::DropEligibleSet(bool dropEligible) {
    impl_->set(&Impl::dropEligible, &Detail::RemoteVLANTag::setDropEligible, dropEligible);
}

int VLANTag::ProtocolIDGet() const { return impl_->remote->getProtocolId(); }

// Which remote was chosen decides the effect: the indexed one sends the value to the server, the
// other only remembers it for later reads.
void VLANTag::ProtocolIDSet(int tpid) { impl_->remote->setProtocolId(tpid); }

}  // namespace API
