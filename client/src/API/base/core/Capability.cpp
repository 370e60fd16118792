/*
 * Keeps one capability record as a local object whose typed value sits in a child object of its
 * own. The constructors share one build template and the updates share one apply template, so the
 * three value types take the same path and part only at the value object. The private state exists
 * from construction until Finalize, and the getters and updates may be called only in between.
 */
#include "core/Capability.h"

#include <utility>

#include "core/CapabilityValue.h"
#include "core/ChildObject.h"
#include "core/PrivateExceptions.h"

namespace API {

using Quorvane::Communication::CapabilityType;

// The whole private state, dropped in one step by Finalize. It includes the handle that holds the
// value object, so that object is released along with it.
class Capability::Impl {
public:
    CapabilityType type = CapabilityType::Unknown;
    std::string name;
    std::string description;
    std::string versionAdded;
    ChildObject<CapabilityValue> value;
};

// Runs in the constructor bodies, when the base is already built and this object can serve as the
// parent of the value. The name is derived from the record's type, as the first argument of no
// record field supplies it.
template <class V> void Capability::build(const Quorvane::Communication::Capability<V>& record) {
    impl_ = std::make_unique<Impl>();
    impl_->type = record.type;
    impl_->name = Quorvane::Communication::CapabilityToName(record.type);
    impl_->description = record.description;
    impl_->versionAdded = record.versionAdded;
    impl_->value = ChildObject<CapabilityValue>(new CapabilityValue(this, record.value));
}

// Type and name stay as they were built and the record's type is not compared, so the caller must
// pass a record of the same capability. The value object is updated in place, which keeps pointers
// obtained from ValueGet valid.
template <class V> void Capability::apply(const Quorvane::Communication::Capability<V>& record) {
    impl_->description = record.description;
    impl_->versionAdded = record.versionAdded;
    impl_->value->Update(record.value);
}

Capability::Capability(AbstractObject* parent, const Quorvane::Communication::Capability<bool>& record)
    : AbstractObject(parent, "Capability") {
    build(record);
}

Capability::Capability(AbstractObject* parent, const Quorvane::Communication::Capability<long long>& record)
    : AbstractObject(parent, "Capability") {
    build(record);
}

Capability::Capability(AbstractObject* parent, const Quorvane::Communication::Capability<std::string>& record)
    : AbstractObject(parent, "Capability") {
    build(record);
}

Capability::~Capability() = default;

void Capability::RegisterAttributes() {
    RegisterAttribute("Name", &Capability::NameGet);
    RegisterAttribute("Description", &Capability::CapabilityDescriptionGet);
    RegisterAttribute("Version Added", &Capability::VersionAddedGet);
    AbstractObject::RegisterAttributes();
}

void Capability::Finalize() {
    // The state goes first, so the value object is released while its parent's base is still
    // intact; the base's Finalize comes last.
    impl_.reset();
    AbstractObject::Finalize();
}

void Capability::Update(const Quorvane::Communication::Capability<bool>& record) { apply(record); }
void Capability::Update(const Quorvane::Communication::Capability<long long>& record) { apply(record); }
void Capability::Update(const Quorvane::Communication::Capability<std::string>& record) { apply(record); }

std::string Capability::NameGet() const { return impl_->name; }
std::string Capability::CapabilityDescriptionGet() const { return impl_->description; }
std::string Capability::VersionAddedGet() const { return impl_->versionAdded; }
CapabilityType Capability::TypeGet() const { return impl_->type; }
CapabilityValue* Capability::ValueGet() const { return impl_->value.Get(); }

Capability* CapabilityByName(const std::vector<Capability*>& capabilities, const std::string& name) {
    // Null entries are skipped and the first exact, case-sensitive match wins. A missing name
    // raises, so the result is never null.
    for (Capability* capability : capabilities)
        if (capability != nullptr && capability->NameGet() == name) return capability;
    throw PrivateExceptions::UnsupportedConfig("Capability " + name + " is not available!");
}

bool CapabilitySupported(const Capability& capability) {
    const CapabilityValue& value = *capability.ValueGet();
    // Reduces the value to yes or no by its type: an integer counts from 1 upwards, so 0 and -1
    // both mean unsupported, and a string counts when it is not empty.
    switch (value.TypeGet()) {
        case CapabilityValue::BOOLEAN: return value.BooleanGet();
        case CapabilityValue::INTEGER: return value.IntegerGet() > 0;
        case CapabilityValue::STRING: return !value.StringGet().empty();
    }
    // A type that matches none of the cases counts as unsupported.
    return false;
}

}  // namespace API
