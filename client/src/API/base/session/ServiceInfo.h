#pragma once
// How a server describes itself: service type, hardware series, software version, machine id and
// service id. Each text is fetched once, through the concrete class, and kept; a fetch that
// raises keeps nothing, so the next call asks again.

#include <optional>
#include <string>

#include "core/AbstractObject.h"

namespace API {

class ServiceInfo : public AbstractObject {
public:
    ServiceInfo(AbstractObject& parent, const std::string& name);
    ~ServiceInfo() override;

    // Registers "Type", "Series", "Version", "MachineID" and "ServiceID".
    void RegisterAttributes() override;
    void Initialize() override;
    void Finalize() override;

    std::string TypeGet() const;
    std::string SeriesGet() const;
    std::string VersionGet() const;
    std::string MachineIDGet() const;
    std::string ServiceIDGet() const;

    // The first IPv4 address of `host` as dotted decimal, else `host` unchanged. Blocks on the
    // system's resolver.
    static std::string ResolveHostname(const std::string& host);

protected:
    virtual std::string TypeGetImpl() const = 0;
    virtual std::string SeriesGetImpl() const = 0;
    virtual std::string VersionGetImpl() const = 0;
    virtual std::string MachineIDGetImpl() const = 0;
    virtual std::string ServiceIDGetImpl() const = 0;

private:
    mutable std::optional<std::string> type_;
    mutable std::optional<std::string> series_;
    mutable std::optional<std::string> version_;
    mutable std::optional<std::string> machineId_;
    mutable std::optional<std::string> serviceId_;
};

}  // namespace API
