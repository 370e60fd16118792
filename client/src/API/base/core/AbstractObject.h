#pragma once
// The base of every API object: one node of the object tree under the root API::Zephrodyne.
//
// An object lives in two steps. Its owner builds it with its parent (the constructor registers
// it in the parent's child list and, for server-side objects, creates the server object), then
// wraps it in an API::ChildObject handle, which calls Initialize: nothing by default, overridden
// only by a class with set-up of its own (fixed children, settings sent once made). When the last
// handle goes, Finalize releases the children and the server-side resources, and the object is
// deleted. Overrides of Initialize and Finalize call the base's last.
//
// Refresh fetches the object's own data (RefreshImpl) and then refreshes its children, depth
// first; DescriptionGet refreshes and prints the subtree.

#include <string>

#include "core/CountedInstance.h"
#include "core/DescriptionFormat.h"
#include "core/MetaData.h"
#include "core/WithBackReference.h"

namespace API {

// The process-wide object counter: the number of objects built so far (the ids that objects
// once kept were never read; an object's identity is its serial, core/CountedInstance.h). Used
// on the script's thread only.
extern int sObjectId;

class AbstractObject : public MetaData, public WithBackReference, public CountedInstance {
public:
    AbstractObject(AbstractObject* parent, const std::string& name);
    AbstractObject(AbstractObject& parent, const std::string& name);
    AbstractObject(const AbstractObject&) = delete;
    AbstractObject& operator=(const AbstractObject&) = delete;
    ~AbstractObject() override;

    virtual void Initialize();
    virtual void Finalize() = 0;
    // Fetches the object's own data; nothing by default.
    virtual void RefreshImpl();

    // RefreshImpl of this object, then Refresh of each child in list order.
    void Refresh();

    AbstractObject* ParentGet();
    const AbstractObject* ParentGet() const;

    // Refresh, then the printed subtree. Every format gives the plain text.
    std::string DescriptionGet(DescriptionFormat format = PlainText);

protected:
    // Runs after the refresh of DescriptionGet, before the subtree is printed: an object that
    // makes its children only when asked for them makes them here. Nothing by default.
    virtual void PrepareDescription();

};

}  // namespace API
