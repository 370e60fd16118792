// The owner search of a grouped refresh: the nearest of a result's ten nearest ancestors that
// names a connection, found with the ancestors that earlier walks passed, and the order in which
// the owners send.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MetaData.h"
#include "Quorvane/RPC/Client.h"
#include "results/ResultOwners.h"
#include "support/RefreshTestSupport.h"

namespace {

using API::Detail::ResultOwners;

// A node that counts how often it was asked whether it owns results.
class Node : public API::MetaData {
public:
    Node(Node* parent, const std::string& name, API::ResultsOwner owner) : MetaData(parent, name), owner_(owner) {}
    API::ResultsOwner GetResultsOwner() override {
        ++asked;
        return owner_;
    }
    int asked = 0;

private:
    API::ResultsOwner owner_;
};

// T, an owner of rank 0 (a traffic server), with the chain t1 ... t11 below it, tk k steps down;
// C, an owner of rank 1 (a coordination server), with c1 below it; p1 and p2 below it, no owner.
// The owners name a connection that is never used.
struct Tree {
    explicit Tree(const Quorvane::RPC::Client& client) {
        add("T", "", {&client, 11, 0});
        for (int k = 1; k <= 11; ++k) add("t" + std::to_string(k), k == 1 ? "T" : "t" + std::to_string(k - 1));
        add("C", "", {&client, 22, 1});
        add("c1", "C");
        add("p1", "");
        add("p2", "p1");
    }
    void add(const std::string& name, const std::string& parent, API::ResultsOwner owner = {}) {
        nodes[name] = std::make_unique<Node>(parent.empty() ? nullptr : nodes.at(parent).get(), name, owner);
    }
    int asked() const {
        int sum = 0;
        for (const auto& [name, node] : nodes) sum += node->asked;
        return sum;
    }
    std::map<std::string, std::unique_ptr<Node>> nodes;
};

struct SearchCase {
    const char* what;
    // The parent of each result in turn ("" for none), and the owner found for it ("-" for none).
    std::vector<std::string> parents;
    std::vector<std::string> owners;
    // The nodes asked whether they own results, over all the walks.
    int asked;
};

TEST(ResultOwners, FindsTheNearestOwnerWithinTenAncestorsAndWalksNoFurtherThanItMust) {
    const std::vector<SearchCase> cases = {
        {"under a traffic server", {"T"}, {"T"}, 1},
        {"under a coordination server, one step down", {"c1"}, {"C"}, 2},
        {"the owner nine ancestors up", {"t8"}, {"T"}, 9},
        {"the owner ten ancestors up", {"t9"}, {"T"}, 10},
        {"the owner eleven ancestors up: none", {"t10"}, {"-"}, 10},
        {"no owner above, and no parent at all", {"p2", ""}, {"-", "-"}, 2},
        // t10's walk stops at t2, known from t3's walk, where T would be eleven up.
        {"neighbours with one parent walk once", {"t3", "t3", "t10", "t10"}, {"T", "T", "-", "-"}, 4 + 8},
        // t2's walk leaves t1 known (1 from T); t5's stops at t1 and leaves t4, t3, t2 known; t1
        // is known itself; t9's walk stops at t4; t6 is known.
        {"a walk stops at an ancestor that an earlier walk passed", {"t2", "t5", "t1", "t9", "t6"},
         {"T", "T", "T", "T", "T"}, 3 + 4 + 0 + 5 + 0},
        // t9's owner is ten up through t1, known from t2's walk; t10's would be eleven.
        {"a known ancestor leads exactly ten up", {"t2", "t9"}, {"T", "T"}, 3 + 8},
        {"a known ancestor leads eleven up: none", {"t2", "t10"}, {"T", "-"}, 3 + 9},
        // t8 is known (8 from T) from t9's walk: t10 reaches it at its third step.
        {"a known ancestor's owner beyond the walk that is left: none", {"t9", "t10", "t11"}, {"T", "-", "-"},
         10 + 2 + 3},
        {"owners of different trees keep apart", {"c1", "t2", "c1", "t1", "p2"}, {"C", "T", "C", "T", "-"},
         2 + 3 + 1 + 0 + 2},
    };
    RefreshTest::ResultServer server(false, 0);
    Quorvane::RPC::Client client("127.0.0.1", server.port(), 5);
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        Tree tree(client);
        std::vector<std::unique_ptr<Node>> results;
        ResultOwners search;
        std::vector<std::string> found;
        for (const std::string& parent : c.parents) {
            Node* above = parent.empty() ? nullptr : tree.nodes.at(parent).get();
            results.push_back(std::make_unique<Node>(above, "r", API::ResultsOwner()));
            const std::size_t owner = search.Find(*results.back());
            found.push_back(owner == ResultOwners::None ? "-" : search.Owners().at(owner).node->GetMetaDataName());
        }
        EXPECT_EQ(found, c.owners);
        EXPECT_EQ(tree.asked(), c.asked);
        for (const auto& result : results) EXPECT_EQ(result->asked, 0);
    }
}

TEST(ResultOwners, OwnersAreListedAsFirstFoundAndSendByRankThenAddress) {
    RefreshTest::ResultServer server(false, 0);
    Quorvane::RPC::Client client("127.0.0.1", server.port(), 5);
    // Members lie at rising addresses: the coordination server lowest.
    struct Owners {
        Node coordination, first, second;
    } owners{{nullptr, "C", {&client, 7, 1}}, {nullptr, "T1", {&client, 8, 0}}, {nullptr, "T2", {&client, 9, 0}}};
    Node r1(&owners.coordination, "r1", {}), r2(&owners.second, "r2", {}), r3(&owners.first, "r3", {}),
        r4(&owners.coordination, "r4", {});

    ResultOwners search;
    EXPECT_TRUE(search.SendingOrder().empty());
    const std::vector<std::size_t> places = {search.Find(r1), search.Find(r2), search.Find(r3), search.Find(r4)};
    EXPECT_EQ(places, (std::vector<std::size_t>{0, 1, 2, 0}));
    ASSERT_EQ(search.Owners().size(), 3u);
    EXPECT_EQ(search.Owners()[0].node, &owners.coordination);
    EXPECT_EQ(search.Owners()[1].node, &owners.second);
    EXPECT_EQ(search.Owners()[2].node, &owners.first);
    EXPECT_EQ(search.Owners()[1].server.serial, 9u);
    EXPECT_EQ(search.Owners()[1].server.client, &client);
    // The traffic servers by address, then the coordination server.
    EXPECT_EQ(search.SendingOrder(), (std::vector<std::size_t>{2, 1, 0}));
}

}  // namespace
