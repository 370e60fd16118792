// The scripting module: the API's classes, functions and constants for test scripts.

%module zephrodyne

%include "zephrodyne_typemaps.i"
%include "zephrodyne_containers.i"
%include "zephrodyne_globals.i"
%include "zephrodyne_exceptions.i"

%include "ResultDataType.i"
%include "TimeUnit.i"
%include "DescriptionFormat.i"
%include "TextUtilities.i"
%include "DataRate.i"

%include "zephrodyne_lists.i"

// Script-owned objects are destroyed through the delete_ functions declared so far; from here
// on no class gets a default destructor wrapper.
%nodefaultdtor;

%init %{
    // The module's function table holds only the kinds that scripts call: the proxies set
    // `this` themselves and make static methods with the interpreter's staticmethod.
    for (PyMethodDef* method = SwigMethods; method->ml_name != nullptr; ++method) {
        const std::string name(method->ml_name);
        const std::string ending("_swiginit");
        if (name == "SWIG_PyStaticMethod_New" ||
            (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)) {
            if (PyDict_DelItemString(d, method->ml_name) != 0) {
                PyErr_Clear();
            }
        }
    }
%}
