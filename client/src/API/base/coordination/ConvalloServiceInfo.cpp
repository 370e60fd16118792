#include "coordination/ConvalloServiceInfo.h"

#include <utility>

#include "coordination/Convallo.h"
#include "Quorvane/Communication/Commands/CVDaemon.h"
#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/Client.h"

namespace API {

namespace Commands = Quorvane::Communication::CVDaemon;

class ConvalloServiceInfo::Impl {
public:
    Impl(Convallo& owner, std::string host, int port)
        : owner(owner), host(std::move(host)), port(port), ipAddress(ResolveHostname(this->host)) {}

    Convallo& owner;
    const std::string host;
    const int port;
    const std::string ipAddress;
};

ConvalloServiceInfo::ConvalloServiceInfo(Convallo& owner, std::string host, int port)
    : ServiceInfo(owner, "ConvalloServiceInfo"), impl_(std::make_unique<Impl>(owner, std::move(host), port)) {}

ConvalloServiceInfo::~ConvalloServiceInfo() = default;

void ConvalloServiceInfo::Initialize() { ServiceInfo::Initialize(); }

void ConvalloServiceInfo::RegisterAttributes() {
    ServiceInfo::RegisterAttributes();
    RegisterAttribute("Management.IPAddress", &ConvalloServiceInfo::ManagementIPAddressGet);
    RegisterAttribute("Connection.Host", &ConvalloServiceInfo::ConnectionHostGet);
    RegisterAttribute("Connection.IPAddress", &ConvalloServiceInfo::ConnectionIPAddressGet);
    RegisterAttribute("Connection.PortNumber", &ConvalloServiceInfo::ConnectionPortNumberGet);
}

void ConvalloServiceInfo::Finalize() {
    impl_.reset();
    ServiceInfo::Finalize();
}

std::vector<std::string> ConvalloServiceInfo::ManagementIPAddressGet() const {
    return getClient().do_send<Commands::GetManagementIPAddresses>({});
}

std::string ConvalloServiceInfo::ConnectionHostGet() const { return impl_->host; }

std::string ConvalloServiceInfo::ConnectionIPAddressGet() const { return impl_->ipAddress; }

int ConvalloServiceInfo::ConnectionPortNumberGet() const { return impl_->port; }

Quorvane::RPC::Client& ConvalloServiceInfo::getClient() { return impl_->owner.getClient(); }

const Quorvane::RPC::Client& ConvalloServiceInfo::getClient() const { return impl_->owner.getClient(); }

std::string ConvalloServiceInfo::TypeGetImpl() const {
    const std::string answer = getClient().do_send<Commands::GetType>({});
    if (getClient().hasCommand<Commands::GetSeries>()) return answer;
    return Detail::TypeOfCombinedText(answer);
}

std::string ConvalloServiceInfo::SeriesGetImpl() const {
    if (!getClient().hasCommand<Commands::GetSeries>()) return OlderSeries;
    return getClient().do_send<Commands::GetSeries>({});
}

std::string ConvalloServiceInfo::VersionGetImpl() const { return getClient().do_send<Commands::GetVersion>({}); }

std::string ConvalloServiceInfo::MachineIDGetImpl() const { return getClient().do_send<Commands::GetMachineId>({}); }

std::string ConvalloServiceInfo::ServiceIDGetImpl() const {
    if (!getClient().hasCommand<Commands::GetServiceID>()) return TypeGet() + ":" + impl_->ipAddress;
    return getClient().do_send<Commands::GetServiceID>({});
}

namespace Detail {

std::string TypeOfCombinedText(const std::string& text) {
    const std::string::size_type blank = text.find(' ');
    if (blank == std::string::npos) {
        QUORVANE_LOG(Quorvane::Logging::WARNING) << "Unable to parse Server type and series '" << text << "'";
        return text;
    }
    const std::string::size_type type = text.find_first_not_of(' ', blank);
    if (type == std::string::npos) {
        QUORVANE_LOG(Quorvane::Logging::WARNING) << "Convallo type unavailable in type string '" << text << "'";
        return text;
    }
    return text.substr(type);
}

}  // namespace Detail
}  // namespace API
