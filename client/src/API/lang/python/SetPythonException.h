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
// key, info and text. Any other std::exception becomes a RuntimeError "<type>: <what()>" (the
// demangled dynamic type; for an error of the RPC layer what() is its type name), and
// anything else a RuntimeError "C++ anonymous exception"; Zephrodyne::Python::InterpreterErrorSet
// keeps the interpreter error that is set, and API::ServedObjectDied (a signal handler destroyed
// the object of a waiting call) is a ReferenceError.

// Must be called inside a catch handler. Leaves an interpreter error set and nothing else.
void SetPythonException();

namespace Zephrodyne {
namespace Python {

// Thrown through native code when an interpreter error is already set (a signal handler raised
// KeyboardInterrupt while a call waited, a script callback failed): the translator leaves that
// error as it is. Deliberately no std::exception, so that handlers for those let it pass.
struct InterpreterErrorSet {};

// Runs the interpreter's pending signal handlers: false when one raised (its error is set). A
// handler that destroyed an object that the waiting call acts on (API::ServedObject) raises
// API::ServedObjectDied instead, which the translator turns into a ReferenceError.
bool RunSignalHandlers();

// Installed as the library's wait check (Quorvane::RPC::SetWaitCheck) when the module starts:
// a blocking wait on the interpreter's thread lets pending signals run their handlers, and a
// handler that raises (Ctrl-C) ends the wait with InterpreterErrorSet.
void CheckSignalsWhileWaiting();

// Raises `copy`, a heap object of the type that the binding prints as `typeName` (for example
// "API::ConfigError *"), as an instance of the script class registered for that type, which
// takes the object over; `destroy` releases the object when it cannot be handed over. Each
// binding module defines this function once, with its own binding runtime.
void RaiseOwnedObject(void* copy, const char* typeName, void (*destroy)(void*));

}  // namespace Python
}  // namespace Zephrodyne
