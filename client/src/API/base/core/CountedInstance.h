#pragma once
// The register of live API objects. Every API object has a CountedInstance part; its
// constructor enters the object's address in the register and its destructor takes it out, so
// the register always knows which objects are alive.
//
// The register answers in constant time whether an address is the counted part of a live object
// and of which dynamic type that object is. A binding layer that holds a pointer of some API
// type T, possibly to an object the API has destroyed since, asks before touching it:
//
//     if (API::Zephrodyne* root = API::CountedInstance::LiveAs<API::Zephrodyne>(pointer)) ...
//
// An address alone does not name an object for long: once the object dies, a new one may take
// its memory. Every object therefore also has a serial that no other object of the process has
// had or will have; a holder that keeps the serial beside the address asks IsLiveSerial and
// never mistakes the new object for the old one.
//
// The register is used on the script's calling thread only; it takes no lock. It lives for the
// whole process and is never destroyed, so objects that die during process exit can still leave
// it, and the leak report (LeakChecker.h) can still read it.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace API {

class CountedInstance;

namespace Detail {

// True when B is an unambiguous, non-virtual base of D: only then may a pointer be converted
// between the two without reading the object.
template <class B, class D, class = void> struct IsPlainBaseOf : std::false_type {};
template <class B, class D>
struct IsPlainBaseOf<B, D, std::void_t<decltype(static_cast<D*>(std::declval<B*>()))>>
    : std::bool_constant<std::is_base_of_v<B, D>> {};

}  // namespace Detail

class CountedInstance {
public:
    // Makes sure the LeakChecker exists (so that its report runs at process exit, after the
    // release of everything built later), then enters this object.
    CountedInstance();
    CountedInstance(const CountedInstance&);
    CountedInstance& operator=(const CountedInstance&) { return *this; }
    virtual ~CountedInstance();

    // The object's serial: a process-wide count from 1, never given twice. 0 is no object's.
    std::uint64_t InstanceSerial() const noexcept { return serial_; }

    // Whether `instance` is the counted part of a live object. Reads nothing behind the pointer,
    // so it may be asked with any address.
    static bool IsLive(const CountedInstance* instance) noexcept;
    // Whether the object with serial `serial` is alive.
    static bool IsLiveSerial(std::uint64_t serial) noexcept;
    // How many objects have left the register so far. A holder of many serials that notes it
    // knows them all alive while it has not changed, without asking for each.
    static std::uint64_t Departures() noexcept;

    // The dynamic type of the live object whose counted part is `instance`; null when there is
    // no such object. While the object is still being built or torn down, the type of the part
    // that is running.
    static const std::type_info* LiveType(const CountedInstance* instance) noexcept;

    // The live object behind `pointer` when its dynamic type is T or derives from T, else null.
    // `pointer` may be dangling: it is only converted to its counted part by address arithmetic,
    // which reads nothing, and the object is looked at only once the register knows it is
    // alive. (An address that a new object took over after the old one died names the new one.)
    template <class T, class P> static T* LiveAs(P* pointer) noexcept {
        static_assert(Detail::IsPlainBaseOf<CountedInstance, std::remove_cv_t<P>>::value,
                      "the pointer's type must have CountedInstance as a plain (non-virtual) base");
        if (pointer == nullptr) return nullptr;
        const CountedInstance* counted = pointer;
        if (!IsLive(counted)) return nullptr;
        return dynamic_cast<T*>(const_cast<CountedInstance*>(counted));
    }

    // The number of live objects.
    static std::size_t LiveCount() noexcept;
    // The counted parts of all live objects, in ascending address order.
    static std::vector<const CountedInstance*> LiveInstances();

    // Called with the counted part of every object that dies, while it still is in the register
    // (its derived parts are gone), so that a holder of plain pointers can forget the object.
    // A watcher must not raise. Adding one that is present, or removing one that is absent,
    // changes nothing.
    using DeathWatcher = void (*)(const CountedInstance* dying);
    static void AddDeathWatcher(DeathWatcher watcher);
    static void RemoveDeathWatcher(DeathWatcher watcher) noexcept;

private:
    const std::uint64_t serial_;
};

namespace Detail {

// The register itself: insertion of an address that is present, and removal of one that is
// absent, change nothing.
void EnterLiveInstance(const CountedInstance* instance);
void LeaveLiveInstance(const CountedInstance* instance) noexcept;

}  // namespace Detail
}  // namespace API
