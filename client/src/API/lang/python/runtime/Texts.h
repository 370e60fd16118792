#pragma once
// Texts from scripts: encoded as UTF-8 with "surrogateescape", so a text that the module returned
// (undecodable bytes as lone surrogates) goes back as the same bytes. A text that cannot be
// encoded (a lone surrogate outside U+DC80..U+DCFF) fails the argument, or the overload test,
// without leaving the encoding error pending. Anything but a str (a char pointer object) is
// converted as the library converts it.
//
// Wrapper only: included by the generated wrapper after SWIG's runtime and its text conversion
// (SWIG_AsCharPtrAndSize), whose contract these functions keep: a SWIG result code, and a copy
// made with new[] when *alloc is SWIG_NEWOBJ.

#include <Python.h>

#include <cstddef>
#include <cstring>

namespace Zephrodyne {
namespace Python {

// The text of `obj` (with its terminating NUL, counted in *psize), as SWIG_AsCharPtrAndSize.
inline int AsText(PyObject* obj, char** cptr, size_t* psize, int* alloc) {
    if (!PyUnicode_Check(obj)) {
        return SWIG_AsCharPtrAndSize(obj, cptr, psize, alloc);
    }
    if (!alloc && cptr) {
        return SWIG_RuntimeError;  // the text is a new copy: only a caller that frees it may have it
    }
    PyObject* bytes = PyUnicode_AsEncodedString(obj, "utf-8", "surrogateescape");
    char* text = nullptr;
    Py_ssize_t length = 0;
    if (!bytes || PyBytes_AsStringAndSize(bytes, &text, &length) == -1) {
        Py_XDECREF(bytes);
        PyErr_Clear();
        return SWIG_TypeError;
    }
    const size_t size = static_cast<size_t>(length) + 1;
    if (alloc) {
        *alloc = SWIG_NEWOBJ;
    }
    if (cptr) {
        *cptr = static_cast<char*>(std::memcpy(new char[size], text, size));
    }
    if (psize) {
        *psize = size;
    }
    Py_DECREF(bytes);
    return SWIG_OK;
}

// A char pointer argument: AsText, and a text with a NUL before its end fails as one that cannot
// be encoded (the function would read only its start).
inline int AsCharPointer(PyObject* obj, char** cptr, int* alloc) {
    char* text = nullptr;
    size_t size = 0;
    int newText = 0;
    const int res = AsText(obj, &text, &size, &newText);
    if (SWIG_IsOK(res) && text && size > 0 && std::strlen(text) + 1 != size) {
        if (newText == SWIG_NEWOBJ) {
            delete[] text;
        }
        return SWIG_TypeError;
    }
    if (SWIG_IsOK(res)) {
        if (cptr) {
            *cptr = text;
        } else if (newText == SWIG_NEWOBJ) {
            delete[] text;
        }
        if (alloc) {
            *alloc = newText;
        }
    }
    return res;
}

}  // namespace Python
}  // namespace Zephrodyne
