#pragma once
// A value or the exception that took its place.

#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <variant>

namespace Quorvane {
namespace RPC {

template <class T> class Expected {
public:
    Expected(T value) : state_(std::move(value)) {}
    static Expected fromExceptionPtr(std::exception_ptr e) { return Expected(std::move(e), 0); }

    // Stores a copy of `e`; its dynamic type must be its static type.
    template <class E> static Expected fromException(const E& e) {
        if (typeid(e) != typeid(E)) throw std::invalid_argument("slicing detected");
        return fromExceptionPtr(std::make_exception_ptr(e));
    }

    bool valid() const noexcept { return state_.index() == 0; }
    std::exception_ptr exception() const {
        return valid() ? std::exception_ptr() : std::get<1>(state_);
    }
    // The value, or the stored exception raised.
    T& get() {
        if (!valid()) std::rethrow_exception(std::get<1>(state_));
        return std::get<0>(state_);
    }
    const T& get() const {
        if (!valid()) std::rethrow_exception(std::get<1>(state_));
        return std::get<0>(state_);
    }

private:
    Expected(std::exception_ptr e, int) : state_(std::in_place_index<1>, std::move(e)) {}
    std::variant<T, std::exception_ptr> state_;
};

}  // namespace RPC
}  // namespace Quorvane
