#include "Quorvane/RPC/RecursiveAttribute.h"

#include <stdexcept>
#include <typeinfo>

namespace Quorvane {
namespace RPC {

void ThrowEmptyAttribute() { throw std::runtime_error("Tried to read from empty RecursiveAttribute."); }
void ThrowBadCast() { throw std::bad_cast(); }
void ThrowOutOfRange() { throw std::out_of_range("vector"); }

RecursiveAttribute::RecursiveAttribute() : impl_(new Impl<int>(std::vector<int>())) {}
RecursiveAttribute::RecursiveAttribute(std::vector<int> values) : impl_(new Impl<int>(std::move(values))) {}
RecursiveAttribute::RecursiveAttribute(std::vector<long long> values)
    : impl_(new Impl<long long>(std::move(values))) {}
RecursiveAttribute::RecursiveAttribute(std::vector<double> values) : impl_(new Impl<double>(std::move(values))) {}
RecursiveAttribute::RecursiveAttribute(std::vector<std::string> values)
    : impl_(new Impl<std::string>(std::move(values))) {}
RecursiveAttribute::RecursiveAttribute(std::vector<RecursiveAttribute> children)
    : impl_(new Impl<RecursiveAttribute>(std::move(children))) {}

RecursiveAttribute::RecursiveAttribute(const RecursiveAttribute& other) noexcept : impl_(other.impl_) {
    if (impl_) impl_->addRef();
}

RecursiveAttribute::RecursiveAttribute(RecursiveAttribute&& other) noexcept : impl_(other.impl_) {
    other.impl_ = nullptr;
}

RecursiveAttribute& RecursiveAttribute::operator=(const RecursiveAttribute& other) noexcept {
    if (other.impl_) other.impl_->addRef();
    const ImplBase* old = impl_;
    impl_ = other.impl_;
    if (old) old->release();
    return *this;
}

RecursiveAttribute& RecursiveAttribute::operator=(RecursiveAttribute&& other) noexcept {
    if (this != &other) {
        const ImplBase* old = impl_;
        impl_ = other.impl_;
        other.impl_ = nullptr;
        if (old) old->release();
    }
    return *this;
}

RecursiveAttribute::~RecursiveAttribute() {
    if (impl_) impl_->release();
}

void RecursiveAttribute::checkNotEmpty() const {
    if (!impl_) ThrowEmptyAttribute();
}

void RecursiveAttribute::apply(VisitorWrapper& visitor) const {
    checkNotEmpty();
    impl_->apply(visitor);
}

RecursiveAttribute::Kind RecursiveAttribute::kind() const {
    checkNotEmpty();
    return impl_->kind();
}

std::size_t RecursiveAttribute::size() const {
    checkNotEmpty();
    return impl_->size();
}

}  // namespace RPC
}  // namespace Quorvane
