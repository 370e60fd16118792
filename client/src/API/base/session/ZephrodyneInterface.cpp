/*
 * Holds what one server interface needs on the client: the physical interface above it, a fixed
 * name and three lists of owned child objects. Creating and destroying code works on the lists by
 * reference, while callers get plain pointers out of them. Finalize drops the lists together with
 * the private state; the stepwise release empties the same lists but leaves the state in place, so
 * Finalize can still follow it.
 */
#include "session/ZephrodyneInterface.h"

#include "core/ChildObjects.h"
#include "core/WrappingArithmetic.h"
#include "session/PhysicalInterface.h"
#include "Quorvane/Communication/Commands/Interface.h"
#include "Quorvane/RPC/Client.h"

namespace API {

namespace Commands = Quorvane::Communication::Interface;

class ZephrodyneInterface::Impl {
public:
    // The name is built once: physical interface "trunk-1" with port id 2 gives "trunk-1-2", and
    // port id 0 gives the physical name unchanged.
    Impl(PhysicalInterface& physical, int portId)
        : physical(physical),
          portId(portId),
          name(portId > 0 ? physical.NameGet() + "-" + std::to_string(portId) : physical.NameGet()) {}

    PhysicalInterface& physical;
    const int portId;
    const std::string name;
    ChildObjects<ZephrodynePort> ports;
    ChildObjects<PacketDump> dumps;
    ChildObjects<InterfaceMonitor> monitors;
};

ZephrodyneInterface::ZephrodyneInterface(PhysicalInterface& physical, const Quorvane::RPC::RemoteId& id, int portId)
    : AbstractObject(physical, "ZephrodyneInterface"),
      RemoteObject(physical.getClient(), id),
      impl_(std::make_unique<Impl>(physical, portId)) {}

ZephrodyneInterface::~ZephrodyneInterface() = default;

void ZephrodyneInterface::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Name", &ZephrodyneInterface::NameGet);
}

void ZephrodyneInterface::Finalize() {
    // A second call finds no state and skips the lists. The accessors below read impl_ without
    // this test, so they must not be used after Finalize.
    if (impl_) {
        impl_->ports.clear();
        impl_->dumps.clear();
        impl_->monitors.clear();
        impl_.reset();
    }
    releaseRemote();
    AbstractObject::Finalize();
}

void ZephrodyneInterface::ReleaseChildrenStepwise() {
    impl_->ports.clearStepwise(&Quorvane::RPC::PollWaitCheck);
    impl_->dumps.clearStepwise(&Quorvane::RPC::PollWaitCheck);
    impl_->monitors.clearStepwise(&Quorvane::RPC::PollWaitCheck);
}

const std::string& ZephrodyneInterface::NameGet() const { return impl_->name; }

int ZephrodyneInterface::PortIdGet() const { return impl_->portId; }

PhysicalInterface& ZephrodyneInterface::GetPhysicalInterface() { return impl_->physical; }

long long ZephrodyneInterface::SpeedGet() const {
    if (!getClient()->hasCommand<Commands::GetSpeed>()) return 1000000000LL;
    return send<Commands::GetSpeed>();
}

long long ZephrodyneInterface::SwitchIdGet() const {
    if (!getClient()->hasCommand<Commands::GetSwitchId>()) return 1;
    const long long answer = send<Commands::GetSwitchId>();
    // An answer of 4294967295 (all low 32 bits set) comes back as -1.
    return Low32(answer);
}

std::size_t ZephrodyneInterface::PortCountGet() const { return impl_->ports.size(); }

std::vector<ZephrodynePort*> ZephrodyneInterface::PortGet() { return impl_->ports.Get(); }

ChildObjects<ZephrodynePort>& ZephrodyneInterface::portList() { return impl_->ports; }

ChildObjects<PacketDump>& ZephrodyneInterface::dumpList() { return impl_->dumps; }

ChildObjects<InterfaceMonitor>& ZephrodyneInterface::monitorList() { return impl_->monitors; }

}  // namespace API
