#include "coordination/UserMobile.h"

#include "coordination/Convallo.h"

namespace API {

UserMobile::UserMobile(Convallo* owner, const std::string& uuid, const std::string& name)
    : AbstractObject(owner, "UserMobile"), uuid_(uuid), name_(name) {}

UserMobile::~UserMobile() = default;

void UserMobile::Initialize() {
    RegisterAttribute("Name", &UserMobile::NameGet);
    AbstractObject::Initialize();
}

void UserMobile::Finalize() { AbstractObject::Finalize(); }

const std::string& UserMobile::NameGet() const { return name_; }

const std::string& UserMobile::UUIDGet() const { return uuid_; }

}  // namespace API
