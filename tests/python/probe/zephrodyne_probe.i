// A test-only binding module beside the scripting module: it is built with the module's calling
// rules and shares its types, and gives the tests native code to call where the API has none yet
// (exceptions of every class, parameters of every scalar kind, a list of object pointers with
// every operation, objects that die while a script still holds them, small trees of API objects
// that the test owns and releases).

%module zephrodyne_probe

%include "zephrodyne_typemaps.i"
%import "zephrodyne.i"

// The module gives its API classes no default constructors or destructors; the probe's classes
// get them.
%clearnodefaultctor;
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

// Every class of the scripting module (its header blocks are not part of an imported module).
#include "zephrodyne_module_headers.h"

#include "results/AbstractRefreshableResult.h"
#include "BindingTypes.h"
#include "core/Capability.h"
#include "core/CapabilityValue.h"
#include "core/ChildObject.h"
#include "core/ChildObjects.h"
#include "core/CountedInstance.h"
#include "core/DataRate.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "core/Proxy.h"
#include "Quorvane/RPC/Errors.h"
#include "Quorvane/RPC/Exception.h"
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

// Other native failures: "root" (API::Exception itself), "remote" (a server's error that no
// table translates, with `text` as its message), "unknown_command" (named `text`), "runtime",
// "out_of_range", "invalid_argument", "int".
inline void ThrowOther(const std::string& kind, const std::string& text) {
    if (kind == "root") throw API::Exception(text);
    if (kind == "remote") throw Quorvane::RPC::Exception({"DomainError", "ConfigError"}, text);
    if (kind == "unknown_command") throw Quorvane::RPC::UnknownCommand(text);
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

// ---- Trees of API objects ---------------------------------------------------------------------

%{
#include <sstream>

namespace Probe {

// An API object with a few attributes that owns the objects built below it.
class Node : public API::AbstractObject, public proxy::Proxiable<Node> {
public:
    Node(API::AbstractObject* parent, const std::string& name) : AbstractObject(parent, name) {}

    void RegisterAttributes() override {
        RegisterAttribute("Label", &Node::LabelGet);
        RegisterAttribute("Sizes", &Node::SizesGet);
        RegisterAttributeImpl("Note", [] { return std::string(); });
        AbstractObject::RegisterAttributes();
    }
    void Initialize() override { AbstractObject::Initialize(); }
    void Finalize() override {
        results_.clear();
        capabilities_.clear();
        nodes_.clear();
        AbstractObject::Finalize();
    }

    std::string LabelGet() const { return "node " + GetMetaDataName(); }
    std::vector<long long> SizesGet() const { return {1, 2, 3}; }

    Node* NodeAdd(const std::string& name) { return nodes_.Add(new Node(this, name)); }
    template <class Record> API::Capability* CapabilityAdd(const Record& record) {
        return capabilities_.Add(new API::Capability(this, record));
    }
    template <class Object> Object* ResultAdd(Object* object) {
        results_.Add(object);
        return object;
    }
    void CapabilityRemove(API::Capability& capability) { capabilities_.Remove(capability); }
    std::vector<API::Capability*> Capabilities() const { return capabilities_.Get(); }

private:
    API::ChildObjects<Node> nodes_;
    API::ChildObjects<API::Capability> capabilities_;
    API::ChildObjects<API::AbstractRefreshableResult> results_;
};

// A result that counts its refreshes, or fails them with a configuration error.
class Result : public API::AbstractRefreshableResult, public proxy::Proxiable<Result> {
public:
    explicit Result(API::AbstractObject* parent) : AbstractRefreshableResult(parent, "Probe.Result") {}

    void RegisterAttributes() override {
        RegisterAttribute("Refreshes", &Result::RefreshesGet);
        AbstractRefreshableResult::RegisterAttributes();
    }
    void Initialize() override { AbstractRefreshableResult::Initialize(); }
    void Finalize() override { AbstractRefreshableResult::Finalize(); }
    void RefreshImpl() override {
        if (failing_) throw API::PrivateExceptions::InvalidConfig("refresh refused");
        ++refreshes_;
    }

    int RefreshesGet() const { return refreshes_; }
    bool failing_ = false;

private:
    int refreshes_ = 0;
};

}  // namespace Probe
%}

%inline %{
namespace Probe {

// A small tree that the test owns; releasing it, or one capability of it, destroys those API
// objects from native code while the script may still hold proxies of them.
//
//   Probe.Root                  attributes Label, Note (empty), Sizes
//     Capability IPv4           boolean true
//     Capability TxLatency      integer 0
//     Capability PacketDump     text "pcap"
//     Capability UNKNOWN        type number 5, empty text
//     Probe.Branch
//       Probe.Leaf
//     Probe.Result              attribute Refreshes
class Tree {
public:
    Tree() : root_(new Node(nullptr, "Probe.Root")) {
        using Quorvane::Communication::Capability;
        using Quorvane::Communication::CapabilityType;
        Capability<bool> ipv4(CapabilityType::IPv4, true, "0.0.0");
        ipv4.description = "True when IPv4 traffic is supported";
        root_->CapabilityAdd(ipv4);
        root_->CapabilityAdd(Capability<long long>(CapabilityType::TxLatency, 0, "1.2.0"));
        root_->CapabilityAdd(Capability<std::string>(CapabilityType::PacketDump, "pcap", "1.4.0"));
        root_->CapabilityAdd(Capability<std::string>(static_cast<CapabilityType>(5), "", "2.0.0"));
        branch_ = root_->NodeAdd("Probe.Branch");
        leaf_ = branch_->NodeAdd("Probe.Leaf");
        result_ = root_->ResultAdd(new Result(root_.Get()));
    }

    API::AbstractObject* RootGet() const { return root_.Get(); }
    API::AbstractObject* BranchGet() const { return branch_; }
    API::AbstractObject* LeafGet() const { return leaf_; }
    API::AbstractRefreshableResult* ResultGet() const { return result_; }
    std::vector<API::Capability*> CapabilitiesGet() const { return root_->Capabilities(); }

    // The capability of that name; null for none.
    API::Capability* CapabilityGet(const std::string& name) const {
        for (API::Capability* capability : root_->Capabilities())
            if (capability->NameGet() == name) return capability;
        return nullptr;
    }
    // A newer record for the capability of that name (its type number), with an integer value.
    void CapabilityUpdate(const std::string& name, long long value, const std::string& description) {
        API::Capability* capability = CapabilityGet(name);
        Quorvane::Communication::Capability<long long> record(capability->TypeGet(), value, "9.9.9");
        record.description = description;
        capability->Update(record);
    }
    void CapabilityRemove(API::Capability* capability) { root_->CapabilityRemove(*capability); }
    void ResultFailingSet(bool failing) { static_cast<Probe::Result*>(result_)->failing_ = failing; }

    // Releases the whole tree now.
    void Release() { root_.reset(); }

private:
    API::ChildObject<Node> root_;
    Node* branch_ = nullptr;
    Node* leaf_ = nullptr;
    API::AbstractRefreshableResult* result_ = nullptr;
};

// Functions that read every object of a list argument, as API functions do.
inline std::vector<std::string> NamesOf(const std::vector<API::AbstractObject*>& objects) {
    std::vector<std::string> names;
    for (API::AbstractObject* object : objects) names.push_back(object ? object->GetMetaDataName() : "None");
    return names;
}
inline int RefreshAll(std::vector<API::AbstractRefreshableResult*>& results) {
    for (API::AbstractRefreshableResult* result : results) result->Refresh();
    return static_cast<int>(results.size());
}
inline std::vector<std::string> CapabilityNames(std::vector<API::Capability*> capabilities) {
    std::vector<std::string> names;
    for (API::Capability* capability : capabilities) names.push_back(capability->NameGet());
    return names;
}
inline std::string NameOf(API::AbstractObject* object) { return object->GetMetaDataName(); }

// An output stream for the module's stream operators, and the text written onto it.
class Stream {
public:
    std::ostream* Get() { return &out_; }
    std::string Text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

}  // namespace Probe
%}

// ---- Session root and servers -------------------------------------------------------------------

%{
#include "session/CommunicationCompatibility.h"
%}

%inline %{
namespace Probe {

// The port on which ServerAdd looks for a server of the older generation after a failed
// connection; returns the previous one.
inline int SetServer1xPort(int port) { return API::CommunicationCompatibility::SetServer1xPort(port); }

}  // namespace Probe
%}
