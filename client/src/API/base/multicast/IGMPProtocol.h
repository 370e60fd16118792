#pragma once
// The IGMP side of a port's IPv4 layer, made by IPv4Configuration::ProtocolIgmpGet: the proxy of
// the server's IGMP object of that layer. It creates member sessions (one multicast group each,
// IGMP version 1, 2 or 3; no duplicate check), keeps them in creation order until they are
// destroyed, and owns the protocol-wide counters.
//
// Tear-down: the sessions (newest first), then the counters, then "IGMP.Destroy" one-way; no
// failure reaches the caller.

#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

class IPv4Configuration;
class IGMPMemberSession;
class IGMPProtocolInfo;
class IGMPv1MemberSession;
class IGMPv2MemberSession;
class IGMPv3MemberSession;

class IGMPProtocol : public AbstractObject,
                     public Quorvane::RPC::ClientObject<IGMPProtocol>,
                     public proxy::Proxiable<IGMPProtocol> {
public:
    // Object name "IGMPProtocol" below `configuration`; sends "IGMP.Create" with its id.
    explicit IGMPProtocol(IPv4Configuration& configuration);
    ~IGMPProtocol() override;

    void Initialize() override;
    void Finalize() override;

    // A new server session for the group (any text that is an IPv4 address; it travels in its
    // canonical form). Quorvane::IPv4Address::ParseError for other texts, nothing sent.
    IGMPv1MemberSession* SessionV1Add(const std::string& group);
    IGMPv2MemberSession* SessionV2Add(const std::string& group);
    IGMPv3MemberSession* SessionV3Add(const std::string& group);
    // The sessions in creation order.
    std::vector<IGMPMemberSession*> SessionGet();
    // Tears the session down; one of another protocol changes nothing.
    void SessionDestroy(IGMPv1MemberSession& session);
    void SessionDestroy(IGMPv2MemberSession& session);
    void SessionDestroy(IGMPv3MemberSession& session);

    // The counters, made on the first call.
    IGMPProtocolInfo* ProtocolInfoGet();
    // Tears the counters down; std::runtime_error when there are none or `info` is another object.
    void ProtocolInfoDestroy(IGMPProtocolInfo& info);

private:
    class Impl;
    Impl& impl() const;
    template <class S> S* add(const std::string& group);
    void destroy(IGMPMemberSession& session);

    std::unique_ptr<Impl> impl_;
};

}  // namespace API
