#pragma once
// The private state of an API class, guarded against use after Finalize.
//
//     class TriggerBasic : ... {
//     private:
//         class Impl;
//         PrivateState<TriggerBasic, Impl> impl_;
//     };
//
//     TriggerBasic::TriggerBasic(...) : ..., impl_(std::make_unique<Impl>()) {}
//     TriggerBasic::~TriggerBasic() = default;  // in the .cpp, where Impl is complete
//     void TriggerBasic::Finalize() { impl_.reset(); ... }
//     void TriggerBasic::ThresholdSet(int v) { impl_->threshold = v; }
//
// - `impl_->member` and `*impl_` give the state; once Finalize let it go (reset), they raise
//   std::runtime_error with the text `<Owner>: used after Finalize`, the class named without
//   "API::". `Owner` is the class that the text names.
// - `impl_.requireLive()` only guards (a member that sends without reading the state).
// - `if (impl_)` asks whether the state is still there (a Finalize that runs twice, a destructor
//   that tears down what Finalize did not); it never raises.

#include <memory>
#include <typeinfo>
#include <utility>

namespace API {
namespace Detail {

// Raises std::runtime_error "<Class>: used after Finalize", the class named without "API::".
[[noreturn]] void ThrowUsedAfterFinalize(const std::type_info& type);

}  // namespace Detail

template <class Owner, class State> class PrivateState {
public:
    PrivateState() = default;
    PrivateState(std::unique_ptr<State> state) noexcept : state_(std::move(state)) {}

    State& operator*() const {
        if (!state_) Detail::ThrowUsedAfterFinalize(typeid(Owner));
        return *state_;
    }
    State* operator->() const { return &**this; }
    explicit operator bool() const noexcept { return state_ != nullptr; }
    // Raises as `*` does once the state is gone: for a member that reads no state but must not
    // act after Finalize.
    void requireLive() const { static_cast<void>(**this); }

    void reset() noexcept { state_.reset(); }

private:
    std::unique_ptr<State> state_;
};

}  // namespace API
