#include "runtime/ModuleStartup.h"

#include <chrono>
#include <string>
#include <unordered_map>

#include "Quorvane/RPC/Wait.h"
#include "SetPythonException.h"
#include "core/Interruption.h"
#include "core/RemoteObject.h"

namespace Zephrodyne {
namespace Python {
namespace {

// A wait of the library that the script interrupts (Ctrl-C) ends with the interpreter's pending
// error; SetPythonException leaves that error in place.
void CheckScriptSignals() {
    if (!RunSignalHandlers()) {
        throw API::Interrupted();
    }
}

// The proxy file wraps each of the module's ~2,500 methods on import with
// SWIG_PyInstanceMethod_New, which takes the copy of the method's entry that carries the proxy's
// docstring. The library's function searches the whole table for each method, which made
// importing quadratic in the number of methods (about 30 ms of a 70 ms import); this one finds
// the entry by name in an index built at start-up (the first entry of a name wins, as in a search
// from the start).
std::unordered_map<std::string, PyMethodDef*>* ProxyDocEntries = nullptr;

PyObject* NewInstanceMethod(PyObject*, PyObject* function) {
    if (PyCFunction_Check(function)) {
        const auto* native = reinterpret_cast<PyCFunctionObject*>(function);
        const auto found = ProxyDocEntries->find(native->m_ml->ml_name);
        if (found != ProxyDocEntries->end()) {
            PyObject* documented = PyCFunction_NewEx(found->second, native->m_self, native->m_module);
            if (!documented) {
                return nullptr;
            }
            PyObject* method = PyInstanceMethod_New(documented);
            Py_DECREF(documented);
            return method;
        }
    }
    return PyInstanceMethod_New(function);
}

}  // namespace

bool StartModule(PyObject* module, PyObject* dict, PyMethodDef* methods, PyMethodDef* proxyDocs) {
    API::SetInterruptionCheck(&CheckScriptSignals);
    Quorvane::RPC::SetWaitCheck(&CheckSignalsWhileWaiting);
    Py_AtExit([] {
        Quorvane::RPC::SetWaitCheck(nullptr);
        API::Detail::SetExitReleaseDeadline(std::chrono::steady_clock::now() + std::chrono::seconds(4));
    });

    ProxyDocEntries = new std::unordered_map<std::string, PyMethodDef*>();
    for (PyMethodDef* entry = proxyDocs; entry->ml_meth != nullptr; ++entry) {
        ProxyDocEntries->emplace(entry->ml_name, entry);
    }
    static PyMethodDef instanceMethod = {"SWIG_PyInstanceMethod_New", NewInstanceMethod, METH_O, nullptr};
    PyObject* moduleName = PyModule_GetNameObject(module);
    PyObject* instanceMethodFunction = moduleName ? PyCFunction_NewEx(&instanceMethod, module, moduleName) : nullptr;
    Py_XDECREF(moduleName);
    if (!instanceMethodFunction || PyDict_SetItemString(dict, instanceMethod.ml_name, instanceMethodFunction) != 0) {
        Py_XDECREF(instanceMethodFunction);
        return false;
    }
    Py_DECREF(instanceMethodFunction);

    for (PyMethodDef* method = methods; method->ml_name != nullptr; ++method) {
        const std::string name(method->ml_name);
        const std::string ending("_swiginit");
        if (name == "SWIG_PyStaticMethod_New" ||
            (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)) {
            if (PyDict_DelItemString(dict, method->ml_name) != 0) {
                PyErr_Clear();
            }
        }
    }
    return true;
}

}  // namespace Python
}  // namespace Zephrodyne
