#include "core/MetaData.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace API {

MetaData::MetaData(MetaData* parent, const std::string& name) : parent_(parent), name_(name) {
    if (parent_ != nullptr) parent_->RegisterChild(this);
}

MetaData::~MetaData() {
    if (parent_ != nullptr) parent_->UnregisterChild(this);
}

void MetaData::RegisterChild(MetaData* child) {
    if (std::find(children_.begin(), children_.end(), child) != children_.end())
        throw std::runtime_error("RegisterChild: object already registered.");
    children_.push_back(child);
}

void MetaData::UnregisterChild(MetaData* child) noexcept {
    const auto found = std::find(children_.begin(), children_.end(), child);
    if (found != children_.end()) children_.erase(found);
}

void MetaData::LeaveParent() noexcept {
    if (parent_ != nullptr) parent_->UnregisterChild(this);
    parent_ = nullptr;
}

void MetaData::RegisterAttributeImpl(const std::string& name, AttributeGetter getter) {
    attributes_[name] = std::move(getter);
}

void MetaData::UnregisterAttribute(const std::string& name) { attributes_.erase(name); }

}  // namespace API
