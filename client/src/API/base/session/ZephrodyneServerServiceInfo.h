#pragma once
// The description of a traffic server: the texts of ServiceInfo, fetched with the server's
// commands (with the fallbacks that older servers need), and the details of the connection.

#include <memory>
#include <string>
#include <vector>

#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "Quorvane/Communication/Commands/Server.h"
#include "session/ServiceInfo.h"

namespace API {

class ZephrodyneServer;

class ZephrodyneServerServiceInfo : public ServiceInfoOf<Quorvane::Communication::Server::GetVersion,
                                                         Quorvane::Communication::Server::GetServiceID>,
                                    public proxy::Proxiable<ZephrodyneServerServiceInfo> {
public:
    // `host` and `port` as the script gave them; the host is resolved here (blocking).
    ZephrodyneServerServiceInfo(ZephrodyneServer& server, std::string host, int port);
    ~ZephrodyneServerServiceInfo() override;

    void Finalize() override;

    // One element: the resolved address.
    std::vector<std::string> ManagementIPAddressGet() const override;

protected:
    // Type and series come together: from "Server.GetServiceType" and "Server.GetSeries" when
    // the server lists both, else split from the one text of "Server.GetType".
    std::string fetchType() const override;
    std::string fetchSeries() const override;
    // The server's answer, or the IP address when it does not list the command.
    std::string fetchMachineId() const override;

private:
    void fetchTypeAndSeries() const;

    class Impl;
    PrivateState<ZephrodyneServerServiceInfo, Impl> impl_;
};

}  // namespace API
