#pragma once
// Turns the native exception in flight into an interpreter exception. Every wrapper of the
// module calls it from its catch-all handler and then returns null:
//
//     try { result = port->MDLGet(); }
//     catch (...) { SetPythonException(); return nullptr; }
//
// The API exception classes that scripts know by name are raised as their registered script
// class, carrying an owned copy of the exception; an exception of a class below one of them
// (a private exception, for instance) is copied as the nearest of them, so it keeps its own
// key, info and text. Any other std::exception becomes a RuntimeError "<type>: <what()>", and
// anything else a RuntimeError "C++ anonymous exception".

// Must be called inside a catch handler. Leaves an interpreter error set and nothing else.
void SetPythonException();

namespace Zephrodyne {
namespace Python {

// Raises `copy`, a heap object of the type that the binding prints as `typeName` (for example
// "API::ConfigError *"), as an instance of the script class registered for that type, which
// takes the object over; `destroy` releases the object when it cannot be handed over. Each
// binding module defines this function once, with its own binding runtime.
void RaiseOwnedObject(void* copy, const char* typeName, void (*destroy)(void*));

}  // namespace Python
}  // namespace Zephrodyne
