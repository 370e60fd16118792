#pragma once
// The description of a coordination server: the texts of ServiceInfo, fetched with the server's
// commands (with the fallbacks that older servers need), its management addresses, and the
// details of the connection.
//
// An older coordination server (one that does not list "CVDaemon.GetSeries") answers the type
// query with a first word, blanks and the type; the type is what follows the blanks, and its
// series is the fixed OlderSeries. A server without "CVDaemon.GetServiceID" has the service id
// "<type>:<IP address>".

#include <string>
#include <vector>

#include "core/Proxy.h"
#include "Quorvane/Communication/Commands/CVDaemon.h"
#include "session/ServiceInfo.h"

namespace API {

class Convallo;

class ConvalloServiceInfo : public ServiceInfoOf<Quorvane::Communication::CVDaemon::GetVersion,
                                                 Quorvane::Communication::CVDaemon::GetServiceID>,
                            public proxy::Proxiable<ConvalloServiceInfo> {
public:
    // The series of every older coordination server.
    static constexpr const char* OlderSeries = "C100";

    // `host` and `port` as the script gave them; the host is resolved here (blocking). Sends
    // nothing.
    ConvalloServiceInfo(Convallo& owner, std::string host, int port);
    ~ConvalloServiceInfo() override;

    // Asks the server on every call.
    std::vector<std::string> ManagementIPAddressGet() const override;

protected:
    std::string fetchType() const override;
    std::string fetchSeries() const override;
    std::string fetchMachineId() const override;
};

namespace Detail {

// The type in an older coordination server's answer: what follows the first blank and the blanks
// after it (only the character ' ' separates). An answer without a blank, or with nothing but
// blanks after its first word, is returned whole and logged as a WARNING.
std::string TypeOfCombinedText(const std::string& text);

}  // namespace Detail
}  // namespace API
