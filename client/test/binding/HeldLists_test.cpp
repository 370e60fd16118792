// The held lists: lists that scripts own are kept clear of dead objects, through an index that
// follows the changes the list operations announce.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/CountedInstance.h"
#include "runtime/HeldLists.h"

namespace {

using Zephrodyne::Python::FirstDestroyedElement;
using Zephrodyne::Python::IndexedPlaces;
using Zephrodyne::Python::ListUse;
using Zephrodyne::Python::ListUsed;
using Zephrodyne::Python::NoElement;

struct Object : API::CountedInstance {};
using List = std::vector<Object*>;

Object* Dead() { return Zephrodyne::Python::NoObjectPointer<Object>(); }

// A list that a script owns: its owner (a pointer object in the module) holds it through a slot.
struct ScriptList {
    std::unique_ptr<List> list;
    void* slot;

    explicit ScriptList(std::initializer_list<Object*> objects = {}) : ScriptList(List(objects)) {}
    explicit ScriptList(List objects) : list(new List(std::move(objects))), slot(list.get()) {
        Zephrodyne::Python::HoldList(this, &slot, list.get());
    }
    ~ScriptList() { Zephrodyne::Python::ForgetHeldList(this); }
    ScriptList(const ScriptList&) = delete;
    ScriptList& operator=(const ScriptList&) = delete;

    List& operator*() { return *list; }
    List* operator->() { return list.get(); }
};

class HeldLists : public ::testing::Test {
protected:
    void SetUp() override { API::CountedInstance::AddDeathWatcher(&Zephrodyne::Python::ScrubHeldLists); }
    void TearDown() override { API::CountedInstance::RemoveDeathWatcher(&Zephrodyne::Python::ScrubHeldLists); }
};

TEST_F(HeldLists, ADeathReplacesEveryPlaceOfTheObjectInEveryHeldList) {
    auto* a = new Object;
    auto* b = new Object;
    auto* c = new Object;
    ScriptList first{a, b, a, nullptr};
    ScriptList second{b, c};
    List unheld{b};  // a list that no script owns (the API's own, a wrapper's copy)

    delete a;
    EXPECT_EQ(*first, (List{Dead(), b, Dead(), nullptr}));
    EXPECT_EQ(*second, (List{b, c}));
    delete b;
    EXPECT_EQ(*first, (List{Dead(), Dead(), Dead(), nullptr}));
    EXPECT_EQ(*second, (List{Dead(), c}));
    EXPECT_EQ(unheld.front(), b) << "only held lists are scrubbed";
    delete c;
    EXPECT_EQ(*second, (List{Dead(), Dead()}));
}

// One object held many times, in one list or in two, among others that die first. Meanwhile the
// lists' own operations move its entries, and a third list that holds it as often goes, so that
// its places leave the index from among the others'.
TEST_F(HeldLists, AnObjectHeldManyTimesIsScrubbedAtEveryPlaceAndLeavesTheIndex) {
    constexpr std::size_t Count = 3000;
    for (const std::size_t listCount : {1, 2}) {
        SCOPED_TRACE(listCount);
        auto* held = new Object;
        std::vector<Object*> others{new Object, new Object};
        std::vector<List> models;
        std::vector<std::unique_ptr<ScriptList>> lists;
        for (std::size_t l = 0; l < listCount; ++l) {
            List entries;
            for (std::size_t i = 0; i < Count; ++i) {
                entries.push_back(i % 10 == l ? others[i % 4 / 2] : held);
            }
            models.push_back(entries);
            lists.push_back(std::make_unique<ScriptList>(entries));
        }
        auto leaving = std::make_unique<ScriptList>(List(Count, held));
        delete new Object;  // the index takes the lists in
        ASSERT_EQ(IndexedPlaces(held), Count * listCount * 9 / 10 + Count);

        List& first = **lists[0];
        ListUsed<ListUse::Changes>(&first);
        first.erase(first.begin(), first.begin() + 5);
        models[0].erase(models[0].begin(), models[0].begin() + 5);
        ListUsed<ListUse::Changes>(&first);
        first.insert(first.begin() + Count / 2, 3, held);
        models[0].insert(models[0].begin() + Count / 2, 3, held);
        if (listCount == 2) {
            leaving.reset();
        }

        const auto dies = [&](Object* dying) {
            for (List& model : models) {
                std::replace(model.begin(), model.end(), dying, Dead());
            }
            delete dying;
            std::size_t live = 0;
            for (std::size_t l = 0; l < listCount; ++l) {
                ASSERT_EQ(**lists[l], models[l]) << "list " << l;
                live += static_cast<std::size_t>(std::count_if(models[l].begin(), models[l].end(), [](Object* o) { return o != Dead(); }));
            }
            if (leaving) {
                ASSERT_EQ(**leaving, List(Count, dying == held ? Dead() : held));
                live += dying == held ? 0 : Count;
            }
            EXPECT_EQ(IndexedPlaces(dying), 0u);
            EXPECT_EQ(IndexedPlaces(), live);
        };
        dies(others[0]);
        dies(others[1]);
        dies(held);
        leaving.reset();
        lists.clear();
        EXPECT_EQ(IndexedPlaces(), 0u);
    }
}

TEST_F(HeldLists, AnnouncedChangesAreFollowedAndAPlaceLeftBehindIsNotScrubbed) {
    auto* a = new Object;
    auto* b = new Object;
    auto* c = new Object;
    auto* unrelated = new Object;
    ScriptList list{a, b};
    delete unrelated;  // the index takes the list in as it is now

    ListUsed<ListUse::Changes>(list.list.get());
    (*list)[0] = c;  // a's old place now holds c
    ListUsed<ListUse::Appends>(list.list.get());
    list->push_back(a);
    delete a;
    EXPECT_EQ(*list, (List{c, b, Dead()}));

    ListUsed<ListUse::TakesLast>(list.list.get());
    list->pop_back();
    ListUsed<ListUse::Appends>(list.list.get());
    list->push_back(b);
    delete b;
    EXPECT_EQ(*list, (List{c, Dead(), Dead()}));
    delete c;
    EXPECT_EQ(*list, (List{Dead(), Dead(), Dead()}));
}

TEST_F(HeldLists, ASwapIsFollowedInBothLists) {
    auto* a = new Object;
    auto* b = new Object;
    ScriptList first{a};
    ScriptList second{b};
    delete new Object;

    ListUsed<ListUse::ChangesOthers>(first.list.get());
    first->swap(*second);
    delete a;
    EXPECT_EQ(*first, (List{b}));
    EXPECT_EQ(*second, (List{Dead()}));
    delete b;
    EXPECT_EQ(*first, (List{Dead()}));
}

TEST_F(HeldLists, AListDeletedUnderItsOwnerIsNotWrittenToAndANewListInItsMemoryIsHeldOnItsOwn) {
    auto* a = new Object;
    auto* b = new Object;
    alignas(List) unsigned char memory[sizeof(List)];
    auto* first = new (memory) List{a};
    void* firstSlot = first;
    Zephrodyne::Python::HoldList(&firstSlot, &firstSlot, first);
    delete new Object;  // the index takes the list in
    // A destructor function deletes the list; its owner stays. Another list takes its memory.
    firstSlot = nullptr;
    first->~List();
    auto* second = new (memory) List{b, b};
    void* secondSlot = second;
    Zephrodyne::Python::HoldList(&secondSlot, &secondSlot, second);

    delete a;  // was at position 0 of the deleted list
    EXPECT_EQ(*second, (List{b, b}));
    EXPECT_EQ(FirstDestroyedElement(*second), NoElement);
    delete b;
    EXPECT_EQ(*second, (List{Dead(), Dead()}));
    EXPECT_EQ(FirstDestroyedElement(*second), 0u);
    Zephrodyne::Python::ForgetHeldList(&firstSlot);
    Zephrodyne::Python::ForgetHeldList(&secondSlot);
    second->~List();
}

TEST_F(HeldLists, TheFirstDestroyedElementIsFoundAgainAfterEachChangeOrDeath) {
    auto* a = new Object;
    auto* b = new Object;
    ScriptList list{a, nullptr, b};
    EXPECT_EQ(FirstDestroyedElement(*list), NoElement);
    EXPECT_EQ(FirstDestroyedElement(*list), NoElement);  // from the mark the first answer left
    delete b;
    EXPECT_EQ(FirstDestroyedElement(*list), 2u);

    // The list operations copy entries without reading their objects: a dead entry can come
    // from another list.
    ScriptList other{a};
    EXPECT_EQ(FirstDestroyedElement(*other), NoElement);
    ListUsed<ListUse::Changes>(other.list.get());
    (*other)[0] = (*list)[2];
    EXPECT_EQ(FirstDestroyedElement(*other), 0u);

    // A list that no script owns is searched each time.
    auto* c = new Object;
    List unheld{c};
    EXPECT_EQ(FirstDestroyedElement(unheld), NoElement);
    delete c;
    EXPECT_EQ(FirstDestroyedElement(unheld), 0u);
    delete a;
}

// Random operations on a few held lists, as scripts run them (each change announced before it
// runs), checked after each against a model that replaces the entries of each dead object.
// Objects are made and destroyed throughout, so new objects take dead ones' memory.
TEST_F(HeldLists, RandomOperationsKeepEveryListAsTheModelSays) {
    std::mt19937 random(67);
    const auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    std::vector<Object*> live;
    for (int i = 0; i < 8; ++i) {
        live.push_back(new Object);
    }
    std::vector<std::unique_ptr<ScriptList>> lists;
    std::vector<List> models;
    for (int i = 0; i < 4; ++i) {
        lists.push_back(std::make_unique<ScriptList>());
        models.emplace_back();
    }
    const auto anyEntry = [&]() -> Object* { return below(6) == 0 || live.empty() ? nullptr : live[below(live.size())]; };

    for (int step = 0; step < 6000; ++step) {
        const std::size_t l = below(lists.size());
        List& list = **lists[l];
        List& model = models[l];
        switch (below(9)) {
        case 0:
        case 1:
            ListUsed<ListUse::Appends>(&list);
            list.push_back(anyEntry());
            model.push_back(list.back());
            break;
        case 2:
            if (!list.empty()) {
                const std::size_t i = below(list.size());
                ListUsed<ListUse::Changes>(&list);
                list[i] = anyEntry();
                model[i] = list[i];
            }
            break;
        case 3:
            if (!list.empty()) {
                const std::size_t i = below(list.size());
                ListUsed<ListUse::Changes>(&list);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
            }
            break;
        case 4:
            if (!list.empty()) {
                ListUsed<ListUse::TakesLast>(&list);
                list.pop_back();
                model.pop_back();
            }
            break;
        case 5: {
            const std::size_t other = below(lists.size());
            ListUsed<ListUse::ChangesOthers>(&list);
            list.swap(**lists[other]);
            models[l].swap(models[other]);
            break;
        }
        case 6:
        case 7:
            if (!live.empty()) {
                const std::size_t i = below(live.size());
                Object* dying = live[i];
                live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
                for (List& m : models) {
                    std::replace(m.begin(), m.end(), dying, Dead());
                }
                delete dying;
                ASSERT_NO_THROW(IndexedPlaces()) << "step " << step;
            }
            live.push_back(new Object);
            break;
        case 8:
            if (below(8) == 0) {  // the owner goes, a new list takes its place
                lists[l] = std::make_unique<ScriptList>();
                model.clear();
            } else {
                const auto dead = std::find(model.begin(), model.end(), Dead());
                const std::size_t expected = dead == model.end() ? NoElement : static_cast<std::size_t>(dead - model.begin());
                ASSERT_EQ(FirstDestroyedElement(list), expected) << "step " << step;
            }
            break;
        }
        for (std::size_t i = 0; i < lists.size(); ++i) {
            ASSERT_EQ(**lists[i], models[i]) << "list " << i << " at step " << step;
        }
    }
    lists.clear();
    for (Object* object : live) {
        delete object;
    }
}

}  // namespace
