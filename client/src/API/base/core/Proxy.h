#pragma once
// Non-owning references that are cleared when their target dies.
//
// A class T that may be referred to this way derives from proxy::Proxiable<T>; a
// proxy::Proxy<T> then points at a T, or at nothing. The target knows every Proxy that points at
// it and sets each of them to null when it is destroyed, so a Proxy never points at a destroyed
// object:
//
//     proxy::Proxy<API::Capability> ref;
//     ref.reset(capability);     // ref.get() == capability
//     ...                        // capability is released by its owner
//     if (!ref) ...              // ref.get() == nullptr
//
// Neither class is thread-safe: targets and their proxies live on one thread.

#include <cstddef>
#include <set>
#include <stdexcept>

namespace proxy {

template <class T> class Proxy;

template <class T> class Proxiable {
public:
    Proxiable() = default;
    // A copy is a new target: no Proxy points at it.
    Proxiable(const Proxiable&) {}
    Proxiable& operator=(const Proxiable&) { return *this; }
    virtual ~Proxiable() {
        for (Proxy<T>* proxy : proxies_) proxy->target_ = nullptr;
    }

    // The number of proxies that point at this object.
    std::size_t proxyCount() const noexcept { return proxies_.size(); }

private:
    friend class Proxy<T>;
    // Ordered by address.
    std::set<Proxy<T>*> proxies_;
};

template <class T> class Proxy {
public:
    Proxy() noexcept = default;
    explicit Proxy(Proxiable<T>* target) { reset(target); }
    Proxy(const Proxy& other) { reset(other.target_); }
    Proxy& operator=(const Proxy& other) {
        reset(other.target_);
        return *this;
    }
    ~Proxy() { reset(nullptr); }

    // Points at `target` (null: at nothing). Setting the current target again changes nothing.
    void reset(Proxiable<T>* target) {
        if (target == target_) return;
        if (target != nullptr) target->proxies_.insert(this);  // may throw: nothing changed yet
        if (target_ != nullptr) target_->proxies_.erase(this);
        target_ = target;
    }

    // The target, or null.
    T* get() const noexcept { return target_ == nullptr ? nullptr : static_cast<T*>(target_); }
    explicit operator bool() const noexcept { return target_ != nullptr; }

    // The target; std::logic_error "Proxy Subject is null." without one.
    T& operator*() const { return *checked(); }
    T* operator->() const { return checked(); }

private:
    friend class Proxiable<T>;

    T* checked() const {
        if (target_ == nullptr) throw std::logic_error("Proxy Subject is null.");
        return static_cast<T*>(target_);
    }

    Proxiable<T>* target_ = nullptr;
};

}  // namespace proxy
