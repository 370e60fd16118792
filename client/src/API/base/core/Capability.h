#pragma once
// One capability of a traffic port or an endpoint agent, built from a record of the capability
// vocabulary: its name, description, the version in which it was added, and its value as the
// child API::CapabilityValue. Capabilities are read-only copies; nothing is sent to a server.
// The owner updates a capability in place from a newer record of the same type number, so
// references held by scripts stay valid.

#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "Quorvane/Communication/Capability.h"

namespace API {

class CapabilityValue;

class Capability : public AbstractObject, public proxy::Proxiable<Capability> {
public:
    // Object name "Capability"; the value child is built, and initialized, here. The value's
    // type follows the record's kind, not its type number.
    Capability(AbstractObject* parent, const Quorvane::Communication::Capability<bool>& record);
    Capability(AbstractObject* parent, const Quorvane::Communication::Capability<long long>& record);
    Capability(AbstractObject* parent, const Quorvane::Communication::Capability<std::string>& record);
    ~Capability() override;

    // Registers "Name", "Description" and "Version Added".
    void RegisterAttributes() override;
    // Releases the value child.
    void Finalize() override;

    // Takes the record's description, version added and value; type, name and value type stay.
    void Update(const Quorvane::Communication::Capability<bool>& record);
    void Update(const Quorvane::Communication::Capability<long long>& record);
    void Update(const Quorvane::Communication::Capability<std::string>& record);

    // The vocabulary name of the type number; "UNKNOWN" outside the vocabulary.
    std::string NameGet() const;
    std::string CapabilityDescriptionGet() const;
    std::string VersionAddedGet() const;
    Quorvane::Communication::CapabilityType TypeGet() const;
    CapabilityValue* ValueGet() const;

private:
    class Impl;
    template <class V> void build(const Quorvane::Communication::Capability<V>& record);
    template <class V> void apply(const Quorvane::Communication::Capability<V>& record);

    PrivateState<Capability, Impl> impl_;
};

// The queries of a capability list that ports and endpoint agents share.
// The first capability of exactly that name (byte-wise, case-sensitive);
// API::PrivateExceptions::UnsupportedConfig "Capability <name> is not available!" for none.
Capability* CapabilityByName(const std::vector<Capability*>& capabilities, const std::string& name);
// Whether the capability is supported: a boolean by its value, an integer when above 0, a text
// when not empty.
bool CapabilitySupported(const Capability& capability);

}  // namespace API
