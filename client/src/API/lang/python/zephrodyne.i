// The scripting module: the API's classes, functions and constants for test scripts.

%module zephrodyne

%include "zephrodyne_typemaps.i"
%include "zephrodyne_containers.i"
%include "zephrodyne_globals.i"
%include "zephrodyne_exceptions.i"

// The API's classes. Scripts create and destroy only the few whose declarations below name a
// constructor or a destructor: no class gets a default one. Every other API object is made by
// the API and belongs to its object tree.
%nodefaultctor;
%nodefaultdtor;

%include "ResultDataType.i"
%include "TimeUnit.i"
%include "DescriptionFormat.i"
%include "TextUtilities.i"
%include "DataRate.i"
%include "AbstractObject.i"
%include "AbstractRefreshableResult.i"
%include "Capability.i"
%include "PhysicalInterface.i"
%include "ZephrodyneInterface.i"
%include "ZephrodynePort.i"
%include "Layer2Configuration.i"
%include "Layer25Configuration.i"
%include "Layer3Configuration.i"
%include "EthernetConfiguration.i"
%include "VLANTag.i"
%include "IPv4Configuration.i"
%include "IPv6Configuration.i"
%include "ZephrodynePortResultRxData.i"
%include "ZephrodynePortResultData.i"
%include "ZephrodynePortResultSnapshot.i"
%include "ZephrodynePortResultHistory.i"
%include "ServiceInfo.i"
%include "User.i"
%include "Convallo.i"
%include "ZephrodyneServer.i"
%include "Schedule.i"
%include "ScheduleGroup.i"
%include "Zephrodyne.i"

// The list, map and pair types get their default constructors and destructors again.
%include "zephrodyne_lists.i"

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
