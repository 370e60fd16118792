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
//     Stream* ZephrodynePort::TxStreamAdd() { return ChildAdd<Stream>(); }   // in stream/Stream.cpp
//
// A kind's typed Add/Get/Remove of the port are defined with the kind's class (at the end of its
// source), so that the port's own source includes nothing above the port.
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

// The port's lists by kind; a kind's list is made when its first object is added.
class PortChildLists {
public:
    PortChildLists() = default;
    PortChildLists(const PortChildLists&) = delete;
    PortChildLists& operator=(const PortChildLists&) = delete;
    ~PortChildLists() {
        releaseAbove(PortChildKind::Layer3);
        releaseBelow(PortChildKind::Layer3);
    }

    template <class T> ChildObjects<T>* find() const {
        const auto it = lists_.find(T::PortKind);
        return it == lists_.end() ? nullptr : &checked<T>(*it->second).objects;
    }
    template <class T> ChildObjects<T>& get() {
        std::unique_ptr<PortChildListBase>& list = lists_[T::PortKind];
        if (!list) list = std::make_unique<PortChildList<T>>();
        return checked<T>(*list).objects;
    }

    // Releases the lists of kinds above (below) `kind`, the highest kind first.
    void releaseAbove(PortChildKind kind) noexcept {
        for (auto it = lists_.rbegin(); it != lists_.rend() && it->first > kind; ++it) it->second->clear();
    }
    void releaseBelow(PortChildKind kind) noexcept {
        for (auto it = lists_.rbegin(); it != lists_.rend(); ++it)
            if (it->first < kind) it->second->clear();
    }

private:
    // Two classes that claim one kind are a programming error.
    template <class T> static PortChildList<T>& checked(PortChildListBase& list) {
        auto* typed = dynamic_cast<PortChildList<T>*>(&list);
        if (typed == nullptr) throw std::logic_error("PortChildLists: two classes share one kind");
        return *typed;
    }

    std::map<PortChildKind, std::unique_ptr<PortChildListBase>> lists_;
};

}  // namespace Detail
}  // namespace API
