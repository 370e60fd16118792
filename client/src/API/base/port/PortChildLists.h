#pragma once
// The lists of objects that a test places on a traffic port, one list per kind, held by the port
// (API::ZephrodynePort::ChildAdd, ChildGet, ChildRemove).
//
// A class joins by naming its kind and taking the port in its constructor, which creates its
// server object:
//
//     class Stream : public AbstractObject, ... {
//     public:
//         static constexpr PortChildKind PortKind = PortChildKind::Stream;
//         explicit Stream(ZephrodynePort& port);
//     };
//     Stream* ZephrodynePort::TxStreamAdd() { return ChildAdd<Stream>(); }   // in wiring/
//
// A kind's typed Add/Get/Remove of the port are defined in wiring/ZephrodynePortChildren.cpp,
// which sees every kind's class, so that the port's own folder includes nothing above the port.
//
// The numbers of the kinds fix the order of tear-down: the port releases its lists from the
// highest number to the lowest, each list from its last object to its first. The lists above
// Layer3 go before the port's layer-3 configuration, the two below it (the layer-2.5 objects)
// after it and before the layer-2 configuration.

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/ChildObjects.h"

namespace API {

enum class PortChildKind : int {
    VLANTag = 6,
    PPPoEClient = 7,
    Layer3 = 8,  // the place of the layer-3 configuration in the order; no list
    HTTPServer = 9,
    HTTPClient = 10,
    HTTPMultiClient = 11,
    HTTPMultiServer = 12,
    RTPProtocol = 13,
    RTCPProtocol = 14,
    TelnetClient = 15,
    TCPTunnel = 16,
    Stream = 17,
    LatencyBasic = 18,
    LatencyDistribution = 19,
    OutOfSequence = 20,
    TriggerBasic = 21,
    TriggerSizeDistribution = 22,
    CaptureRawPacket = 23,
};

// Whether objects of the kind sit on layer 2 (so that adding one needs a layer-2 configuration).
constexpr bool IsLayer25Kind(PortChildKind kind) {
    return kind == PortChildKind::VLANTag || kind == PortChildKind::PPPoEClient;
}

namespace Detail {

class PortChildListBase {
public:
    virtual ~PortChildListBase() = default;
    // Releases every object, the last added first.
    virtual void clear() noexcept = 0;
};

template <class T> class PortChildList : public PortChildListBase {
public:
    void clear() noexcept override { objects.clear(); }
    ChildObjects<T> objects;
};

// An owner's lists by kind (the port's here, an endpoint agent's in
// coordination/AgentChildLists.h); a kind's list is made when its first object is added.
// `KindOf::Of<T>` is T's kind and `KindOf::Clash` the text of the std::logic_error that two
// classes of one kind raise.
template <class Kind, class KindOf> class ChildListsByKind {
public:
    ChildListsByKind() = default;
    ChildListsByKind(const ChildListsByKind&) = delete;
    ChildListsByKind& operator=(const ChildListsByKind&) = delete;

    template <class T> ChildObjects<T>* find() const {
        const auto it = lists_.find(KindOf::template Of<T>);
        return it == lists_.end() ? nullptr : &checked<T>(*it->second).objects;
    }
    template <class T> ChildObjects<T>& get() {
        std::unique_ptr<PortChildListBase>& list = lists_[KindOf::template Of<T>];
        if (!list) list = std::make_unique<PortChildList<T>>();
        return checked<T>(*list).objects;
    }
    // A copy of T's list in order of addition (empty without one).
    template <class T> std::vector<T*> objects() const {
        const ChildObjects<T>* list = find<T>();
        return list == nullptr ? std::vector<T*>() : list->Get();
    }
    // Finalizes and deletes `object`; an object the list does not hold is ignored.
    template <class T> void remove(T& object) {
        if (ChildObjects<T>* list = find<T>()) list->Remove(object);
    }

    // Releases the lists of kinds above (below) `kind`, the highest kind first.
    void releaseAbove(Kind kind) noexcept {
        for (auto it = lists_.rbegin(); it != lists_.rend() && it->first > kind; ++it) it->second->clear();
    }
    void releaseBelow(Kind kind) noexcept {
        for (auto it = lists_.rbegin(); it != lists_.rend(); ++it)
            if (it->first < kind) it->second->clear();
    }
    // Releases every list, the highest kind first.
    void clear() noexcept {
        for (auto it = lists_.rbegin(); it != lists_.rend(); ++it) it->second->clear();
    }

protected:
    ~ChildListsByKind() = default;

private:
    // Two classes that claim one kind are a programming error.
    template <class T> static PortChildList<T>& checked(PortChildListBase& list) {
        auto* typed = dynamic_cast<PortChildList<T>*>(&list);
        if (typed == nullptr) throw std::logic_error(KindOf::Clash);
        return *typed;
    }

    std::map<Kind, std::unique_ptr<PortChildListBase>> lists_;
};

struct PortKindOf {
    template <class T> static constexpr PortChildKind Of = T::PortKind;
    static constexpr const char* Clash = "PortChildLists: two classes share one kind";
};

// The port's lists: the layer-2.5 kinds are released after the others.
class PortChildLists : public ChildListsByKind<PortChildKind, PortKindOf> {
public:
    ~PortChildLists() {
        releaseAbove(PortChildKind::Layer3);
        releaseBelow(PortChildKind::Layer3);
    }
};

}  // namespace Detail
}  // namespace API
