/*
 * Answers a coordination server's type, series, machine id and management addresses, each with a
 * command on the owner's connection. Whether the server lists GetSeries decides where both type
 * and series come from: either each has its own command, or the type is cut out of a combined
 * answer and the series is a constant.
 */
#include "coordination/ConvalloServiceInfo.h"

#include <utility>

#include "coordination/Convallo.h"
#include "Quorvane/Communication/Commands/CVDaemon.h"
#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/Client.h"

namespace API {

namespace Commands = Quorvane::Communication::CVDaemon;

ConvalloServiceInfo::ConvalloServiceInfo(Convallo& owner, std::string host, int port)
    : ServiceInfoOf(owner, "ConvalloServiceInfo", owner.getClient(), std::move(host), port) {}

ConvalloServiceInfo::~ConvalloServiceInfo() = default;

std::vector<std::string> ConvalloServiceInfo::ManagementIPAddressGet() const {
    return getClient().do_send<Commands::GetManagementIPAddresses>({});
}

std::string ConvalloServiceInfo::fetchType() const {
    const std::string answer = getClient().do_send<Commands::GetType>({});
    // Must test the same command as fetchSeries, or type and series would follow different rules.
    // The answer passes unchanged here, blanks included.
    if (getClient().hasCommand<Commands::GetSeries>()) return answer;
    return Detail::TypeOfCombinedText(answer);
}

std::string ConvalloServiceInfo::fetchSeries() const {
    if (!getClient().hasCommand<Commands::GetSeries>()) return OlderSeries;
    return getClient().do_send<Commands::GetSeries>({});
}

std::string ConvalloServiceInfo::fetchMachineId() const { return getClient().do_send<Commands::GetMachineId>({}); }

namespace Detail {

// "Foo  Bar 2" gives "Bar 2": the first blank is at 3, the type starts at 5, and later blanks
// stay.
std::string TypeOfCombinedText(const std::string& text) {
    const std::string::size_type blank = text.find(' ');
    if (blank == std::string::npos) {
        QUORVANE_LOG(Quorvane::Logging::WARNING) << "Unable to parse Server type and series '" << text << "'";
        return text;
    }
    const std::string::size_type type = text.find_first_not_of(' ', blank);
    // Without this check, substr would throw std::out_of_range for a text such as "Foo ".
    if (type == std::string::npos) {
        QUORVANE_LOG(Quorvane::Logging::WARNING) << "Convallo type unavailable in type string '" << text << "'";
        return text;
    }
    return text.substr(type);
}

}  // namespace Detail
}  // namespace API
