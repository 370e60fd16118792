// Non-owning references that clear when their target dies, and the back-reference hook.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/Proxy.h"
#include "core/WithBackReference.h"

namespace {

// Naming itself as the template argument gives Target the register of proxies that proxyCount()
// reads. The non-zero default lets a test see that a read through a proxy reaches the real object.
struct Target : proxy::Proxiable<Target> {
    int value = 7;
};

TEST(Proxy, EveryProxyOfATargetIsClearedWhenItDies) {
    proxy::Proxy<Target> first;
    auto target = std::make_unique<Target>();
    first.reset(target.get());
    proxy::Proxy<Target> second = first;  // a copy points at the same target
    // Held on the heap so that it can die before the target does. With first and second it makes
    // the count of 3 checked below.
    auto third = std::make_unique<proxy::Proxy<Target>>(target.get());
    EXPECT_EQ(second.get(), target.get());
    EXPECT_EQ(second->value, 7);
    EXPECT_EQ(target->proxyCount(), 3u);

    third.reset();  // a proxy that dies leaves the target's set
    EXPECT_EQ(target->proxyCount(), 2u);

    target.reset();
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_FALSE(second);
    try {
        // Access through -> on a cleared proxy throws before the write happens, whereas get() and
        // the bool test report the null quietly.
        second->value = 1;
        ADD_FAILURE() << "reached a dead target";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Proxy Subject is null.");
    }
}

TEST(Proxy, ResetMovesTheProxyBetweenTargets) {
    Target a;
    Target b;
    proxy::Proxy<Target> p(&a);
    p.reset(&a);  // the same target again: nothing changes
    EXPECT_EQ(a.proxyCount(), 1u);
    p.reset(&b);
    EXPECT_EQ(a.proxyCount(), 0u);
    EXPECT_EQ(b.proxyCount(), 1u);
    p = proxy::Proxy<Target>();
    EXPECT_EQ(b.proxyCount(), 0u);
    EXPECT_EQ(p.get(), nullptr);

    // A copy of a target is a new target that no proxy points at.
    proxy::Proxy<Target> q(&a);
    // Copying must not carry the register over: q still points at a alone, so the copy starts with
    // a count of 0.
    const Target copy = a;
    EXPECT_EQ(copy.proxyCount(), 0u);
    EXPECT_EQ(q.get(), &a);
}

class Partner : public API::WithBackReference::AbstractBackReference {
public:
    void ObjectDestroyed(API::WithBackReference& object) override {
        // Kept as a number because the object is being destroyed during this call; the test
        // compares the address later and never follows it.
        told.push_back(reinterpret_cast<std::uintptr_t>(&object));
    }
    std::vector<std::uintptr_t> told;
};

TEST(WithBackReference, ThePartnerIsToldWhenTheObjectDies) {
    Partner partner;
    std::uintptr_t address = 0;
    {
        API::WithBackReference object;
        address = reinterpret_cast<std::uintptr_t>(&object);
        EXPECT_FALSE(object.HasBackReference());
        EXPECT_THROW(object.GetAbstractBackReference(), std::logic_error);
        object.SetBackReference(&partner);
        EXPECT_TRUE(object.HasBackReference());
        EXPECT_EQ(&object.GetAbstractBackReference(), &partner);
    }
    EXPECT_EQ(partner.told, (std::vector<std::uintptr_t>{address}));
    // The link held by the object counted as a proxy of the partner, so it has to be gone once the
    // object is dead.
    EXPECT_EQ(partner.proxyCount(), 0u);
}

TEST(WithBackReference, APartnerThatDiesFirstOrIsUnsetIsNotTold) {
    API::WithBackReference object;
    {
        Partner gone;
        object.SetBackReference(&gone);
    }
    EXPECT_FALSE(object.HasBackReference());

    Partner unset;
    {
        API::WithBackReference other;
        other.SetBackReference(&unset);
        // Setting null drops the link while both sides are alive, so the end of this block
        // destroys other without a call to unset.
        other.SetBackReference(nullptr);
    }
    EXPECT_TRUE(unset.told.empty());
}

}  // namespace
