#pragma once
// How a server describes itself: service type, hardware series, software version, machine id and
// service id. Each text is fetched once, through the concrete class, and kept; a fetch that
// raises keeps nothing, so the next call asks again. Also the connection to it (the owner's) and
// its details: the host and port as the script gave them and the host's address, resolved when
// the object is built (blocking).

#include <optional>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "Quorvane/RPC/Client.h"

namespace API {

class ServiceInfo : public AbstractObject {
public:
    // `client`: the owner's connection, which outlives this object. `host` and `port` as the
    // script gave them; the host is resolved here.
    ServiceInfo(AbstractObject& parent, const std::string& name, Quorvane::RPC::Client& client, std::string host,
                int port);
    ~ServiceInfo() override;

    // Registers "Type", "Series", "Version", "MachineID", "ServiceID", "Management.IPAddress",
    // "Connection.Host", "Connection.IPAddress" and "Connection.PortNumber".
    void RegisterAttributes() override;
    void Finalize() override;

    std::string TypeGet() const;
    std::string SeriesGet() const;
    std::string VersionGet() const;
    std::string MachineIDGet() const;
    std::string ServiceIDGet() const;

    virtual std::vector<std::string> ManagementIPAddressGet() const = 0;
    const std::string& ConnectionHostGet() const;
    // The host's first IPv4 address, or the host text when it has none.
    const std::string& ConnectionIPAddressGet() const;
    // As given, also when it is no TCP port.
    int ConnectionPortNumberGet() const;

    Quorvane::RPC::Client& getClient();
    const Quorvane::RPC::Client& getClient() const;

    // The first IPv4 address of `host` as dotted decimal, else `host` unchanged. Blocks on the
    // system's resolver.
    static std::string ResolveHostname(const std::string& host);

protected:
    virtual std::string fetchType() const = 0;
    virtual std::string fetchSeries() const = 0;
    virtual std::string fetchVersion() const = 0;
    virtual std::string fetchMachineId() const = 0;
    virtual std::string fetchServiceId() const = 0;

private:
    Quorvane::RPC::Client& client_;
    const std::string host_;
    const int port_;
    const std::string ipAddress_;
    mutable std::optional<std::string> type_;
    mutable std::optional<std::string> series_;
    mutable std::optional<std::string> version_;
    mutable std::optional<std::string> machineId_;
    mutable std::optional<std::string> serviceId_;
};

// The fetches that every server answers alike, with its area's commands: the version as the
// server gives it, and the service id, or "<type>:<IP address>" when the server does not list
// `GetServiceID`.
template <class GetVersion, class GetServiceID> class ServiceInfoOf : public ServiceInfo {
protected:
    using ServiceInfo::ServiceInfo;

    std::string fetchVersion() const override { return getClient().template do_send<GetVersion>({}); }
    std::string fetchServiceId() const override {
        if (!getClient().template hasCommand<GetServiceID>()) return TypeGet() + ":" + ConnectionIPAddressGet();
        return getClient().template do_send<GetServiceID>({});
    }
};

}  // namespace API
