/*
 * Keeps a copy of the server's descriptor and answers the type, link and vendor getters from it,
 * parsing its texts anew on each call, so a descriptor replaced through updateDescriptor shows in
 * the next answer. Initialize turns the interface ids of that descriptor into child objects.
 * Finalize drops the children and then the whole state, so the getters, which read impl_, belong
 * between construction and Finalize.
 */
#include "session/PhysicalInterface.h"

#include "core/ChildObjects.h"
#include "core/PrivateExceptions.h"
#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/Client.h"
#include "session/ZephrodyneInterface.h"
#include "session/ZephrodyneServer.h"

namespace API {

class PhysicalInterface::Impl {
public:
    Impl(ZephrodyneServer& server, int id, const Descriptor& descriptor, const std::string& name)
        : server(server), id(id), descriptor(descriptor), name(name) {}

    ZephrodyneServer& server;
    const int id;
    Descriptor descriptor;
    const std::string name;
    ChildObjects<ZephrodyneInterface> interfaces;
};

// The base takes its remote id from the parameter, since impl_ is built only after the bases. With
// two physical interfaces already held by the server, the new one gets id 2.
PhysicalInterface::PhysicalInterface(ZephrodyneServer& server, const Descriptor& descriptor, const std::string& name)
    : AbstractObject(server, "PhysicalInterface"),
      RemoteObject(&server.getClient(), descriptor.getPhysicalInterfaceId()),
      impl_(std::make_unique<Impl>(server, static_cast<int>(server.PhysicalInterfacesGet().size()), descriptor, name)) {
    QUORVANE_LOG(Quorvane::Logging::TRACE) << "Created PhysicalInterface: " << static_cast<const void*>(this);
}

PhysicalInterface::~PhysicalInterface() = default;

void PhysicalInterface::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Name", &PhysicalInterface::NameGet);
    // TypeGet and LinkStatusGet return enumerations, so these two attributes convert them to text.
    // The descriptor is parsed when the attribute is read, and an unlisted text raises then, not
    // here.
    RegisterAttributeImpl("Type", [this] { return ConvertPhysicalInterfaceTypeToString(TypeGet()); });
    RegisterAttribute("NumberOfInterfaces", &PhysicalInterface::ZephrodyneInterfaceCountGet);
    RegisterAttributeImpl("LinkStatus", [this] { return ConvertLinkStatusToString(LinkStatusGet()); });
}

void PhysicalInterface::Initialize() {
    const std::vector<Quorvane::RPC::RemoteId> ids = impl_->descriptor.getInterfaceIds();
    if (ParsePhysicalInterfaceType(impl_->descriptor.getInterfaceType()) == PhysicalInterfaceType::Trunk) {
        int portId = 0;
        // The increment comes before use: three ids give port ids 1, 2 and 3, which leaves 0 to
        // the non-trunk case. A trunk without ids gets no interfaces and raises nothing.
        for (const Quorvane::RPC::RemoteId& id : ids) impl_->interfaces.Add(new ZephrodyneInterface(*this, id, ++portId));
    } else {
        // Only the first id counts here; further ids of a non-trunk descriptor are ignored.
        impl_->interfaces.Add(new ZephrodyneInterface(*this, ids.at(0), 0));
    }
    AbstractObject::Initialize();
}

void PhysicalInterface::Finalize() {
    // A repeated call passes over state that is already gone, while the two calls after this block
    // run again.
    if (impl_) {
        // The children go while impl_ is still in place, so one that reaches back during its
        // release, for instance through GetZephrodyneServer, still finds the state.
        impl_->interfaces.clear();
        impl_.reset();
    }
    releaseRemote();
    AbstractObject::Finalize();
}

void PhysicalInterface::ReleaseChildrenStepwise() {
    // The index is unsigned, so the loop counts from size down to 1 and subtracts inside: three
    // interfaces are visited as 2, 1, 0, and an empty list ends at once.
    for (std::size_t i = impl_->interfaces.size(); i > 0; --i) impl_->interfaces.at(i - 1)->ReleaseChildrenStepwise();
}

std::string PhysicalInterface::NameGet() const { return impl_->name; }

int PhysicalInterface::IdGet() const { return impl_->id; }

PhysicalInterfaceType PhysicalInterface::TypeGet() const {
    return ParsePhysicalInterfaceType(impl_->descriptor.getInterfaceType());
}

const std::string& PhysicalInterface::MacAddressGet() const { return impl_->descriptor.getMACAddress(); }

const std::string& PhysicalInterface::VendorNameGet() const { return impl_->descriptor.getVendorName(); }

const std::string& PhysicalInterface::ProductNameGet() const { return impl_->descriptor.getProductName(); }

LinkStatus PhysicalInterface::LinkStatusGet() const { return ParseLinkStatus(impl_->descriptor.getLinkStatus()); }

LinkType PhysicalInterface::LinkTypeGet() const {
    const std::string& type = impl_->descriptor.getInterfaceType();
    if (type == "trunk" || type == "nontrunk") return LinkType::Ethernet;
    if (type == "usb") return LinkType::USB;
    throw PrivateExceptions::ParseEnumException("Invalid InterfaceType: " + type);
}

std::size_t PhysicalInterface::ZephrodyneInterfaceCountGet() const { return impl_->interfaces.size(); }

std::vector<ZephrodyneInterface*> PhysicalInterface::ZephrodyneInterfaceGet() { return impl_->interfaces.Get(); }

ZephrodyneServer& PhysicalInterface::GetZephrodyneServer() { return impl_->server; }

// Initialize is not run again, so an id that is new in this descriptor gets no interface object.
void PhysicalInterface::updateDescriptor(const Descriptor& descriptor) { impl_->descriptor = descriptor; }

}  // namespace API
