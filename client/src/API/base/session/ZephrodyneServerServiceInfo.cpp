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
    Impl(ZephrodyneServer& server, std::string host, int port)
        : server(server), host(std::move(host)), port(port), ipAddress(ResolveHostname(this->host)) {}

    ZephrodyneServer& server;
    const std::string host;
    const int port;
    const std::string ipAddress;
    std::string type;
    std::string series;
};

ZephrodyneServerServiceInfo::ZephrodyneServerServiceInfo(ZephrodyneServer& server, std::string host, int port)
    : ServiceInfo(server, "ZephrodyneServerServiceInfo"), impl_(std::make_unique<Impl>(server, std::move(host), port)) {}

ZephrodyneServerServiceInfo::~ZephrodyneServerServiceInfo() = default;

void ZephrodyneServerServiceInfo::RegisterAttributes() {
    ServiceInfo::RegisterAttributes();
    RegisterAttribute("Management.IPAddress", &ZephrodyneServerServiceInfo::ManagementIPAddressGet);
    RegisterAttribute("Connection.Host", &ZephrodyneServerServiceInfo::ConnectionHostGet);
    RegisterAttribute("Connection.IPAddress", &ZephrodyneServerServiceInfo::ConnectionIPAddressGet);
    RegisterAttribute("Connection.PortNumber", &ZephrodyneServerServiceInfo::ConnectionPortNumberGet);
}

void ZephrodyneServerServiceInfo::Initialize() {
    ServiceInfo::Initialize();
}

void ZephrodyneServerServiceInfo::Finalize() {
    impl_.reset();
    ServiceInfo::Finalize();
}

std::vector<std::string> ZephrodyneServerServiceInfo::ManagementIPAddressGet() const { return {impl_->ipAddress}; }

const std::string& ZephrodyneServerServiceInfo::ConnectionHostGet() const { return impl_->host; }

const std::string& ZephrodyneServerServiceInfo::ConnectionIPAddressGet() const { return impl_->ipAddress; }

int ZephrodyneServerServiceInfo::ConnectionPortNumberGet() const { return impl_->port; }

Quorvane::RPC::Client& ZephrodyneServerServiceInfo::getClient() { return impl_->server.getClient(); }

const Quorvane::RPC::Client& ZephrodyneServerServiceInfo::getClient() const { return impl_->server.getClient(); }

void ZephrodyneServerServiceInfo::fetchTypeAndSeries() const {
    const Quorvane::RPC::Client& client = getClient();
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
    const std::string::size_type series = answer.find_first_not_of(' ', blank);
    if (series == std::string::npos) {
        QUORVANE_LOG(Quorvane::Logging::WARNING) << "Server series unavailable in type string '" << answer << "'";
        impl_->series = "UNKNOWN";
    } else {
        impl_->series = answer.substr(series);
    }
}

std::string ZephrodyneServerServiceInfo::TypeGetImpl() const {
    if (impl_->type.empty()) fetchTypeAndSeries();
    return impl_->type;
}

std::string ZephrodyneServerServiceInfo::SeriesGetImpl() const {
    if (impl_->series.empty()) fetchTypeAndSeries();
    return impl_->series;
}

std::string ZephrodyneServerServiceInfo::VersionGetImpl() const {
    return getClient().do_send<Commands::GetVersion>({});
}

std::string ZephrodyneServerServiceInfo::MachineIDGetImpl() const {
    if (!getClient().hasCommand<Commands::GetMachineId>()) return impl_->ipAddress;
    return getClient().do_send<Commands::GetMachineId>({});
}

std::string ZephrodyneServerServiceInfo::ServiceIDGetImpl() const {
    if (!getClient().hasCommand<Commands::GetServiceID>()) return TypeGet() + ":" + impl_->ipAddress;
    return getClient().do_send<Commands::GetServiceID>({});
}

}  // namespace API
