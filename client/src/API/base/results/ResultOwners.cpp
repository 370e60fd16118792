#include "results/ResultOwners.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace API {
namespace Detail {

std::vector<std::size_t> ResultOwners::SendingOrder() const {
    std::vector<std::size_t> order(owners_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        const Owner& first = owners_[a];
        const Owner& second = owners_[b];
        if (first.server.rank != second.server.rank) return first.server.rank < second.server.rank;
        return std::less<const MetaData*>()(first.node, second.node);
    });
    return order;
}

std::size_t ResultOwners::walk(MetaData* parent) {
    lastParent_ = parent;
    path_.clear();
    std::size_t owner = None;
    int ownerStep = 0;
    MetaData* ancestor = parent;
    for (int step = 0; step < MaxSteps && ancestor != nullptr; ++step, ancestor = ancestor->GetMetaDataParent()) {
        const auto known = known_.find(ancestor);
        if (known != known_.end()) {
            // The owner known there is the nearest above it: the result's, unless it lies beyond
            // the limit, where no other can lie nearer.
            if (step + known->second.distance < MaxSteps) {
                owner = known->second.owner;
                ownerStep = step + known->second.distance;
            }
            break;
        }
        path_.push_back(ancestor);
        const ResultsOwner server = ancestor->GetResultsOwner();
        if (server.client == nullptr) continue;
        owner = place(*ancestor, server);
        ownerStep = step;
        break;
    }
    // Every ancestor passed but the parent (lastParent_ stands for it) learns its owner's distance.
    if (owner != None) {
        for (std::size_t i = 1; i < path_.size(); ++i)
            known_.emplace(path_[i], Known{owner, ownerStep - static_cast<int>(i)});
    }
    lastOwner_ = owner;
    return owner;
}

std::size_t ResultOwners::place(const MetaData& node, const ResultsOwner& server) {
    for (std::size_t i = 0; i < owners_.size(); ++i)
        if (owners_[i].node == &node) return i;
    owners_.push_back({&node, server});
    return owners_.size() - 1;
}

}  // namespace Detail
}  // namespace API
