/*
 * Implements an id that holds a 64-bit integer, a string or nothing. Comparing, printing and
 * packing a single id go through the virtual methods of its Impl, so the handle itself deals only
 * with the empty case. A list of ids packs into one node of one kind, so its ids must all hold the
 * same type. Visitors lead the way back and build ids from the values of INT64 or STRING nodes.
 */
#include "Quorvane/RPC/RemoteId.h"

#include <ostream>
#include <typeinfo>

namespace Quorvane {
namespace RPC {

template <class T>
class RemoteId::Impl final : public RemoteId::ImplBase {
public:
    explicit Impl(T value) : value_(std::move(value)) {}
    const T& value() const { return value_; }

    std::string toString() const override {
        if constexpr (std::is_same_v<T, std::string>) {
            return value_;
        } else {
            return std::to_string(value_);
        }
    }
    bool less_than(const ImplBase& other) const override {
        // Two ids of one type compare by value: integers numerically, strings lexicographically,
        // so "10" comes before "9".
        if (const auto* same = dynamic_cast<const Impl<T>*>(&other)) return value_ < same->value_;
        // Every string id orders before every integer id.
        return std::is_same_v<T, std::string>;
    }
    bool equal_to(const ImplBase& other) const override {
        const auto* same = dynamic_cast<const Impl<T>*>(&other);
        return same && same->value_ == value_;
    }
    void unpack(const RecursiveAttribute& node) override { Unpack(node, value_); }
    RecursiveAttribute pack() const override { return Pack(value_); }
    RecursiveAttribute pack_many(const std::vector<RemoteId>& ids) const override {
        std::vector<T> values;
        values.reserve(ids.size());
        for (const RemoteId& id : ids) {
            // The first id chose T. An id of the other type, or an empty one, gives null here, so
            // {1, "a"} raises instead of packing in part.
            const auto* same = dynamic_cast<const Impl<T>*>(id.impl_.get());
            if (!same) throw std::bad_cast();
            values.push_back(same->value_);
        }
        return RecursiveAttribute(std::move(values));
    }

private:
    T value_;
};

RemoteId::RemoteId(long long value) : impl_(std::make_shared<const Impl<long long>>(value)) {}
RemoteId::RemoteId(std::string value) : impl_(std::make_shared<const Impl<std::string>>(std::move(value))) {}

const RemoteId::ImplBase& RemoteId::impl() const {
    // Turns use of an empty id into std::bad_cast instead of a null dereference.
    if (!impl_) throw std::bad_cast();
    return *impl_;
}

// The cast of a null pointer is null, so an empty id answers false here and in isString.
bool RemoteId::isInt64() const noexcept { return dynamic_cast<const Impl<long long>*>(impl_.get()) != nullptr; }
bool RemoteId::isString() const noexcept { return dynamic_cast<const Impl<std::string>*>(impl_.get()) != nullptr; }

long long RemoteId::asInt64() const {
    const auto* impl = dynamic_cast<const Impl<long long>*>(impl_.get());
    if (!impl) throw std::bad_cast();
    return impl->value();
}

std::string RemoteId::asString() const {
    const auto* impl = dynamic_cast<const Impl<std::string>*>(impl_.get());
    if (!impl) throw std::bad_cast();
    return impl->value();
}

// The text does not tell the types apart: integer 7 and string "7" both print as 7, yet are
// unequal.
std::string RemoteId::toString() const { return impl_ ? impl_->toString() : std::string("RemoteId()"); }

bool RemoteId::operator<(const RemoteId& other) const {
    // An empty id orders before every other, and two empty ids are equivalent, which keeps the
    // ordering strict.
    if (!impl_) return static_cast<bool>(other.impl_);
    if (!other.impl_) return false;
    return impl_->less_than(*other.impl_);
}

bool RemoteId::operator==(const RemoteId& other) const {
    if (!impl_ || !other.impl_) return !impl_ && !other.impl_;
    return impl_->equal_to(*other.impl_);
}

RecursiveAttribute RemoteId::pack() const { return impl().pack(); }

RecursiveAttribute RemoteId::packMany(const std::vector<RemoteId>& ids) {
    if (ids.empty()) return RecursiveAttribute();
    return ids.front().impl().pack_many(ids);
}

namespace {

// The values of ids that are all of kind T, or std::bad_cast.
template <class T> std::vector<T> ValuesOf(const std::vector<const RemoteId*>& ids, const RemoteId::ImplBase* (*implOf)(const RemoteId&)) {
    std::vector<T> values;
    values.reserve(ids.size());
    for (const RemoteId* id : ids) {
        const RemoteId::ImplBase* impl = implOf(*id);
        // The null test must come first, as typeid of a null dereference raises std::bad_typeid.
        // The exact type match is what makes the static_cast below valid.
        if (impl == nullptr || typeid(*impl) != typeid(RemoteId::Impl<T>)) throw std::bad_cast();
        values.push_back(static_cast<const RemoteId::Impl<T>*>(impl)->value());
    }
    return values;
}

}  // namespace

RecursiveAttribute RemoteId::packMany(const std::vector<const RemoteId*>& ids) {
    if (ids.empty()) return RecursiveAttribute();
    const auto implOf = [](const RemoteId& id) -> const ImplBase* { return id.impl_.get(); };
    // The first id picks the kind. An empty first id takes the integer path, where ValuesOf raises
    // std::bad_cast.
    if (ids.front()->isString()) return RecursiveAttribute(ValuesOf<std::string>(ids, implOf));
    return RecursiveAttribute(ValuesOf<long long>(ids, implOf));
}

void RemoteId::UnpackVisitor::operator()(const std::vector<long long>& values) {
    if (values.empty()) ThrowOutOfRange();
    // Only the first value counts: {7, 8} gives id 7.
    target = RemoteId(values[0]);
}
void RemoteId::UnpackVisitor::operator()(const std::vector<std::string>& values) {
    if (values.empty()) ThrowOutOfRange();
    target = RemoteId(values[0]);
}
void RemoteId::UnpackVisitor_Multi::operator()(const std::vector<long long>& values) {
    // Appends to what target already holds; an empty vector adds nothing.
    for (long long v : values) target.emplace_back(v);
}
void RemoteId::UnpackVisitor_Multi::operator()(const std::vector<std::string>& values) {
    for (const std::string& v : values) target.emplace_back(v);
}

std::ostream& operator<<(std::ostream& os, const RemoteId& id) { return os << id.toString(); }

}  // namespace RPC
}  // namespace Quorvane
