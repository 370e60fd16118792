#pragma once
// The mark of a call of an object whose waits may run script code (a signal handler) that must
// not make the same call again, e.g. a VLAN tag's add (a nested add would take the same index) or
// a packet dump's start (a nested start would send Start twice):
//
//     const CallInProgress adding(*this, [](ZephrodynePort& p) { return p.impl_ ? &p.impl_->vlanAdding : nullptr; },
//                                 "a VLAN tag is being added to this port");
//
// A call made while the mark is set raises InProgressError with `refusal`, before it does
// anything; otherwise the mark is set while the guard lives and cleared on every way out,
// unless the object (or its state: `mark` gives null) went meanwhile.

#include <utility>

#include "core/Exception.h"
#include "core/Proxy.h"

namespace API {

template <class T, class Mark> class CallInProgress {
public:
    CallInProgress(T& object, Mark mark, const char* refusal) : object_(&object), mark_(std::move(mark)) {
        bool* const flag = mark_(object);
        if (*flag) throw InProgressError(refusal);
        *flag = true;
    }
    ~CallInProgress() {
        if (!object_) return;
        if (bool* const flag = mark_(*object_)) *flag = false;
    }
    CallInProgress(const CallInProgress&) = delete;
    CallInProgress& operator=(const CallInProgress&) = delete;

private:
    proxy::Proxy<T> object_;
    Mark mark_;
};

}  // namespace API
