/*
 * Unpacks a wrapper's argument tuple directly when its length is allowed and leaves other input to
 * the interpreter's parser, and holds the record of the last pointer conversion and the error for
 * destroyed list elements.
 */
#include "runtime/Arguments.h"

#include <cstdarg>
#include <string>

#include "core/TextUtilities.h"

namespace Zephrodyne {
namespace Python {

int ParseArguments(PyObject* args, const char* name, Py_ssize_t min, Py_ssize_t max, ...) {
    if (PyTuple_Check(args)) {
        const Py_ssize_t count = PyTuple_GET_SIZE(args);
        if (count >= min && count <= max) {
            va_list objects;
            va_start(objects, max);
            // The objects stored are borrowed from the tuple. Targets past `count` are not
            // written, so callers preset the optional ones, as DestroyAllocator does with null.
            for (Py_ssize_t i = 0; i < count; ++i) {
                *va_arg(objects, PyObject**) = PyTuple_GET_ITEM(args, i);
            }
            va_end(objects);
            return 1;
        }
    }
    // With min 1, max 3 and the name "f" this builds "O|OO:f".
    std::string format(static_cast<std::size_t>(min), 'O');
    if (max > min) {
        format += '|';
        format.append(static_cast<std::size_t>(max - min), 'O');
    }
    format += ':';
    format += name;
    va_list objects;
    va_start(objects, max);
    const int ok = PyArg_VaParse(args, format.c_str(), objects);
    va_end(objects);
    return ok;
}

PyObject* gLastConvertedObject = nullptr;
unsigned long long gLastConvertedSerial = 0;

void RaiseDestroyedElement(const char* function, int argument, const char* declared, std::size_t index,
                           const std::type_info& element) {
    const std::string name = API::Demangle(element.name());
    PyErr_Format(PyExc_ReferenceError,
                 "in method '%s', argument %d of type '%s': element %zu, of type '%s *', was destroyed", function,
                 argument, declared, index, name.c_str());
}

}  // namespace Python
}  // namespace Zephrodyne
