#pragma once
// An IGMP version 3 member session: membership is a source filter mode and a list of sources,
// set together by MulticastListen. Before the first listen the session answers Include and no
// sources without asking the server.

#include <memory>
#include <string>
#include <vector>

#include "core/Proxy.h"
#include "multicast/IGMPMemberSession.h"

namespace API {

class IGMPv3MemberSession : public IGMPMemberSession, public proxy::Proxiable<IGMPv3MemberSession> {
public:
    static constexpr Quorvane::Communication::IGMP::Version WireVersion = Quorvane::Communication::IGMP::Version::V3;

    // Built by IGMPProtocol for the server session `id`; sends nothing.
    IGMPv3MemberSession(IGMPProtocol& protocol, const Quorvane::RPC::RemoteId& id, Quorvane::IPv4Address group);
    ~IGMPv3MemberSession() override;

    // Registers "SourceFilterMode" and "SourceList" after the base's attributes.
    void RegisterAttributes() override;
    void Initialize() override;
    void Finalize() override;

    // Checks the mode (ParseEnumException for any but 0 and 1) and parses every source
    // (Quorvane::IPv4Address::ParseError), sends "IGMP.IPMulticastListen" with the canonical
    // texts, and after the server accepted it keeps the mode and the texts as given. A failure
    // keeps both as they were.
    void MulticastListen(MulticastSourceFilter filter, const std::vector<std::string>& sources);
    MulticastSourceFilter SourceFilterModeGet() const;
    std::vector<std::string> SourceListGet() const;

    // IGMPIPMulticastListen.
    Schedule* createSchedule(const std::type_info& type) override;

private:
    MulticastSourceFilter filter_ = MulticastSourceFilter::Include;
    std::vector<std::string> sources_;
};

}  // namespace API
