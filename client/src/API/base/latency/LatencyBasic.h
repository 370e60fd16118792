#pragma once
// A basic latency analyser on a traffic port: counts the frames the port receives that match its
// filter and reports their minimum, average and maximum latency and their jitter. Made by the
// port (RxLatencyBasicAdd), which owns it; the analyser owns its result objects, made on first
// request (trigger/BasicAnalyser.h).
//
// Setting a filter restarts counting (ResultClear). A new analyser has the empty filter, set on
// the server and cleared while the port adds it. The tag configuration is not kept: every tag
// operation is one request.

#include "latency/Latency.h"
#include "port/PortChildLists.h"
#include "trigger/BasicAnalyser.h"
#include "trigger/PortFilter.h"
#include "trigger/TaggedRxCommands.h"

namespace API {

class LatencyBasic;
class ZephrodynePort;

namespace Detail {
using PortLatencyBasic = AnalyserTraits<
    LatencyBasicArea, LatencyBasic, ZephrodynePort,
    PortFiltered<LatencyBasic, Quorvane::Communication::Latency::Basic::SetFilter, PortFilterRule::DescribedAndClears,
                 TaggedRxCommands<LatencyBasic, Quorvane::Communication::Latency::Basic::TagCommands, Latency>>>;
}  // namespace Detail

class LatencyBasic : public BasicAnalyser<Detail::PortLatencyBasic> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::LatencyBasic;

    // Object name "LatencyBasic", below `port`, on the port's connection.
    explicit LatencyBasic(ZephrodynePort& port);
    ~LatencyBasic() override;
};

}  // namespace API
