/*
 * Stores the texts of an exception and rebuilds its message through updateMessage after a setter
 * changes one; the constructors here pass an empty code to the root, and the constructors of the
 * declared public classes then fill it in through setPublicName.
 */
#include "core/Exception.h"

#include "core/MessageTable.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"

namespace API {

Exception::Exception() : RemoteException(LocalHost, std::string(), std::string()) {}

Exception::Exception(const std::string& info) : RemoteException(LocalHost, std::string(), info) {}

Exception::~Exception() = default;

void Exception::setServer(const std::string& server) {
    this->server = server;
    updateMessage();
}

void Exception::setPublicName(const std::string& name) {
    publicName = name;
    // Base constructors run first, so building a ConfigError sets "DomainError" and then
    // "ConfigError", and the last call wins.
    code = name;
    updateMessage();
}

void Exception::setPrivateName(const std::string& name) {
    // publicName is left alone, so it keeps the name that a public base's constructor set.
    code = name;
    updateMessage();
}

void Exception::setInfo(const std::string& info) {
    additionalInfo = info;
    updateMessage();
}

void Exception::updateMessage() { text = GetErrorMessage(code, additionalInfo); }

std::string Exception::getInfo() const { return additionalInfo; }

std::string Exception::getMessage() const { return text; }

const char* Exception::what() const noexcept { return text.c_str(); }

// One definition of each destructor anchors the class's virtual table and type information here.
#define ZEPH_API_DEFINE_DESTRUCTOR(Name, Base) Name::~Name() = default;

ZEPH_API_EXCEPTION_LEVELS(ZEPH_API_DEFINE_DESTRUCTOR)
ZEPH_API_PUBLIC_EXCEPTIONS(ZEPH_API_DEFINE_DESTRUCTOR)

namespace PrivateExceptions {
ZEPH_API_PRIVATE_EXCEPTIONS(ZEPH_API_DEFINE_DESTRUCTOR)
}  // namespace PrivateExceptions

#undef ZEPH_API_DEFINE_DESTRUCTOR

}  // namespace API
