#pragma once
// The owners of the results of one grouped refresh (the root's ResultsRefresh): a result's owner is
// the nearest of its ten nearest ancestors that names a connection (MetaData::GetResultsOwner: a
// traffic or a coordination server); a result with none among them has no owner.
//
// Results share most of their ancestors, and a walk up costs more than the rest of the refresh:
// an ancestor passed on the way to an owner remembers that owner and its distance, and a later
// walk that reaches it stops there. A result's parent is not remembered so (most results have a
// parent of their own, a port or a stream, which no other walk reaches): the last result's parent
// and owner are kept beside instead, for neighbours with the same parent.
//
// One ResultOwners serves one refresh: the tree must not change while it is used.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "core/MetaData.h"

namespace API {
namespace Detail {

class ResultOwners {
public:
    // How far up an owner is looked for: the parent is the first step.
    static constexpr int MaxSteps = 10;
    // What Find gives a result without an owner.
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    struct Owner {
        const MetaData* node;
        // What the node gave: its connection, serial and rank.
        ResultsOwner server;
    };

    // The owner of `result`, as its place in Owners(), or None. An owner not found before is
    // appended there.
    std::size_t Find(MetaData& result) {
        MetaData* parent = result.GetMetaDataParent();
        return parent != nullptr && parent == lastParent_ ? lastOwner_ : walk(parent);
    }
    // The owners found, in the order first found.
    const std::vector<Owner>& Owners() const noexcept { return owners_; }
    // The places of the owners in the order their requests go out: by rank (traffic servers
    // before coordination servers), then by the node's address, a fixed order within a run.
    std::vector<std::size_t> SendingOrder() const;

private:
    // The owner found `distance` steps above a node.
    struct Known {
        std::size_t owner;
        int distance;
    };

    // Walks up from `parent`, at most MaxSteps ancestors, and remembers what it passed.
    std::size_t walk(MetaData* parent);
    // The place of the owner `node`, appended when new.
    std::size_t place(const MetaData& node, const ResultsOwner& server);

    std::vector<Owner> owners_;
    std::unordered_map<const MetaData*, Known> known_;
    // The ancestors of the current walk, kept for their capacity.
    std::vector<const MetaData*> path_;
    const MetaData* lastParent_ = nullptr;
    std::size_t lastOwner_ = None;
};

}  // namespace Detail
}  // namespace API
