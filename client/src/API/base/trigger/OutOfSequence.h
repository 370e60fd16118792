#pragma once
// An out-of-sequence analyser on a traffic port: checks the sequence tags of the frames the port
// receives that match its filter, and counts frames out of sequence, frames with an invalid tag,
// sequence numbers that never arrived and the largest run of them. Made by the port
// (RxOutOfSequenceBasicAdd), which owns it; the analyser owns its result objects, made on first
// request (BasicAnalyser.h).
//
// Setting a filter restarts counting (ResultClear). A new analyser has the empty filter, set on
// the server and cleared while the port adds it. The tag configuration is not kept: every tag
// operation is one request.

#include "port/PortChildLists.h"
#include "trigger/BasicAnalyser.h"
#include "trigger/PortFilter.h"
#include "trigger/TaggedRx.h"
#include "trigger/TaggedRxCommands.h"

namespace API {

class OutOfSequence;
class ZephrodynePort;

namespace Detail {
using PortOutOfSequence = AnalyserTraits<
    OutOfSequenceArea, OutOfSequence, ZephrodynePort,
    PortFiltered<OutOfSequence, Quorvane::Communication::OutOfSequence::SetFilter, PortFilterRule::DescribedAndClears,
                 TaggedRxCommands<OutOfSequence, Quorvane::Communication::OutOfSequence::TagCommands, TaggedRx>>>;
}  // namespace Detail

class OutOfSequence : public BasicAnalyser<Detail::PortOutOfSequence> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::OutOfSequence;

    // Object name "OutOfSequence", below `port`, on the port's connection, reading the sequence
    // tag.
    explicit OutOfSequence(ZephrodynePort& port);
    ~OutOfSequence() override;
};

}  // namespace API
