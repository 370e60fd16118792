// A test-only binding module beside the scripting module: it is built with the module's calling
// rules and shares its types, and gives the tests native code to call where the API has none yet
// (exceptions of every class, parameters of every scalar kind, a list of object pointers with
// every operation, objects that die while a script still holds them).

%module zephrodyne_probe

%include "zephrodyne_typemaps.i"
%import "zephrodyne.i"

// The module stops giving classes default destructors at its end; the probe's classes get them.
%clearnodefaultdtor;

%fragment("ZephSliceAdjust");
%fragment("ZephIterators");

%{
#include <climits>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Set by the library's container code, which an imported module does not emit.
#define SWIGPY_SLICE_ARG(obj) ((PyObject*)(obj))

#include "BindingTypes.h"
#include "CountedInstance.h"
#include "DataRate.h"
#include "PrivateExceptions.h"
#include "PublicExceptions.h"
%}

// The register of live objects is no class of the binding.
%warnfilter(401) Probe::Counted;

%inline %{
namespace Probe {

// The public exception classes (the levels first) and the private ones, by name.
inline std::vector<std::string> PublicExceptionNames() {
    std::vector<std::string> names;
#define ZEPH_PROBE_NAME(Name, Base) names.push_back(#Name);
    ZEPH_API_EXCEPTION_LEVELS(ZEPH_PROBE_NAME)
    ZEPH_API_PUBLIC_EXCEPTIONS(ZEPH_PROBE_NAME)
#undef ZEPH_PROBE_NAME
    return names;
}

inline std::vector<std::string> PrivateExceptionNames() {
    std::vector<std::string> names;
#define ZEPH_PROBE_NAME(Name, Base) names.push_back(#Name);
    ZEPH_API_PRIVATE_EXCEPTIONS(ZEPH_PROBE_NAME)
#undef ZEPH_PROBE_NAME
    return names;
}

// Throws the public or private exception of that name with that info (none when empty), after
// giving it `server` when that is not empty.
inline void ThrowApiException(const std::string& name, const std::string& info, const std::string& server) {
#define ZEPH_PROBE_THROW(Name, Space)                                                              \
    if (name == #Name) {                                                                           \
        Space::Name e = info.empty() ? Space::Name() : Space::Name(info);                          \
        if (!server.empty()) e.setServer(server);                                                  \
        throw e;                                                                                   \
    }
#define ZEPH_PROBE_THROW_PUBLIC(Name, Base) ZEPH_PROBE_THROW(Name, API)
#define ZEPH_PROBE_THROW_PRIVATE(Name, Base) ZEPH_PROBE_THROW(Name, API::PrivateExceptions)
    ZEPH_API_EXCEPTION_LEVELS(ZEPH_PROBE_THROW_PUBLIC)
    ZEPH_API_PUBLIC_EXCEPTIONS(ZEPH_PROBE_THROW_PUBLIC)
    ZEPH_API_PRIVATE_EXCEPTIONS(ZEPH_PROBE_THROW_PRIVATE)
#undef ZEPH_PROBE_THROW_PRIVATE
#undef ZEPH_PROBE_THROW_PUBLIC
#undef ZEPH_PROBE_THROW
    throw std::logic_error("no exception class " + name);
}

// The public name and the message text that the exception of that name has in C++.
inline std::string PublicNameOf(const std::string& name, const std::string& info) {
    try {
        ThrowApiException(name, info, "");
    } catch (const API::Exception& e) {
        return e.getPublicName();
    }
    return std::string();
}

inline std::string MessageOf(const std::string& name, const std::string& info) {
    try {
        ThrowApiException(name, info, "");
    } catch (const API::Exception& e) {
        return e.getMessage();
    }
    return std::string();
}

// Other native failures: "root" (API::Exception itself), "runtime", "out_of_range",
// "invalid_argument", "int".
inline void ThrowOther(const std::string& kind, const std::string& text) {
    if (kind == "root") throw API::Exception(text);
    if (kind == "runtime") throw std::runtime_error(text);
    if (kind == "out_of_range") throw std::out_of_range(text);
    if (kind == "invalid_argument") throw std::invalid_argument(text);
    if (kind == "int") throw 42;
    throw std::logic_error("no kind " + kind);
}

// A text holding bytes that are not UTF-8.
inline std::string RawText() { return std::string("ok\xff\xfe", 4); }
inline const char* RawChars() { return "ok\xff"; }
inline const char* NoChars() { return nullptr; }
// The bytes of a text as the module handed them over, in hexadecimal.
inline std::string HexOf(const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

// An object with parameters of every scalar kind; each setter returns what it received.
class Scalars {
public:
    Scalars() {}
    virtual ~Scalars() {}
    u_int32 MDLSet(u_int32 value) { return value; }
    int IntSet(int value) { return value; }
    long long Int64Set(long long value) { return value; }
    std::size_t SizeSet(std::size_t value) { return value; }
    bool BoolSet(bool value) { return value; }
    std::string TextSet(const std::string& text) { return HexOf(text); }
    std::string TextByValueSet(std::string text) { return HexOf(text); }
    std::string CharsSet(const char* text) { return text == nullptr ? "null" : HexOf(text); }
    // An overload set made from default values.
    std::string Connect(const std::string& host, int port = 9002, long long timeout = 10000000000LL) {
        return host + ":" + std::to_string(port) + "/" + std::to_string(timeout);
    }
    // Lists, maps and pairs in and out.
    int Sum(const std::vector<int>& values) {
        int sum = 0;
        for (int v : values) sum += v;
        return sum;
    }
    std::vector<int> Range(int n) {
        std::vector<int> values;
        for (int i = 0; i < n; ++i) values.push_back(i);
        return values;
    }
    std::map<long long, std::string> Options() { return {{2, "b"}, {1, RawText()}}; }
    std::pair<int64, int64> Bounds() { return std::pair<int64, int64>(-1, 1); }
    API::DataRate Rate(long long bytes, long long nanoseconds) {
        return API::DataRate(API::DataSize(bytes), API::Duration(nanoseconds));
    }
};

class DerivedScalars : public Scalars {};

class Unrelated {
public:
    Unrelated() {}
};

// An object of the register of live objects, which scripts hold without owning it.
class Counted : public API::CountedInstance {
public:
    int Value() const { return 7; }

    static Counted* Make() { return new Counted(); }
    static void Destroy(Counted* counted) { delete counted; }

private:
    Counted() {}
    ~Counted() override {}
};

// Elements for a list of object pointers; they live as long as the process.
inline Scalars* Element(int index) {
    static Scalars elements[8];
    return &elements[index];
}

}  // namespace Probe
%}

%zeph_list_all(ProbeList, Probe::Scalars *)

// A list with a few of the optional operations, some of them checked ones.
%zeph_list_begin(Probe::Unrelated *)
%zeph_list_option(Probe::Unrelated *, erase)
%zeph_list_option(Probe::Unrelated *, begin)
%zeph_list_option(Probe::Unrelated *, front)
%zeph_list_option(Probe::Unrelated *, size)
%zeph_list_end(UnrelatedList, Probe::Unrelated *)
