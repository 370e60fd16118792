#pragma once
// The owning handle of one API object. Building the handle runs the object's Initialize; when
// the last copy of the handle is released, the object is finalized and deleted:
//
//     API::ChildObject<API::CapabilityValue> value(new API::CapabilityValue(this, true));
//
// Finalize never lets an exception out of the release: it is logged (WARNING for a standard
// exception, ERROR for anything else) and the object is deleted all the same. Copies share the
// object; a default handle holds nothing, and reaching through it raises std::runtime_error
// "<handle type>: value not set.", for example "API::ChildObject<API::Capability>*: value not set.".

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "Quorvane/Logging/Logging.h"
#include "core/TextUtilities.h"

namespace API {
namespace Detail {

// The log lines of a release, `handle` being the readable name of the handle's pointer type.
void LogFinalizing(const std::string& handle);
void LogFinalizeFailure(const std::string& handle, const std::exception& error);
void LogFinalizeFailure(const std::string& handle);

}  // namespace Detail

template <class T> class ChildObject {
public:
    ChildObject() noexcept = default;

    // Takes ownership of `object` and runs its Initialize. When Initialize raises, the object is
    // finalized and deleted before the exception leaves.
    explicit ChildObject(T* object) : object_(object, &ChildObject::destroy) {
        if (object == nullptr) return;
        try {
            object->Initialize();
        } catch (...) {
            object_.reset();
            throw;
        }
    }

    T* Get() const { return checked(); }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }

    // Whether the handle holds an object.
    explicit operator bool() const noexcept { return object_ != nullptr; }
    // The object or null; never raises.
    T* getIfSet() const noexcept { return object_.get(); }
    // Lets go of this copy (the last copy releases the object).
    void reset() noexcept { object_.reset(); }

    // "API::ChildObject<API::Capability>*" for T = API::Capability.
    static std::string handleName() { return Demangle(typeid(ChildObject*).name()); }

    // For an owner that holds its objects without handles (ChildObjects.h), the two steps of a
    // handle: Initialize as the constructor runs it (on failure the object is released before
    // the exception leaves), and the release of the last handle (Finalize, logged as above, and
    // delete). Null changes nothing.
    static void initializeOrRelease(T* object) {
        if (object == nullptr) return;
        try {
            object->Initialize();
        } catch (...) {
            destroy(object);
            throw;
        }
    }
    static void release(T* object) noexcept { destroy(object); }
    // Finalize alone, its failure logged as a handle logs it; for an owner that holds the object
    // in place and destroys it itself. Null changes nothing.
    static void finalizeLogged(T* object) noexcept {
        if (object == nullptr) return;
        try {
            if (::Quorvane::Logging::Detail::IsAllowed(::Quorvane::Logging::TRACE)) Detail::LogFinalizing(handleName());
            object->Finalize();
        } catch (const std::exception& e) {
            try {
                Detail::LogFinalizeFailure(handleName(), e);
            } catch (...) {
                // A log line that cannot be written must not keep the object from going.
            }
        } catch (...) {
            try {
                Detail::LogFinalizeFailure(handleName());
            } catch (...) {
                // A log line that cannot be written must not keep the object from going.
            }
        }
    }

private:
    T* checked() const {
        if (object_ == nullptr) throw std::runtime_error(handleName() + ": value not set.");
        return object_.get();
    }

    static void destroy(T* object) noexcept {
        finalizeLogged(object);
        delete object;
    }

    std::shared_ptr<T> object_;
};

// The object in `slot`, made by `make()` (a new T, or null) when the slot is empty: the one rule
// of the getters that make their object once and keep it. Making it may wait, and script code
// that the wait runs (a signal handler) may ask the same getter and so fill the slot meanwhile:
// that object stays and is returned to both, and the one made here is released (its Finalize
// lets go of whatever server object it made).
template <class T, class Make> T* KeptOrMade(ChildObject<T>& slot, Make&& make) {
    if (slot) return slot.Get();
    ChildObject<T> made(make());
    if (!slot) slot = std::move(made);
    return slot.Get();
}

// The same rule for the getters that make a new object on every call, the one before going once
// the new one is in its place: when script code that the making's wait runs renewed the slot
// meanwhile (by the same getter), the object it put there stays and is returned to both, and the
// one made here is released.
template <class T, class Make> T* Renewed(ChildObject<T>& slot, Make&& make) {
    const std::uint64_t before = slot ? slot->InstanceSerial() : 0;
    ChildObject<T> made(make());
    if (slot && slot->InstanceSerial() != before) return slot.Get();
    std::swap(slot, made);  // the previous object goes with `made`
    return slot.Get();
}

}  // namespace API
