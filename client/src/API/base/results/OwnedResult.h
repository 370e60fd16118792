#pragma once
// The refresh of a result that has no server object of its own: it asks with its owner's
// connection and remote id (a stream's counters, a port's history, a session's figures). A
// result class derives from it instead of AbstractRefreshableResult and RefreshableResultImpl,
// and supplies only the store step that RefreshableResultImpl calls:
//
//     class StreamResultSnapshot : public OwnedResult<StreamResultSnapshot, Stream::GetCounters>,
//                                  public proxy::Proxiable<StreamResultSnapshot> {
//         friend class API::RefreshableResultImpl<StreamResultSnapshot, Stream::GetCounters>;
//         void setResult(const Record& record);
//     };
//
// Refreshing alone is one request of Cmd with the owner's remote id; a batched refresh adds the
// owner's remote id to its group's request (RefreshableResultImpl.h). The owner outlives the
// result (it owns it). A result class that supplies more of the refresh names traits derived
// from OwnedResult::RefreshTraits (RefreshTraits.h).

#include <string>

#include "core/AbstractObject.h"
#include "Quorvane/RPC/ClientObject.h"
#include "results/AbstractRefreshableResult.h"
#include "results/RefreshableResultImpl.h"
#include "results/RefreshTraits.h"

namespace API {

template <class T, class Cmd, class Owner = const Quorvane::RPC::AbstractClientObject>
class OwnedResult : public AbstractRefreshableResult, private RefreshableResultImpl<T, Cmd> {
    friend class API::RefreshableResultImpl<T, Cmd>;
    using Refresher = RefreshableResultImpl<T, Cmd>;

public:
    using Record = typename Cmd::result_type;
    using Batch = typename Refresher::Batch;
    // The entry of a batch is the owner's remote id.
    struct RefreshTraits : API::RefreshTraits {
        static constexpr BatchEntry Entry = BatchEntry::HeldId;
    };

    // One request, then the reply is taken (T::setResult); an error leaves the result as it was.
    void RefreshImpl() override { Refresher::RefreshAlone(static_cast<T&>(*this), *owner_.getClient()); }

protected:
    // Object `name` below `parent`, asking with `owner`'s connection and remote id.
    OwnedResult(AbstractObject& parent, Owner& owner, const std::string& name)
        : AbstractRefreshableResult(parent, name), owner_(owner) {}
    ~OwnedResult() override = default;

    Owner& owner_;

private:
    const Quorvane::RPC::RemoteId& BatchId() const { return owner_.getRemoteId(); }
};

}  // namespace API
