#pragma once
// A user of a traffic server's interface, as the server reported it. A local object: it has no
// server object and sends nothing. Its object parent is the interface; the server owns it.
//
// NamedUser is what every reported user is (this one and a coordination server's UserMobile): a
// local object with the user's name, described by its "Name".

#include <string>

#include "core/AbstractObject.h"

namespace API {

class ZephrodyneInterface;

class NamedUser : public AbstractObject {
public:
    ~NamedUser() override;

    // "Name".
    void RegisterAttributes() override;
    void Finalize() override;

    const std::string& NameGet() const;

protected:
    NamedUser(AbstractObject* parent, const std::string& objectName, const std::string& name);

private:
    std::string name_;
};

class User : public NamedUser {
public:
    User(ZephrodyneInterface* interface, const std::string& name);
    ~User() override;

    ZephrodyneInterface* InterfaceGet() const;

private:
    ZephrodyneInterface* interface_;
};

}  // namespace API
