#include "core/MetaData.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace API {

MetaData::MetaData(MetaData* parent, const std::string& name) : parent_(parent), slot_(0), lists_(0), name_(name) {
    // A node being built is in no list yet: no search for it (a parent with many children, such
    // as a capture's frames, would otherwise cost a scan per child).
    if (parent_ != nullptr) parent_->append(this);
}

MetaData::~MetaData() {
    if (parent_ != nullptr) parent_->UnregisterChild(this);
    // Children that outlive this node (objects that others own) no longer reach it. A node that
    // is only listed here keeps its own parent, whose list it must still leave when it goes.
    for (MetaData* child : children_) {
        if (child == nullptr) continue;
        if (child->parent_ == this) child->parent_ = nullptr;
        child->leftList();
    }
}

void MetaData::append(MetaData* child) {
    if (children_.size() >= MaxChildren) throw std::length_error("MetaData: too many children.");
    children_.push_back(child);
    child->slot_ = static_cast<std::uint32_t>(children_.size() - 1);
    if (child->lists_ != ListsUncounted) ++child->lists_;
}

void MetaData::leftList() noexcept {
    if (lists_ != ListsUncounted) --lists_;
}

std::size_t MetaData::placeOf(const MetaData* child) const noexcept {
    if (child->lists_ == 0) return NotListed;
    const std::size_t slot = child->slot_;
    if (slot < children_.size() && children_[slot] == child) return slot;
    // Listed elsewhere as well: searched from the back, where children mostly leave.
    const auto found = std::find(children_.rbegin(), children_.rend(), child);
    if (found == children_.rend()) return NotListed;
    return static_cast<std::size_t>(std::distance(found, children_.rend())) - 1;
}

void MetaData::RegisterChild(MetaData* child) {
    if (child == nullptr) return;
    if (placeOf(child) != NotListed) throw std::runtime_error("RegisterChild: object already registered.");
    append(child);
}

void MetaData::UnregisterChild(MetaData* child) noexcept {
    if (child == nullptr) return;
    const std::size_t place = placeOf(child);
    if (place == NotListed) return;
    children_[place] = nullptr;
    child->leftList();
    ++holes_;
    if (holes_ > 16 && 2 * static_cast<std::size_t>(holes_) > children_.size()) closeUp();
}

void MetaData::closeUp() const noexcept {
    std::size_t out = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        MetaData* child = children_[i];
        if (child == nullptr) continue;
        if (child->slot_ == i) child->slot_ = static_cast<std::uint32_t>(out);
        children_[out++] = child;
    }
    children_.resize(out);
    holes_ = 0;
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
