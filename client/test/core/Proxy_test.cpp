// Non-owning references that clear when their target dies.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/Proxy.h"

namespace {

struct Target : proxy::Proxiable<Target> {
    int value = 7;
};

TEST(Proxy, EveryProxyOfATargetIsClearedWhenItDies) {
    proxy::Proxy<Target> first;
    auto target = std::make_unique<Target>();
    first.reset(target.get());
    proxy::Proxy<Target> second = first;  // a copy points at the same target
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
    const Target copy = a;
    EXPECT_EQ(copy.proxyCount(), 0u);
    EXPECT_EQ(q.get(), &a);
}

}  // namespace
