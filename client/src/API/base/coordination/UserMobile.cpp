/*
 * Builds a named user below its coordination server and keeps its own copy of the device id.
 */
#include "coordination/UserMobile.h"

#include "coordination/Convallo.h"

namespace API {

UserMobile::UserMobile(Convallo* owner, const std::string& uuid, const std::string& name)
    : NamedUser(owner, "UserMobile", name), uuid_(uuid) {}

UserMobile::~UserMobile() = default;

const std::string& UserMobile::UUIDGet() const { return uuid_; }

}  // namespace API
