#pragma once
// The node behind every API object: its place in the object tree (parent, name, the list of its
// children in order of registration) and its named attributes, from which descriptions are
// printed.
//
// A node does not own its children; owners hold them through API::ChildObject handles and
// release them before the node goes.
//
// A child that joins or leaves costs no search of its parent's list and no shift of the children
// after it: each node keeps its place in the list it joined last and counts the lists that hold
// it, and a child that leaves leaves an empty place, closed up once the empty places outnumber the
// children (and before the list is read). Only a node that another list holds as well is searched
// for (a node can be listed by more than its parent).
//
// Attributes are made when they are first needed (a description, GetAttributeGetters), not when
// the object is built: most objects are never described, and a getter per attribute and object
// would cost far more memory than the object itself. Each class registers its own in an override
// of RegisterAttributes, which calls the base's as well:
//
//     void Capability::RegisterAttributes() {
//         RegisterAttribute("Name", &Capability::NameGet);            // text of the getter's value
//         RegisterAttributeImpl("Value", [this] { return text(); });   // text made by the caller
//         AbstractObject::RegisterAttributes();
//     }
//
// Attributes print in byte-wise order of their names. A name holds one getter; registering it
// again replaces the getter. Registering or removing one from outside first makes the class's
// own, so the later call wins.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "Quorvane/RPC/ClientFwd.h"

namespace API {

// The server object that the results below a node are refreshed through (MetaData::GetResultsOwner).
struct ResultsOwner {
    // Its connection; null for a node that owns no results.
    const Quorvane::RPC::Client* client = nullptr;
    // Its serial (CountedInstance): whether it is still there is asked by it.
    std::uint64_t serial = 0;
    // Owners of a lower rank send their requests first (traffic servers 0, coordination servers 1).
    int rank = 0;
};

class MetaData {
public:
    using AttributeGetter = std::function<std::string()>;
    using AttributeGetters = std::map<std::string, AttributeGetter>;

    // Selects the ToStringImpl overload for values of type T.
    template <class T> struct Identity {
        using type = T;
    };

    // Registers with `parent` when it is not null; raises what RegisterChild raises.
    MetaData(MetaData* parent, const std::string& name);
    MetaData(const MetaData&) = delete;
    MetaData& operator=(const MetaData&) = delete;
    // Leaves the parent's child list. The own children are not deleted; those still listed are
    // detached (they have no parent from then on), so a child that outlives its parent never
    // reaches it.
    virtual ~MetaData();

    // ---- tree ----------------------------------------------------------------------------------

    // Appends `child`; std::runtime_error "RegisterChild: object already registered." when it is
    // in the list already. std::length_error when the list holds MaxChildren places.
    void RegisterChild(MetaData* child);
    // Removes the entry of `child`; an absent child changes nothing. A node that calls it
    // on its parent keeps its parent but is no longer seen by refresh, descriptions and searches.
    void UnregisterChild(MetaData* child) noexcept;
    // Leaves the parent's child list and forgets the parent: the node is a root from then on, and
    // its destruction no longer reaches the former parent.
    void LeaveParent() noexcept;

    MetaData* GetMetaDataParent() noexcept { return parent_; }
    const MetaData* GetMetaDataParent() const noexcept { return parent_; }
    const std::vector<MetaData*>& GetMetaDataChildren() const noexcept {
        if (holes_ != 0) closeUp();
        return children_;
    }
    const std::string& GetMetaDataName() const noexcept { return name_; }
    // The server object that this node is, when results below it are refreshed through it (a
    // traffic or a coordination server); an empty owner for any other node. The root's grouped
    // refresh asks each result's ancestors.
    virtual ResultsOwner GetResultsOwner() { return {}; }

    // The topmost descendants of type T, in depth-first order: a child that is a T is taken (when
    // `accept` agrees) and its own children are not searched; any other child is searched.
    template <class T, class Predicate> void GetChildrenByType(std::vector<T*>& out, Predicate accept) const {
        for (MetaData* child : GetMetaDataChildren()) {
            if (T* match = dynamic_cast<T*>(child)) {
                if (accept(*match)) out.push_back(match);
            } else {
                child->GetChildrenByType<T>(out, accept);
            }
        }
    }
    template <class T> std::vector<T*> GetChildrenByType() const {
        std::vector<T*> out;
        GetChildrenByType<T>(out, [](const T&) { return true; });
        return out;
    }

    // ---- attributes ----------------------------------------------------------------------------

    // `getter` is called on this object taken as a C (std::bad_cast when it is none); its value
    // becomes text through ToStringImpl.
    template <class T, class C> void RegisterAttribute(const std::string& name, T (C::*getter)() const);
    void RegisterAttributeImpl(const std::string& name, AttributeGetter getter);
    void UnregisterAttribute(const std::string& name);
    // The attributes, made on the first call. Not while the object is being built or torn down.
    const AttributeGetters& GetAttributeGetters() const;

    // The text of a value: what its stream output operator writes into a fresh stream.
    template <class T> static std::string ToStringImpl(const T& value, Identity<T>) {
        std::ostringstream text;
        text << value;
        return text.str();
    }
    // Vectors: the elements' texts joined by ", ", without brackets; empty for no element.
    template <class T> static std::string ToStringImpl(const std::vector<T>& values, Identity<std::vector<T>>) {
        std::string text;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i != 0) text += ", ";
            text += ToStringImpl(values[i], Identity<T>());
        }
        return text;
    }

protected:
    // Registers the class's attributes; run once, when they are first needed.
    virtual void RegisterAttributes() {}

private:
    // The places a list can hold: a node's place fits its slot_.
    static constexpr std::size_t MaxChildren = std::size_t{1} << 30;
    // The count of lists from which a node is no longer counted (its lists_ is full): such a node
    // is searched for in every list, as one whose place is noted elsewhere.
    static constexpr std::uint32_t ListsUncounted = 3;
    static constexpr std::size_t NotListed = static_cast<std::size_t>(-1);

    // Runs RegisterAttributes unless it has run.
    void MakeAttributes() const;
    // Appends `child`, notes its place and counts the list.
    void append(MetaData* child);
    // The place of `child` in the list, or NotListed: its own note of its place when that points
    // here, a search only when another list holds it as well.
    std::size_t placeOf(const MetaData* child) const noexcept;
    // Counts one list less for this node, unless it is no longer counted.
    void leftList() noexcept;
    // Removes the empty places of the child list, keeping the order.
    void closeUp() const noexcept;

    MetaData* parent_;
    // The children in order of registration; null marks the place of a child that left.
    mutable std::vector<MetaData*> children_;
    // The number of those places.
    mutable std::uint32_t holes_ = 0;
    // This node's place in the list it was last appended to (checked before use: a node may be
    // listed elsewhere, or no longer), and the number of lists that hold it, up to ListsUncounted.
    // Two fields in one word: the node is no larger for the count.
    mutable std::uint32_t slot_ : 30;
    std::uint32_t lists_ : 2;
    std::string name_;
    // Empty until the attributes are made.
    mutable std::unique_ptr<AttributeGetters> attributes_;
};

namespace Detail {

// The getter stored for an attribute: the object and a member getter of class C returning T.
template <class T, class C> class Adaptor {
public:
    using Value = std::remove_cv_t<std::remove_reference_t<T>>;

    Adaptor(const MetaData* object, T (C::*getter)() const) : object_(object), getter_(getter) {}

    std::string operator()() const {
        const C& self = dynamic_cast<const C&>(*object_);
        return MetaData::ToStringImpl(static_cast<const Value&>((self.*getter_)()), MetaData::Identity<Value>());
    }

private:
    const MetaData* object_;
    T (C::*getter_)() const;
};

}  // namespace Detail

template <class T, class C> void MetaData::RegisterAttribute(const std::string& name, T (C::*getter)() const) {
    RegisterAttributeImpl(name, Detail::Adaptor<T, C>(this, getter));
}

}  // namespace API
