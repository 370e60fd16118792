#include "port/VLANTag.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/Exception.h"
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
    ZephrodynePort* port_;
    int index_;
};

// One tag per port; the TPID is held here and never sent.
class RemoteVLANTag_WithoutStacking : public RemoteVLANTag {
public:
    explicit RemoteVLANTag_WithoutStacking(ZephrodynePort& port) : port_(&port) {}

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
    int tpid_ = 0x8100;
};

std::unique_ptr<RemoteVLANTag> AddOnServer(ZephrodynePort& port) {
    port.send<Commands::AddVLANTag>();
    if (!port.getClient()->hasCommand<Commands::GetCount>())
        return std::make_unique<RemoteVLANTag_WithoutStacking>(port);
    const int count = port.send<Commands::GetCount>();
    if (count < 1) throw TechnicalError("VLAN.GetCount answered " + std::to_string(count) + " after a tag was added");
    return std::make_unique<RemoteVLANTag_WithStacking>(port, count - 1);
}

// Reads through a cache: the first read asks, later reads answer from the cache.
template <class T, class Read> T Cached(std::optional<T>& cache, Read read) {
    if (!cache) cache = read();
    return *cache;
}

}  // namespace
}  // namespace Detail

class VLANTag::Impl {
public:
    explicit Impl(std::unique_ptr<Detail::RemoteVLANTag> remote) : remote(std::move(remote)) {}

    std::unique_ptr<Detail::RemoteVLANTag> remote;
    std::optional<int> id;
    std::optional<int> priority;
    std::optional<bool> dropEligible;
};

VLANTag::VLANTag(ZephrodynePort& port)
    : Layer25Configuration(port, "VLANTag"), impl_(std::make_unique<Impl>(Detail::AddOnServer(port))) {}

VLANTag::~VLANTag() = default;

VLANTag::Impl& VLANTag::impl() const {
    if (!impl_) throw std::runtime_error("VLANTag: used after Finalize");
    return *impl_;
}

void VLANTag::RegisterAttributes() {
    RegisterAttribute("ID", &VLANTag::IDGet);
    RegisterAttributeImpl("TPID", [this] {
        char text[16];
        std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned int>(impl().remote->getProtocolId()));
        return std::string(text);
    });
    RegisterAttribute("Priority", &VLANTag::PriorityGet);
    RegisterAttributeImpl("DropEligible", [this] { return std::string(DropEligibleGet() ? "1" : "0"); });
    Layer25Configuration::RegisterAttributes();
}

void VLANTag::Initialize() {
    Layer25Configuration::Initialize();
}

void VLANTag::Finalize() {
    impl_.reset();
    Layer25Configuration::Finalize();
}

int VLANTag::IDGet() const {
    Impl& i = impl();
    return Detail::Cached(i.id, [&] { return i.remote->getId(); });
}

void VLANTag::IDSet(int id) {
    impl().remote->setId(id);
    impl().id = id;
}

int VLANTag::PriorityGet() const {
    Impl& i = impl();
    return Detail::Cached(i.priority, [&] { return i.remote->getPriority(); });
}

void VLANTag::PrioritySet(int priority) {
    impl().remote->setPriority(priority);
    impl().priority = priority;
}

bool VLANTag::DropEligibleGet() const {
    Impl& i = impl();
    return Detail::Cached(i.dropEligible, [&] { return i.remote->getDropEligible(); });
}

void VLANTag::DropEligibleSet(bool dropEligible) {
    impl().remote->setDropEligible(dropEligible);
    impl().dropEligible = dropEligible;
}

int VLANTag::ProtocolIDGet() const { return impl().remote->getProtocolId(); }

void VLANTag::ProtocolIDSet(int tpid) { impl().remote->setProtocolId(tpid); }

}  // namespace API
