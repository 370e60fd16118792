/*
 * Turns the run states of the HTTP multi-client and multi-server into text, and the client's wire
 * status into its API enum, by lookup in three constant tables. The two client tables work in
 * sequence: a wire number is first mapped to an API status, and only that status has a text. A new
 * client state therefore needs a row in both.
 */
#include "httpmulti/HTTPMultiEnums.h"

#include "core/EnumText.h"
#include "core/WireEnum.h"
#include "Quorvane/Communication/Commands/HTTPMultiClient.h"

namespace API {
namespace {

using Status = HTTPMultiClientStatus;
using Wire = Quorvane::Communication::HTTP::MultiClient::Status;

const auto sStatuses = MakeEnumTextTable<Status>({{Status::Configuration, "Configuration"},
                                                  {Status::Scheduled, "Scheduled"},
                                                  {Status::Running, "Running"},
                                                  {Status::Finished, "Finished"},
                                                  {Status::Stopped, "Stopped"}},
                                                 EnumTextMatch::Exact);

const auto sServerStatuses = MakeEnumTextTable<HTTPMultiServerStatus>(
    {{HTTPMultiServerStatus::Stopped, "Stopped"}, {HTTPMultiServerStatus::Started, "Started"}}, EnumTextMatch::Exact);

// Pairs the values by enumerator, so the API numbers stay independent of the wire's: wire 120
// becomes Running, which is 2 here.
const auto sWireStatuses = MakeWireEnumMap<Wire, Status>({{Wire::Configuration, Status::Configuration},
                                                          {Wire::Scheduled, Status::Scheduled},
                                                          {Wire::Running, Status::Running},
                                                          {Wire::Finished, Status::Finished},
                                                          {Wire::Stopped, Status::Stopped}});

}  // namespace

std::string ConvertHTTPMultiClientStatusToString(HTTPMultiClientStatus status) { return sStatuses.text(status); }

std::ostream& operator<<(std::ostream& out, HTTPMultiClientStatus status) { return sStatuses.write(out, status); }

HTTPMultiClientStatus HTTPMultiClientStatusFromWire(long long number) { return sWireStatuses.fromWire(number); }

// Goes through writeOrInvalid, so a value cast from outside the table, such as 7, still prints, as
// "(Invalid: 7)".
std::ostream& operator<<(std::ostream& out, HTTPMultiServerStatus status) {
    return sServerStatuses.writeOrInvalid(out, status);
}

}  // namespace API
