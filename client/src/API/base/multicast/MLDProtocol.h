#pragma once
// The MLD side of a port's IPv6 layer, made by IPv6Configuration::ProtocolMldGet: the proxy of
// the server's MLD object of that layer. It creates listener sessions (one multicast address
// each, MLD version 1 or 2; no duplicate check), keeps them in creation order until they are
// destroyed, and owns the protocol-wide counters.
//
// Tear-down: "MLD.Destroy", waited for, first; then the sessions (newest first) and the
// counters, also when "MLD.Destroy" failed (the configuration's handle logs that failure).

#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

class IPv6Configuration;
class MLDMulticastListenerSession;
class MLDProtocolInfo;
class MLDv1MulticastListenerSession;
class MLDv2MulticastListenerSession;

class MLDProtocol : public AbstractObject,
                    public Quorvane::RPC::ClientObject<MLDProtocol>,
                    public proxy::Proxiable<MLDProtocol> {
public:
    // Object name "MLDProtocol" below `configuration`; sends "MLD.Create" with its id.
    explicit MLDProtocol(IPv6Configuration& configuration);
    ~MLDProtocol() override;

    void Initialize() override;
    void Finalize() override;

    // A new server session for the address (any text that is an IPv6 address; it travels in
    // its uncompressed form). Quorvane::IPv6Address::ParseError for other texts, nothing sent.
    MLDv1MulticastListenerSession* SessionV1Add(const std::string& address);
    MLDv2MulticastListenerSession* SessionV2Add(const std::string& address);
    // The sessions in creation order.
    std::vector<MLDMulticastListenerSession*> SessionGet();
    // Tears the session down; one of another protocol changes nothing.
    void SessionDestroy(MLDv1MulticastListenerSession& session);
    void SessionDestroy(MLDv2MulticastListenerSession& session);

    // The counters, made on the first call.
    MLDProtocolInfo* ProtocolInfoGet();
    // Tears the counters down; std::runtime_error when there are none or `info` is another object.
    void ProtocolInfoDestroy(MLDProtocolInfo& info);

private:
    class Impl;
    Impl& impl() const;
    template <class S> S* add(const std::string& address);
    void destroy(MLDMulticastListenerSession& session);

    std::unique_ptr<Impl> impl_;
};

}  // namespace API
