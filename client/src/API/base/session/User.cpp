#include "session/User.h"

#include "session/ZephrodyneInterface.h"

namespace API {

User::User(ZephrodyneInterface* interface, const std::string& name)
    : AbstractObject(interface, "User"), interface_(interface), name_(name) {}

User::~User() = default;

void User::RegisterAttributes() {
    RegisterAttribute("Name", &User::NameGet);
    AbstractObject::RegisterAttributes();
}

void User::Initialize() {
    AbstractObject::Initialize();
}

void User::Finalize() { AbstractObject::Finalize(); }

const std::string& User::NameGet() const { return name_; }

ZephrodyneInterface* User::InterfaceGet() const { return interface_; }

}  // namespace API
