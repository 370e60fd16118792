/*
 * Holds a reported user as a plain local object: the base stores a copy of the name and offers it
 * as an attribute, and User adds the interface it belongs to.
 */
#include "session/User.h"

#include "session/ZephrodyneInterface.h"

namespace API {

NamedUser::NamedUser(AbstractObject* parent, const std::string& objectName, const std::string& name)
    : AbstractObject(parent, objectName), name_(name) {}

NamedUser::~NamedUser() = default;

void NamedUser::RegisterAttributes() {
    RegisterAttribute("Name", &NamedUser::NameGet);
    AbstractObject::RegisterAttributes();
}

void NamedUser::Finalize() { AbstractObject::Finalize(); }

const std::string& NamedUser::NameGet() const { return name_; }

// The interface is handed to the base as object parent and kept again with its full type, so
// InterfaceGet needs no cast. The pointer is not owned.
User::User(ZephrodyneInterface* interface, const std::string& name)
    : NamedUser(interface, "User", name), interface_(interface) {}

User::~User() = default;

ZephrodyneInterface* User::InterfaceGet() const { return interface_; }

}  // namespace API
