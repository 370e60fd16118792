/*
 * Supplies the server-specific texts that ServiceInfoOf asks for: type, series, machine id and
 * management address. Type and series share one fetch, fetchTypeAndSeries, which fills both texts
 * in Impl, so whichever is asked for first normally pays for the other too. Which commands are
 * sent depends on what the connected server lists.
 */
#include "session/ZephrodyneServerServiceInfo.h"

#include <utility>

#include "Quorvane/Communication/Commands/Server.h"
#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/Client.h"
#include "session/ZephrodyneServer.h"

namespace API {

namespace Commands = Quorvane::Communication::Server;

class ZephrodyneServerServiceInfo::Impl {
public:
    std::string type;
    std::string series;
};

ZephrodyneServerServiceInfo::ZephrodyneServerServiceInfo(ZephrodyneServer& server, std::string host, int port)
    : ServiceInfoOf(server, "ZephrodyneServerServiceInfo", server.getClient(), std::move(host), port),
      impl_(std::make_unique<Impl>()) {}

ZephrodyneServerServiceInfo::~ZephrodyneServerServiceInfo() = default;

void ZephrodyneServerServiceInfo::Finalize() {
    impl_.reset();
    ServiceInfoOf::Finalize();
}

std::vector<std::string> ZephrodyneServerServiceInfo::ManagementIPAddressGet() const {
    return {ConnectionIPAddressGet()};
}

// Writes through impl_ although const, because the texts are only a cache; Finalize drops them, so
// a fetch must come before it.
void ZephrodyneServerServiceInfo::fetchTypeAndSeries() const {
    const Quorvane::RPC::Client& client = getClient();
    // Both commands must be listed; with only one of them, both texts come from GetType.
    if (client.hasCommand<Commands::GetServiceType>() && client.hasCommand<Commands::GetSeries>()) {
        impl_->type = client.do_send<Commands::GetServiceType>({});
        impl_->series = client.do_send<Commands::GetSeries>({});
        return;
    }
    const std::string answer = client.do_send<Commands::GetType>({});
    const std::string::size_type blank = answer.find(' ');
    if (blank == std::string::npos) {
        QUORVANE_LOG(Quorvane::Logging::WARNING) << "Unable to parse Server type and series '" << answer << "'";
        impl_->type = answer;
        impl_->series = answer;
        return;
    }
    impl_->type = answer.substr(0, blank);
    // Skips a run of blanks: "AB  12 x" gives type "AB" and series "12 x", while "AB " has nothing
    // left and gives "UNKNOWN".
    const std::string::size_type series = answer.find_first_not_of(' ', blank);
    if (series == std::string::npos) {
        QUORVANE_LOG(Quorvane::Logging::WARNING) << "Server series unavailable in type string '" << answer << "'";
        impl_->series = "UNKNOWN";
    } else {
        impl_->series = answer.substr(series);
    }
}

std::string ZephrodyneServerServiceInfo::fetchType() const {
    // An empty text means not fetched yet.
    if (impl_->type.empty()) fetchTypeAndSeries();
    return impl_->type;
}

std::string ZephrodyneServerServiceInfo::fetchSeries() const {
    if (impl_->series.empty()) fetchTypeAndSeries();
    return impl_->series;
}

std::string ZephrodyneServerServiceInfo::fetchMachineId() const {
    if (!getClient().hasCommand<Commands::GetMachineId>()) return ConnectionIPAddressGet();
    return getClient().do_send<Commands::GetMachineId>({});
}

}  // namespace API
