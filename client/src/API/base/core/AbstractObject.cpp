/*
 * Supplies the default steps of an object's life and the walks over the object tree. Refresh
 * fetches an object's own data before it descends to the children, and a description refreshes the
 * subtree before printing it.
 */
#include "core/AbstractObject.h"

#include <sstream>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/MetaDataPlainTextPrinter.h"
#include "core/ServedObjects.h"

namespace API {

int sObjectId = 0;

AbstractObject::AbstractObject(AbstractObject* parent, const std::string& name)
    : MetaData(parent, name) {
    ++sObjectId;
}

AbstractObject::AbstractObject(AbstractObject& parent, const std::string& name) : AbstractObject(&parent, name) {}

AbstractObject::~AbstractObject() = default;

void AbstractObject::Initialize() {}

// Pure virtual in the class yet defined, because overrides end by calling it.
void AbstractObject::Finalize() {}

void AbstractObject::RefreshImpl() {}

void AbstractObject::PrepareDescription() {}

void AbstractObject::Refresh() {
    RefreshImpl();
    // The list as RefreshImpl left it; a refreshed child changes only lists below itself,
    // but script code that a wait runs may destroy any of them (ServedObjects.h).
    std::vector<AbstractObject*> children;
    children.reserve(GetMetaDataChildren().size());
    // The cast to a reference raises std::bad_cast for a child that is no AbstractObject, so no
    // null pointer enters the list.
    for (MetaData* child : GetMetaDataChildren()) children.push_back(&dynamic_cast<AbstractObject&>(*child));
    EachWhileLive(children, [](AbstractObject* child) { child->Refresh(); });
}

// Gives null when there is no parent or when the parent is not an AbstractObject.
AbstractObject* AbstractObject::ParentGet() { return dynamic_cast<AbstractObject*>(GetMetaDataParent()); }

const AbstractObject* AbstractObject::ParentGet() const {
    return dynamic_cast<const AbstractObject*>(GetMetaDataParent());
}

std::string AbstractObject::DescriptionGet(DescriptionFormat) {
    Refresh();
    // Comes after the refresh, so children made in this step are printed without having been
    // visited by that refresh.
    PrepareDescription();
    std::ostringstream text;
    MetaDataPlainTextPrinter(this, 0).print(text);
    return text.str();
}

}  // namespace API
