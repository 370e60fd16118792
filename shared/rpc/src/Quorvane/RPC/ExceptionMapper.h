#pragma once
// The exception mapper: a hook through which the owner of a client turns errors into its own
// exceptions. It is only called while an exception is being handled; it either raises an
// exception of its own, which replaces the current one, or returns, and the current exception
// goes on unchanged.

#include <exception>
#include <functional>
#include <memory>

namespace Quorvane {
namespace RPC {

using ExceptionMapper = std::function<void()>;
// A mapper chosen for one request, or the one installed on a client. Null means "none given".
using ExceptionMapperPtr = std::shared_ptr<const ExceptionMapper>;

// Inside a catch handler: calls `mapper` (if there is one) and then rethrows the exception
// being handled, unless the mapper raised its own.
[[noreturn]] void RethrowMapped(const ExceptionMapper* mapper);

// Raises `error`, catches it at once, passes it through `mapper` and returns whatever left the
// handler: the mapper's exception, or the error as it was raised.
template <class E> std::exception_ptr MapException(const ExceptionMapper* mapper, const E& error) {
    try {
        throw error;
    } catch (...) {
        try {
            RethrowMapped(mapper);
        } catch (...) {
            return std::current_exception();
        }
    }
}

}  // namespace RPC
}  // namespace Quorvane
