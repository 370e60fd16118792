#pragma once
// An MLD version 2 listener session: listening is a source filter mode and a list of sources,
// set together by MulticastListen. Before the first listen the session answers Include and no
// sources without asking the server.

#include <memory>
#include <string>
#include <vector>

#include "core/Proxy.h"
#include "multicast/MLDMulticastListenerSession.h"

namespace API {

class MLDv2MulticastListenerSession : public MLDMulticastListenerSession, public proxy::Proxiable<MLDv2MulticastListenerSession> {
public:
    static constexpr Quorvane::Communication::MLD::Version WireVersion = Quorvane::Communication::MLD::Version::V2;

    // Built by MLDProtocol for the server session `id`; sends nothing.
    MLDv2MulticastListenerSession(MLDProtocol& protocol, const Quorvane::RPC::RemoteId& id, Quorvane::IPv6Address address);
    ~MLDv2MulticastListenerSession() override;

    // Registers "SourceFilterMode" and "SourceList", then the base's attributes.
    void RegisterAttributes() override;
    void Initialize() override;
    void Finalize() override;

    // Checks the mode (ParseEnumException for any but 0 and 1) and parses every source
    // (Quorvane::IPv6Address::ParseError), sends "MLD.IPv6MulticastListen" with the canonical
    // texts, and after the server accepted it keeps the mode and the texts as given. A failure
    // keeps both as they were.
    void MulticastListen(MulticastSourceFilter filter, const std::vector<std::string>& sources);
    MulticastSourceFilter SourceFilterModeGet() const;
    std::vector<std::string> SourceListGet() const;

    // MLDv2IPMulticastListen.
    Schedule* createSchedule(const std::type_info& type) override;

private:
    MulticastSourceFilter filter_ = MulticastSourceFilter::Include;
    std::vector<std::string> sources_;
};

}  // namespace API
