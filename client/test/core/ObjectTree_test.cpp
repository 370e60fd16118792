// The object tree: registration with the parent, owning handles and child lists (two-step life
// and tear-down order), the refresh walk and searches by type.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/AbstractObject.h"
#include "core/CapabilityValue.h"
#include "core/ChildObject.h"
#include "core/ChildObjects.h"
#include "support/ObjectTestSupport.h"

namespace {

using namespace TreeTest;
using API::ChildObject;
using API::ChildObjects;
using Quorvane::Logging::LogLine;

// Reduces nodes to their names, so that content and order are compared in one step. It reads every
// node, so none of them may have been deleted.
std::vector<std::string> Names(const std::vector<Node*>& nodes) {
    std::vector<std::string> names;
    for (const Node* node : nodes) names.push_back(node->GetMetaDataName());
    return names;
}

// The same for a parent's child list, which holds its entries as MetaData pointers.
std::vector<std::string> Names(const std::vector<API::MetaData*>& nodes) {
    std::vector<std::string> names;
    for (const API::MetaData* node : nodes) names.push_back(node->GetMetaDataName());
    return names;
}

// Building an object with a parent enters it in that parent's child list, and destroying it takes
// it out. The list refers to the objects without owning them, which is why objects on the stack
// can join it.
TEST(ObjectTree, ObjectsJoinAndLeaveTheirParentsChildList) {
    Journal journal;
    ChildObject<Node> root(new Node(nullptr, "root", journal));
    EXPECT_EQ(root->ParentGet(), nullptr);

    {
        Node a(root.Get(), "a", journal);
        Node b(root.Get(), "b", journal);
        EXPECT_EQ(a.ParentGet(), root.Get());
        EXPECT_EQ(Names(root->GetMetaDataChildren()), (std::vector<std::string>{"a", "b"}));

        try {
            // The constructor has already listed a, so this call must throw and leave the two
            // entries as they are.
            root->RegisterChild(&a);
            ADD_FAILURE() << "registered twice";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "RegisterChild: object already registered.");
        }
        EXPECT_EQ(root->GetMetaDataChildren().size(), 2u);

        // An object that leaves the list keeps its parent.
        root->UnregisterChild(&a);
        // Taking out a child that is no longer listed changes nothing and raises nothing.
        root->UnregisterChild(&a);
        EXPECT_EQ(Names(root->GetMetaDataChildren()), (std::vector<std::string>{"b"}));
        EXPECT_EQ(a.ParentGet(), root.Get());
    }
    EXPECT_TRUE(root->GetMetaDataChildren().empty());
}

// A duplicate must be noticed however the child came to be listed. The steps bring about states in
// which the child's own note of its place does not fit the list being asked, so that note alone
// cannot settle the answer.
TEST(ObjectTree, AChildIsRefusedTwiceInOneListWhereverItWasListedFirst) {
    using API::MetaData;
    // True only if the registration throws the duplicate error. A registration that succeeds gives
    // false and leaves the child listed, which the name checks further down would show.
    const auto refused = [](MetaData& list, MetaData& child) {
        try {
            list.RegisterChild(&child);
        } catch (const std::runtime_error& e) {
            return std::string(e.what()) == "RegisterChild: object already registered.";
        }
        return false;
    };
    MetaData a(nullptr, "a"), b(nullptr, "b"), c(nullptr, "c"), d(nullptr, "d");
    // The constructors list these at once: a starts as x, y and b as w1, w2.
    MetaData x(&a, "x"), y(&a, "y"), w1(&b, "w1"), w2(&b, "w2");

    // Listed here first, also after the list closed up around a child that left.
    EXPECT_TRUE(refused(a, y));
    // This moves y from index 1 to index 0 of a, and it must still be found there.
    a.UnregisterChild(&x);
    EXPECT_EQ(Names(a.GetMetaDataChildren()), (std::vector<std::string>{"y"}));
    EXPECT_TRUE(refused(a, y));
    a.RegisterChild(&x);
    EXPECT_TRUE(refused(a, x));
    EXPECT_EQ(Names(a.GetMetaDataChildren()), (std::vector<std::string>{"y", "x"}));

    // Listed elsewhere first: y's own note of its place then points into b, past a's end.
    b.RegisterChild(&y);
    // In b, y stands at index 2, while a has just indices 0 and 1.
    EXPECT_TRUE(refused(a, y));
    EXPECT_TRUE(refused(b, y));
    // Now y leaves the list it joined last, and its older entry in a must still count.
    b.UnregisterChild(&y);
    EXPECT_TRUE(refused(a, y));
    b.RegisterChild(&y);
    EXPECT_EQ(Names(b.GetMetaDataChildren()), (std::vector<std::string>{"w1", "w2", "y"}));

    // Listed by more lists than are counted: still refused where it stays once the others let go.
    c.RegisterChild(&y);
    d.RegisterChild(&y);
    // Four lists hold y at this point. After these three let go, a is the only one left, and it
    // must still know the entry.
    for (MetaData* list : {&b, &c, &d}) list->UnregisterChild(&y);
    EXPECT_TRUE(refused(a, y));
    EXPECT_EQ(Names(a.GetMetaDataChildren()), (std::vector<std::string>{"y", "x"}));
    EXPECT_EQ(Names(b.GetMetaDataChildren()), (std::vector<std::string>{"w1", "w2"}));
    EXPECT_TRUE(c.GetMetaDataChildren().empty());
    EXPECT_TRUE(d.GetMetaDataChildren().empty());
}

// A parent that goes clears the parent pointer of the children it still lists. Without that, a
// child's destructor would try to leave the list of a deleted object.
TEST(ObjectTree, ChildrenThatOutliveTheirParentAreDetachedFromIt) {
    Journal journal;
    auto parent = std::make_unique<Node>(nullptr, "parent", journal);
    auto first = std::make_unique<Node>(parent.get(), "first", journal);
    auto middle = std::make_unique<Node>(parent.get(), "middle", journal);
    auto last = std::make_unique<Node>(parent.get(), "last", journal);
    // A child that goes first closes the gap behind it, so the parent is later destroyed with two
    // live entries and no stale one.
    middle.reset();
    EXPECT_EQ(Names(parent->GetMetaDataChildren()), (std::vector<std::string>{"first", "last"}));

    parent.reset();
    EXPECT_EQ(first->ParentGet(), nullptr);
    EXPECT_EQ(last->ParentGet(), nullptr);
    // Deleting them reaches nothing of the parent (the sanitizers would see it).
    first.reset();
    last.reset();
}

// A node can also be listed by one that is not its parent. When that one goes, it must leave the
// child's parent pointer alone, because the child needs it on deletion to leave its real parent's
// list.
TEST(ObjectTree, ANodeListedByAnotherThatGoesStillLeavesItsOwnParent) {
    using API::MetaData;
    MetaData owner(nullptr, "owner");
    auto child = std::make_unique<MetaData>(&owner, "child");
    auto sibling = std::make_unique<MetaData>(&owner, "sibling");
    auto other = std::make_unique<MetaData>(nullptr, "other");
    other->RegisterChild(child.get());

    other.reset();
    EXPECT_EQ(child->GetMetaDataParent(), &owner);
    child.reset();
    // The owner's list holds no entry for the deleted child (reading it would reach freed memory).
    EXPECT_EQ(Names(owner.GetMetaDataChildren()), (std::vector<std::string>{"sibling"}));
}

// Construction raises the counter and destruction does not lower it: a and b add 2, although a is
// already gone when b is built.
TEST(ObjectTree, IdsComeFromOneCounterThatNeverGoesBack) {
    Journal journal;
    const int before = API::sObjectId;
    { Node a(nullptr, "a", journal); }
    Node b(nullptr, "b", journal);
    EXPECT_EQ(API::sObjectId, before + 2);
}

// Wrapping a new object initializes it once, and copies of the handle share it without doing so
// again. The last handle to let go finalizes first and deletes second, so the finalize step still
// has a whole object to work on.
TEST(ChildObject, InitializesOnWrappingAndFinalizesBeforeDeletingOnLastRelease) {
    Journal journal;
    ChildObject<Node> handle(new Node(nullptr, "n", journal));
    EXPECT_EQ(journal, (Journal{"init n"}));
    {
        ChildObject<Node> copy = handle;
        handle = ChildObject<Node>();
        EXPECT_EQ(journal, (Journal{"init n"}));  // the copy still holds it
        EXPECT_EQ(copy->GetMetaDataName(), "n");
    }
    EXPECT_EQ(journal, (Journal{"init n", "finalize n", "delete n"}));
}

// Get, the arrow and the star must all throw the same text, which carries the full type of the
// handle.
TEST(ChildObject, AnEmptyHandleNamesItsTypeWhenReached) {
    const ChildObject<API::CapabilityValue> empty;
    const std::string expected = "API::ChildObject<API::CapabilityValue>*: value not set.";
    EXPECT_FALSE(empty);
    // The unary plus turns each lambda into a plain function pointer, which gives the braced list
    // a single element type.
    for (auto reach : {+[](const ChildObject<API::CapabilityValue>& h) { h.Get(); },
                       +[](const ChildObject<API::CapabilityValue>& h) { h->TypeGet(); },
                       +[](const ChildObject<API::CapabilityValue>& h) { (*h).TypeGet(); }}) {
        try {
            reach(empty);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), expected);
        }
    }
}

// Two lists are involved: the ChildObjects list owns the nodes and decides when they die, while
// root's child list only refers to them. Both must agree after a removal and after the clear.
TEST(ChildObjects, RemoveKeepsTheOrderAndClearReleasesTheLastAddedFirst) {
    Journal journal;
    ChildObject<Node> root(new Node(nullptr, "root", journal));
    ChildObjects<Node> list;
    // Add hands back the plain pointer for use in the test; the list keeps the ownership.
    Node* a = list.Add(new Node(root.Get(), "a", journal));
    Node* b = list.Add(new Node(root.Get(), "b", journal));
    list.Add(new Node(root.Get(), "c", journal));
    list.Add(new Node(root.Get(), "d", journal));
    // These two belong to a itself, so they are released in the middle of its tear-down, after its
    // finalize and before its delete.
    a->AddChild("a1");
    a->AddChild("a2");
    EXPECT_EQ(list.Find([](const Node& n) { return n.GetMetaDataName() == "c"; })->GetMetaDataName(), "c");
    EXPECT_EQ(list.Find([](const Node&) { return false; }), nullptr);

    journal.clear();
    list.Remove(*b);
    EXPECT_EQ(journal, (Journal{"finalize b", "delete b"}));
    EXPECT_EQ(Names(list.Get()), (std::vector<std::string>{"a", "c", "d"}));

    Node stranger(nullptr, "stranger", journal);
    journal.clear();
    // This node was never added, so it must be neither finalized nor deleted; it lives on the
    // stack and is not the list's to release.
    list.Remove(stranger);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(list.size(), 3u);

    list.clear();
    // Each child finishes its whole tear-down, its own children last added first, before the next.
    EXPECT_EQ(journal, (Journal{"finalize d", "delete d", "finalize c", "delete c", "finalize a", "finalize a2",
                                "delete a2", "finalize a1", "delete a1", "delete a"}));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(root->GetMetaDataChildren().empty());
}

// The check is called before each release: the first call lets d go, the second c, and the third
// throws. The exception reaches the caller between two children, never halfway through one, so d
// has taken d1 with it.
TEST(ChildObjects, AStepwiseClearThatIsInterruptedKeepsTheRestListed) {
    Journal journal;
    ChildObject<Node> root(new Node(nullptr, "root", journal));
    ChildObjects<Node> list;
    for (const char* name : {"a", "b", "c", "d"}) list.Add(new Node(root.Get(), name, journal));
    list.at(3)->AddChild("d1");

    // The check before the third release raises: d and c are gone whole, a and b stay in order.
    int checks = 0;
    journal.clear();
    EXPECT_THROW(list.clearStepwise([&] {
        if (++checks == 3) throw std::runtime_error("interrupted");
    }),
                 std::runtime_error);
    EXPECT_EQ(journal, (Journal{"finalize d", "finalize d1", "delete d1", "delete d", "finalize c", "delete c"}));
    EXPECT_EQ(Names(list.Get()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Names(root->GetMetaDataChildren()), (std::vector<std::string>{"a", "b"}));

    journal.clear();
    // After an interruption the list is still usable, and a further call carries on with what was
    // left.
    list.clearStepwise([] {});
    EXPECT_EQ(journal, (Journal{"finalize b", "delete b", "finalize a", "delete a"}));
    EXPECT_TRUE(list.empty());
}

TEST(ChildObjects, AStepwiseClearWhoseCheckRemovesTheNextChildReleasesItOnce) {
    // The check (a script's signal handler) removes the child about to be released, then the
    // next check raises: the rest stays listed and counted.
    Journal journal;
    ChildObject<Node> root(new Node(nullptr, "root", journal));
    ChildObjects<Node> list;
    for (const char* name : {"a", "b", "c", "d"}) list.Add(new Node(root.Get(), name, journal));
    Node* d = list.at(3);
    journal.clear();
    int checks = 0;
    EXPECT_THROW(list.clearStepwise([&] {
        // The child due for release disappears during its own check. The list must notice this
        // afterwards, or d would be released a second time. That round then releases nothing else,
        // so c is still listed when the second check throws.
        if (++checks == 1) list.Remove(*d);
        if (checks == 2) throw std::runtime_error("interrupted");
    }),
                 std::runtime_error);
    EXPECT_EQ(journal, (Journal{"finalize d", "delete d"}));
    EXPECT_EQ(Names(list.Get()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(list.size(), 3u);

    // A check that removes every child left (the empty slots are closed up): each goes once.
    for (int i = 0; i < 40; ++i) list.Add(new Node(root.Get(), "n" + std::to_string(i), journal));
    journal.clear();
    bool first = true;
    list.clearStepwise([&] {
        // Only the first check does the removing; exchange returns true once and false from then
        // on.
        if (std::exchange(first, false))
            for (Node* node : list.Get()) list.Remove(*node);
    });
    // The three children left over and the 40 new ones make 43 deletions; a larger number would
    // mean that some child was released twice.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& e) { return e.rfind("delete", 0) == 0; }),
              43);
    EXPECT_TRUE(list.empty());
}

// Removals from anywhere in long lists, in both the owner's list and the parent's child list,
// mixed with additions, leave the rest in order; so does a list whose objects were built in
// another order than they were added.
TEST(ChildObjects, RemovalsFromTheMiddleKeepTheOrderOfListsAndTearDown) {
    // Two orders are kept apart: expected follows the order of adding, byBuild the order of
    // construction. In the second round they differ, so a node's place in one list tells nothing
    // about its place in the other.
    for (const bool builtInOrder : {true, false}) {
        SCOPED_TRACE(builtInOrder ? "built in order" : "built out of order");
        Journal journal;
        ChildObject<Node> root(new Node(nullptr, "root", journal));
        ChildObjects<Node> list;
        std::vector<Node*> built;
        for (int i = 0; i < 100; ++i) built.push_back(new Node(root.Get(), "n" + std::to_string(i), journal));
        std::vector<std::string> expected;
        for (int i = 0; i < 100; ++i) {
            // Out of order: the second half is added first, the first half behind it.
            const int k = builtInOrder ? i : (i + 50) % 100;
            // In the second round i = 0 adds n50, i = 49 adds n99 and i = 50 wraps around to n0.
            list.Add(built[static_cast<std::size_t>(k)]);
            expected.push_back("n" + std::to_string(k));
        }
        // Every third entry from the middle outwards (to both neighbours of the ends), then the ends.
        std::vector<std::string> gone;
        // Step 0 takes indices 50 and 49, step 3 takes 53 and 46, and the last step, 48, takes 98
        // and 1. These 34 and the two ends make 36 removals, which leaves 64 nodes.
        for (int step = 0; step < 50; step += 3)
            for (const int index : {50 + step, 49 - step}) gone.push_back(expected[static_cast<std::size_t>(index)]);
        for (const int index : {0, 99}) gone.push_back(expected[static_cast<std::size_t>(index)]);
        // The victims were collected by name beforehand, because indices shift with each removal.
        for (const std::string& name : gone) {
            Node* node = list.Find([&](const Node& n) { return n.GetMetaDataName() == name; });
            ASSERT_NE(node, nullptr) << name;
            journal.clear();
            list.Remove(*node);
            EXPECT_EQ(journal, (Journal{"finalize " + name, "delete " + name}));
            list.Remove(*root);  // not in the list: nothing
            expected.erase(std::find(expected.begin(), expected.end(), name));
            ASSERT_EQ(Names(list.Get()), expected);
        }
        // An addition after many removals must go to the end, not into a place that became free.
        list.Add(new Node(root.Get(), "late", journal));
        expected.push_back("late");
        EXPECT_EQ(Names(list.Get()), expected);
        // The parent lists its children in the order they were built.
        std::vector<std::string> byBuild;
        for (int i = 0; i < 100; ++i) {
            const std::string name = "n" + std::to_string(i);
            if (std::find(gone.begin(), gone.end(), name) == gone.end()) byBuild.push_back(name);
        }
        byBuild.push_back("late");
        EXPECT_EQ(Names(root->GetMetaDataChildren()), byBuild);
        ASSERT_EQ(list.size(), expected.size());
        // Access by index must count the remaining nodes without gaps, just as the list returned
        // by Get does.
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(list.at(i)->GetMetaDataName(), expected[i]);

        journal.clear();
        list.clear();
        Journal teardown;
        // Tear-down runs backwards through the order of adding, even where the nodes were built in
        // another order.
        for (auto name = expected.rbegin(); name != expected.rend(); ++name) {
            teardown.push_back("finalize " + *name);
            teardown.push_back("delete " + *name);
        }
        EXPECT_EQ(journal, teardown);
        EXPECT_TRUE(root->GetMetaDataChildren().empty());
    }
}

// Add takes over the object before initializing it. When that throws, the object is finalized and
// deleted all the same, the exception goes on to the caller, and the entries already in the list
// stay.
TEST(ChildObjects, AFailedInitializeFinalizesAndDeletesTheObjectAndAddsNothing) {
    Journal journal;
    ChildObjects<Node> list;
    list.Add(new Node(nullptr, "a", journal));
    journal.clear();
    EXPECT_THROW(list.Add(new Node(nullptr, "bad", journal, Node::Failure::Initialize)), std::invalid_argument);
    EXPECT_EQ(journal, (Journal{"init bad", "finalize bad", "delete bad"}));
    EXPECT_EQ(Names(list.Get()), (std::vector<std::string>{"a"}));
}

// The last release happens in the handle's destructor here, so an error from finalize is logged
// instead of passed on. A standard exception gives a warning with its type and text; anything else
// gives an error line without details.
TEST(ChildObject, FinalizeFailuresAreLoggedAndTheObjectIsDeletedAnyway) {
    struct Case {
        Node::Failure failure;
        LogLine expected;
    };
    const std::string handle = "API::ChildObject<TreeTest::Node>*";
    const std::vector<Case> cases = {
        {Node::Failure::FinalizeStd,
         {Quorvane::Logging::WARNING, handle + ": Caught std::runtime_error(x) during finalize"}},
        {Node::Failure::FinalizeOther,
         {Quorvane::Logging::ERROR, handle + ": Caught unknown exception during finalize."}},
    };
    for (const Case& c : cases) {
        Journal journal;
        // Set up before the inner block, so that it is already capturing when the handle is
        // released at the block's end.
        LogCapture log;
        {
            ChildObject<Node> node(new Node(nullptr, "n", journal, c.failure));
        }
        EXPECT_EQ(journal, (Journal{"init n", "finalize n", "delete n"}));
        const std::vector<LogLine> expected = {{Quorvane::Logging::TRACE, "Finalizing " + handle}, c.expected};
        EXPECT_EQ(log.lines(), expected);
    }
}

// A child's whole subtree is done before its next sibling, so g comes before c2. The walk follows
// the child list: the unregistered node is left out although it still names this parent.
TEST(ObjectTree, RefreshWalksDepthFirstEachObjectBeforeItsChildren) {
    Journal journal;
    ChildObject<Node> parent(new Node(nullptr, "parent", journal));
    Node* c1 = parent->AddChild("c1");
    c1->AddChild("g");
    parent->AddChild("c2");
    Node* hidden = parent->AddChild("hidden");
    parent->UnregisterChild(hidden);

    journal.clear();
    parent->Refresh();
    EXPECT_EQ(journal, (Journal{"refresh parent", "refresh c1", "refresh g", "refresh c2"}));
    EXPECT_EQ(hidden->ParentGet(), parent.Get());
}

// The children are visited after the node's own RefreshImpl has run, so a child created there is
// refreshed in the same walk. Reading the child list any earlier would miss it.
TEST(ObjectTree, ChildrenAddedByRefreshOwnDataAreRefreshedToo) {
    class Growing : public Node {
    public:
        using Node::Node;
        void RefreshImpl() override {
            Node::RefreshImpl();
            // The pointer limits this to one new child, however often the node is refreshed.
            // AddChild initializes it at once, hence "init new" before "refresh new".
            if (!grown_) grown_ = AddChild("new");
        }
        Node* grown_ = nullptr;
    };
    Journal journal;
    ChildObject<Growing> node(new Growing(nullptr, "grows", journal));
    journal.clear();
    node->Refresh();
    EXPECT_EQ(journal, (Journal{"refresh grows", "init new", "refresh new"}));
}

// Each branch is searched down to its first object of the wanted type and no further. The starting
// node is not a candidate itself: a search for Node from top yields its children.
TEST(ObjectTree, GetChildrenByTypeFindsTheTopmostMatchesInDepthFirstOrder) {
    Journal journal;
    ChildObjects<Node> owned;
    // One flat list owns every node, while the shape of the tree comes from the parent arguments:
    // top has a, leaf3 and b, with leaf1 and leaf2 under a and leaf4 under b.
    Node* top = owned.Add(new Node(nullptr, "top", journal));
    Node* a = owned.Add(new Node(top, "a", journal));
    owned.Add(new Leaf(a, "leaf1", journal));
    Node* leaf2 = owned.Add(new Leaf(a, "leaf2", journal));
    owned.Add(new Leaf(leaf2, "below-leaf", journal));  // under a match: not visited
    owned.Add(new Leaf(top, "leaf3", journal));
    Node* b = owned.Add(new Node(top, "b", journal));
    owned.Add(new Leaf(b, "leaf4", journal));

    auto names = [](const std::vector<Leaf*>& leaves) {
        std::vector<std::string> out;
        for (const Leaf* leaf : leaves) out.push_back(leaf->GetMetaDataName());
        return out;
    };
    EXPECT_EQ(names(top->GetChildrenByType<Leaf>()), (std::vector<std::string>{"leaf1", "leaf2", "leaf3", "leaf4"}));

    // A refused match is not searched below either.
    std::vector<Leaf*> found;
    // The name below-leaf would pass this filter, so its absence shows that leaf2 ends its branch
    // even when refused.
    top->GetChildrenByType<Leaf>(found, [](const Leaf& l) { return l.GetMetaDataName() != "leaf2"; });
    EXPECT_EQ(names(found), (std::vector<std::string>{"leaf1", "leaf3", "leaf4"}));

    // Node matches every object: only the direct children are topmost.
    EXPECT_EQ(Names(top->GetChildrenByType<Node>()), (std::vector<std::string>{"a", "leaf3", "b"}));
    // Each parent was added before its children, so releasing the last added first deletes the
    // tree from the bottom up.
    owned.clear();
}

}  // namespace
