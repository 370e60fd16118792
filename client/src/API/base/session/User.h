#pragma once
// A user of a traffic server's interface, as the server reported it. A local object: it has no
// server object and sends nothing. Its object parent is the interface; the server owns it.

#include <string>

#include "core/AbstractObject.h"

namespace API {

class ZephrodyneInterface;

class User : public AbstractObject {
public:
    User(ZephrodyneInterface* interface, const std::string& name);
    ~User() override;

    // Registers "Name".
    void RegisterAttributes() override;
    void Initialize() override;
    void Finalize() override;

    const std::string& NameGet() const;
    ZephrodyneInterface* InterfaceGet() const;

private:
    ZephrodyneInterface* interface_;
    std::string name_;
};

}  // namespace API
