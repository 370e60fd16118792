#include "SetPythonException.h"

#include <Python.h>

#include <exception>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/Exception.h"
#include "core/Interruption.h"
#include "core/PublicExceptions.h"
#include "core/ServedObjects.h"
#include "core/TextUtilities.h"

namespace {

template <class T>
constexpr bool IsLevel = std::is_same_v<T, API::TechnicalError> || std::is_same_v<T, API::DomainError> ||
                         std::is_same_v<T, API::ConfigError> || std::is_same_v<T, API::InitializationError> ||
                         std::is_same_v<T, API::InProgressError>;

// The handlers below rely on every public class sitting directly below a level.
#define ZEPH_CHECK_BELOW_LEVEL(Name, Base)                                                        \
    static_assert(IsLevel<API::Base>, "API::" #Name " must be caught before its base");
ZEPH_API_PUBLIC_EXCEPTIONS(ZEPH_CHECK_BELOW_LEVEL)
#undef ZEPH_CHECK_BELOW_LEVEL

template <class T> void Destroy(void* object) { delete static_cast<T*>(object); }

template <class T> void RaiseCopy(const T& caught, const char* typeName) {
    T* copy = nullptr;
    try {
        copy = new T(caught);
    } catch (...) {
        PyErr_NoMemory();
        return;
    }
    Zephrodyne::Python::RaiseOwnedObject(static_cast<void*>(copy), typeName, &Destroy<T>);
}

}  // namespace

// Every class is caught before its base, so the first handler that matches names the nearest
// class that scripts know: first the classes below the levels, then the levels from the
// deepest up. A new public class must come before its base here.
void SetPythonException() {
    try {
        throw;
    } catch (const API::Interrupted&) {
        // The interruption check left the interpreter's error (KeyboardInterrupt) pending.
        if (!PyErr_Occurred()) PyErr_SetNone(PyExc_KeyboardInterrupt);
    } catch (const Zephrodyne::Python::InterpreterErrorSet&) {
        if (!PyErr_Occurred()) PyErr_SetString(PyExc_SystemError, "an interpreter error was reported but none is set");
    } catch (const API::ServedObjectDied&) {
        PyErr_SetString(PyExc_ReferenceError, "the object was destroyed while the call waited");
    }
#define ZEPH_CATCH_AS(Name, Base)                                                                 \
    catch (const API::Name& e) {                                                                  \
        RaiseCopy<API::Name>(e, "API::" #Name " *");                                              \
    }
    ZEPH_API_PUBLIC_EXCEPTIONS(ZEPH_CATCH_AS)
    ZEPH_CATCH_AS(ConfigError, DomainError)
    ZEPH_CATCH_AS(InitializationError, DomainError)
    ZEPH_CATCH_AS(InProgressError, DomainError)
    ZEPH_CATCH_AS(TechnicalError, Exception)
    ZEPH_CATCH_AS(DomainError, Exception)
#undef ZEPH_CATCH_AS
    catch (const std::exception& e) {
        std::string text;
        try {
            // One rule for every standard exception, the RPC layer's included: scripts match
            // these texts, and an RPC error's what() is its type name (its message is not added).
            text = API::Demangle(typeid(e).name()) + ": " + e.what();
        } catch (...) {
            PyErr_NoMemory();
            return;
        }
        PyErr_SetString(PyExc_RuntimeError, text.c_str());
    } catch (...) {
        PyErr_SetString(PyExc_RuntimeError, "C++ anonymous exception");
    }
}

bool Zephrodyne::Python::RunSignalHandlers() {
    API::ScriptRun run;
    if (PyErr_CheckSignals() != 0) return false;
    run.Check();
    return true;
}

void Zephrodyne::Python::CheckSignalsWhileWaiting() {
    // Only a thread that holds the interpreter's lock may run the handlers; the library's own
    // threads (and threads of other owners) wait on unchecked.
    if (Py_IsInitialized() && PyGILState_Check() && !RunSignalHandlers()) throw InterpreterErrorSet();
}
