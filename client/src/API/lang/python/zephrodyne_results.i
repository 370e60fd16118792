// Typemaps shared by the result histories.
//
//     %zeph_history_typemaps(API::StreamResultData)
//     class StreamResultHistory ... { ... CumulativeGetByTime(long long timestamp) const; ... };
//     %clear long long timestamp;

%{
#include <climits>
#include <cstddef>
%}

%define %zeph_history_typemaps(SAMPLE)
// The time stamp of a look-up by time is reported as the C++ declaration names it.
%zeph_std_int64(timestamp)

// A list of samples comes back as a new tuple of proxies that do not own their samples, in the
// history's order.
%typemap(out) std::vector<SAMPLE*> {
    const std::vector<SAMPLE*>& samples = $1;
    if (samples.size() > static_cast<std::size_t>(INT_MAX)) {
        PyErr_SetString(PyExc_OverflowError, "sequence size not valid in python");
        SWIG_fail;
    }
    $result = PyTuple_New(static_cast<Py_ssize_t>(samples.size()));
    if (!$result) {
        SWIG_fail;
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        PyObject* item = Zephrodyne::Python::NewPointer(samples[i], $descriptor(SAMPLE *), 0);
        if (!item) {
            Py_DECREF($result);
            $result = 0;
            SWIG_fail;
        }
        PyTuple_SET_ITEM($result, static_cast<Py_ssize_t>(i), item);
    }
}
%enddef
