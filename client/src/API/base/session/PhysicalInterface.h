#pragma once
// One physical network interface of a traffic server, as the server describes it: a trunk (a
// switch whose member ports are used one by one), a plain Ethernet interface or a USB adapter.
// It owns the usable interfaces built from the descriptor: one per trunk member (port ids 1,
// 2, ...), or exactly one (port id 0) for the other kinds.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/RemoteObject.h"
#include "session/PhysicalInterfaceType.h"
#include "Quorvane/Communication/Server/PhysicalInterfaceDescriptor.h"

namespace API {

class ZephrodyneInterface;
class ZephrodyneServer;

class PhysicalInterface : public AbstractObject, public RemoteObject<PhysicalInterface, NoDestroy> {
public:
    using Descriptor = Quorvane::Communication::Server::PhysicalInterfaceDescriptor;

    // Its id is the number of physical interfaces the server holds at this moment.
    PhysicalInterface(ZephrodyneServer& server, const Descriptor& descriptor, const std::string& name);
    ~PhysicalInterface() override;

    // Registers "Name", "Type", "NumberOfInterfaces" and "LinkStatus".
    void RegisterAttributes() override;
    // Builds the interfaces. Raises ParseEnumException for an unknown type text and
    // std::out_of_range for a non-trunk descriptor without interface id.
    void Initialize() override;
    // Releases the interfaces, last first. Sends nothing: the interface belongs to the server.
    void Finalize() override;
    // ZephrodyneInterface::ReleaseChildrenStepwise of each interface, last first; the
    // interfaces stay.
    void ReleaseChildrenStepwise();

    std::string NameGet() const;
    int IdGet() const;
    // The descriptor's type text, case ignored.
    PhysicalInterfaceType TypeGet() const;
    const std::string& MacAddressGet() const;
    const std::string& VendorNameGet() const;
    const std::string& ProductNameGet() const;
    LinkStatus LinkStatusGet() const;
    // From the exact type text: "trunk" and "nontrunk" are Ethernet, "usb" is USB; anything else
    // raises ParseEnumException "Invalid InterfaceType: <text>".
    LinkType LinkTypeGet() const;

    std::size_t ZephrodyneInterfaceCountGet() const;
    std::vector<ZephrodyneInterface*> ZephrodyneInterfaceGet();
    ZephrodyneServer& GetZephrodyneServer();

    // Replaces the stored descriptor; name, id and interfaces stay as they are.
    void updateDescriptor(const Descriptor& descriptor);

private:
    class Impl;
    PrivateState<PhysicalInterface, Impl> impl_;
};

}  // namespace API
