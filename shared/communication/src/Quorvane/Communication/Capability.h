#pragma once
// Capability records as the servers send them: a vocabulary entry with a value of one of three
// kinds, and the list that carries the three kinds apart.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Quorvane/Communication/CapabilityType.h"
#include "Quorvane/RPC/Pack.h"

namespace Quorvane {
namespace Communication {

class BaseCapability {
public:
    BaseCapability() = default;
    // Takes the description from the vocabulary.
    BaseCapability(CapabilityType type, std::string versionAdded)
        : type(type), description(CapabilityDescription(type)), versionAdded(std::move(versionAdded)) {}
    BaseCapability(CapabilityType type, std::string description, std::string versionAdded)
        : type(type), description(std::move(description)), versionAdded(std::move(versionAdded)) {}
    BaseCapability(const BaseCapability&) = default;
    BaseCapability(BaseCapability&&) = default;
    BaseCapability& operator=(const BaseCapability&) = default;
    BaseCapability& operator=(BaseCapability&&) = default;
    virtual ~BaseCapability() = default;

    CapabilityType type = CapabilityType::Unknown;
    std::string description;
    std::string versionAdded = "0.0.0";  // the release in which the capability appeared
};

// T is bool, long long or std::string.
template <class T> class Capability : public BaseCapability {
public:
    Capability() = default;
    Capability(CapabilityType type, T value, std::string versionAdded)
        : BaseCapability(type, std::move(versionAdded)), value(std::move(value)) {}

    T value{};

    // On the wire: type, value, description, version added.
    static constexpr auto fields() {
        return std::make_tuple(&Capability::type, &Capability::value, &Capability::description,
                               &Capability::versionAdded);
    }
};

struct CapabilityList {
    CapabilityList() = default;
    CapabilityList(std::vector<Capability<bool>> booleans, std::vector<Capability<long long>> integers,
                   std::vector<Capability<std::string>> strings)
        : booleans(std::move(booleans)), integers(std::move(integers)), strings(std::move(strings)) {}

    std::vector<Capability<bool>> booleans;
    std::vector<Capability<long long>> integers;
    std::vector<Capability<std::string>> strings;

    static constexpr auto fields() {
        return std::make_tuple(&CapabilityList::booleans, &CapabilityList::integers, &CapabilityList::strings);
    }
};

}  // namespace Communication
}  // namespace Quorvane
