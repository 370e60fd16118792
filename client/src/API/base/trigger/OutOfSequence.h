#pragma once
// An out-of-sequence analyser on a traffic port: checks the sequence tags of the frames the port
// receives that match its filter, and counts frames out of sequence, frames with an invalid tag,
// sequence numbers that never arrived and the largest run of them. Made by the port
// (RxOutOfSequenceBasicAdd), which owns it; the analyser owns its result objects, made on first
// request.
//
// Setting a filter restarts counting (ResultClear). A new analyser has the empty filter, set on
// the server and cleared while the port adds it. The tag configuration is not kept: every tag
// operation is one request.

#include <memory>
#include <string>

#include "core/Proxy.h"
#include "port/PortChildLists.h"
#include "Quorvane/RPC/ClientObject.h"
#include "Quorvane/Communication/Commands/OutOfSequence.h"
#include "trigger/TaggedRx.h"
#include "trigger/TaggedRxCommands.h"

namespace API {

class OutOfSequenceResultHistory;
class OutOfSequenceResultSnapshot;
class ZephrodynePort;

class OutOfSequence : public TaggedRxCommands<OutOfSequence, Quorvane::Communication::OutOfSequence::TagCommands, TaggedRx>,
                      public Quorvane::RPC::ClientObject<OutOfSequence>,
                      public proxy::Proxiable<OutOfSequence> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::OutOfSequence;

    // Object name "OutOfSequence", below `port`, on the port's connection, reading the sequence
    // tag: creates the server's analyser with the port's id (an error of the command propagates;
    // nothing is left behind).
    explicit OutOfSequence(ZephrodynePort& port);
    ~OutOfSequence() override;

    // Registers "Filter", then sets the empty filter.
    void Initialize() override;
    // Releases the snapshot, then the history, sends the analyser's Destroy without waiting
    // (errors swallowed), then the tagged base's tear-down.
    void Finalize() override;

    // Sends the text as given and keeps it once the server took it, then ResultClear. A refused
    // text keeps the old one and the results.
    void FilterSet(const std::string& filter) override;
    std::string FilterGet() const override;

    // Resets the server's counters; once the server did, clears the snapshot and the history
    // made so far. Makes no result object.
    void ResultClear();
    // Made (and refreshed once) on first use, then the same object; a failure keeps none.
    OutOfSequenceResultSnapshot* ResultGet();
    OutOfSequenceResultHistory* ResultHistoryGet();

private:
    class Impl;
    Impl& impl() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace API
