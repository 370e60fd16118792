#include "core/MetaData.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace API {

MetaData::MetaData(MetaData* parent, const std::string& name) : parent_(parent), name_(name) {
    // A node being built is in no list yet: no search for it (a parent with many children, such
    // as a capture's frames, would otherwise cost a scan per child).
    if (parent_ != nullptr) parent_->children_.push_back(this);
}

MetaData::~MetaData() {
    if (parent_ != nullptr) parent_->UnregisterChild(this);
    // Children that outlive this node (objects that others own) no longer reach it.
    for (MetaData* child : children_) child->parent_ = nullptr;
}

void MetaData::RegisterChild(MetaData* child) {
    if (std::find(children_.begin(), children_.end(), child) != children_.end())
        throw std::runtime_error("RegisterChild: object already registered.");
    children_.push_back(child);
}

void MetaData::UnregisterChild(MetaData* child) noexcept {
    // From the back: children mostly leave in reverse order of arrival.
    const auto found = std::find(children_.rbegin(), children_.rend(), child);
    if (found != children_.rend()) children_.erase(std::next(found).base());
}

void MetaData::LeaveParent() noexcept {
    if (parent_ != nullptr) parent_->UnregisterChild(this);
    parent_ = nullptr;
}

void MetaData::MakeAttributes() const {
    if (attributes_) return;
    attributes_ = std::make_unique<AttributeGetters>();
    // Made on demand from a const path (descriptions): API objects are never const themselves.
    const_cast<MetaData*>(this)->RegisterAttributes();
}

void MetaData::RegisterAttributeImpl(const std::string& name, AttributeGetter getter) {
    MakeAttributes();
    (*attributes_)[name] = std::move(getter);
}

void MetaData::UnregisterAttribute(const std::string& name) {
    MakeAttributes();
    attributes_->erase(name);
}

const MetaData::AttributeGetters& MetaData::GetAttributeGetters() const {
    MakeAttributes();
    return *attributes_;
}

}  // namespace API
