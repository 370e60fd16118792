#pragma once
// A basic latency analyser on a traffic port: counts the frames the port receives that match its
// filter and reports their minimum, average and maximum latency and their jitter. Made by the
// port (RxLatencyBasicAdd), which owns it; the analyser owns its result objects, made on first
// request.
//
// Setting a filter restarts counting (ResultClear). A new analyser has the empty filter, set on
// the server and cleared while the port adds it. The tag configuration is not kept: every tag
// operation is one request.

#include <memory>
#include <string>

#include "core/Proxy.h"
#include "latency/Latency.h"
#include "port/PortChildLists.h"
#include "Quorvane/Communication/Commands/Latency.h"
#include "Quorvane/RPC/ClientObject.h"
#include "trigger/TaggedRxCommands.h"

namespace API {

class LatencyBasicResultHistory;
class LatencyBasicResultSnapshot;
class ZephrodynePort;

class LatencyBasic : public TaggedRxCommands<LatencyBasic, Quorvane::Communication::Latency::Basic::TagCommands, Latency>,
                     public Quorvane::RPC::ClientObject<LatencyBasic>,
                     public proxy::Proxiable<LatencyBasic> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::LatencyBasic;

    // Object name "LatencyBasic", below `port`, on the port's connection: creates the server's
    // analyser with the port's id (an error of the command propagates; nothing is left behind).
    explicit LatencyBasic(ZephrodynePort& port);
    ~LatencyBasic() override;

    // Registers "Filter", then sets the empty filter (which clears).
    void Initialize() override;
    // Releases the snapshot, then the history, sends the analyser's Destroy without waiting
    // (errors swallowed), then the tagged base's tear-down.
    void Finalize() override;

    // Sends the text as given and keeps it once the server took it, then ResultClear. A refused
    // text keeps the old one and the results.
    void FilterSet(const std::string& filter) override;
    std::string FilterGet() const override;

    // Clears the server's counters; once the server did, drops the history's samples and the
    // snapshot's counters (the objects stay). Makes no result object.
    void ResultClear();
    // Made (and refreshed once) on first use, then the same object; a failure keeps none.
    LatencyBasicResultSnapshot* ResultGet();
    LatencyBasicResultHistory* ResultHistoryGet();

private:
    class Impl;
    Impl& impl() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace API
