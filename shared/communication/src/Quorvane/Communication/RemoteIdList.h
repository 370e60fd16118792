#pragma once
// The remote ids of a command that acts on many objects at once (starting ports, starting
// endpoint agents): one vector node of INT64 values (or of texts, for string ids), in order, also
// when the list is empty. A plain std::vector<RPC::RemoteId> packs an empty list as the value
// tree's default node, an empty INT32 node, which is no list of ids to a server that reads the
// argument as one; here an empty list is an empty INT64 node, as the servers' ids are integers.
//
//     struct StartPorts : RPC::CommandType<void, RemoteIdList> {};
//     client.do_send<StartPorts>(std::make_tuple(RemoteIdList(std::move(ids))));
//
// It is a std::vector<RPC::RemoteId> in every other respect, so handlers of such commands take
// `const std::vector<RPC::RemoteId>&`.

#include <utility>
#include <vector>

#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {

class RemoteIdList : public std::vector<RPC::RemoteId> {
public:
    RemoteIdList() = default;
    explicit RemoteIdList(std::vector<RPC::RemoteId> ids) : std::vector<RPC::RemoteId>(std::move(ids)) {}
};

}  // namespace Communication

namespace RPC {

template <> struct Codec<Communication::RemoteIdList> {
    static RecursiveAttribute pack(const Communication::RemoteIdList& ids) {
        if (ids.empty()) return RecursiveAttribute(std::vector<long long>());
        return RemoteId::packMany(ids);
    }
    static void unpack(const RecursiveAttribute& node, Communication::RemoteIdList& ids) {
        Codec<std::vector<RemoteId>>::unpack(node, ids);
    }
};

}  // namespace RPC
}  // namespace Quorvane
