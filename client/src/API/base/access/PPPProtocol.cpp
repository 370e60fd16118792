/*
 * Creates a PPP object on the server on top of a PPPoE client and keeps the authentication and
 * network control protocols added to it. Those children work with this object's connection and id,
 * so Finalize drops them first, then releases the remote side, and finalizes the base last.
 */
#include "access/PPPProtocol.h"

#include "access/CHAPProtocol.h"
#include "access/IPv4CPProtocol.h"
#include "access/IPv6CPProtocol.h"
#include "access/PAPProtocol.h"
#include "access/PPPoEClient.h"
#include "core/ChildObjects.h"
#include "core/Exception.h"
#include "Quorvane/Communication/Commands/PPP.h"

namespace API {
namespace {

Quorvane::RPC::RemoteId CreateOnServer(const PPPoEClient& client) {
    Quorvane::RPC::RemoteId id = client.send<Quorvane::Communication::PPP::CreateOnTopOfPPPoE>();
    // Runs while the base classes are still being built, so on an empty id no PPPProtocol comes
    // into being.
    if (id.isEmpty()) throw TechnicalError("PPP.CreateOnTopOfPPPoE answered no id");
    return id;
}

}  // namespace

class PPPProtocol::Impl {
public:
    explicit Impl(PPPoEClient& client) : client(client) {}
    // Tear-down order of the kinds, each list from its last object to its first.
    ~Impl() {
        // The order goes by kind, not by time of adding: an IPv6CP added before a PAP is still
        // cleared before it.
        ipv6cp.clear();
        ipv4cp.clear();
        chap.clear();
        pap.clear();
    }

    PPPoEClient& client;
    ChildObjects<PAPProtocol> pap;
    ChildObjects<CHAPProtocol> chap;
    ChildObjects<IPv4CPProtocol> ipv4cp;
    ChildObjects<IPv6CPProtocol> ipv6cp;
};

PPPProtocol::PPPProtocol(PPPoEClient& client)
    : AbstractObject(client, "PPP"),
      RemoteObject(client.getClient(), CreateOnServer(client)),
      impl_(std::make_unique<Impl>(client)) {}

PPPProtocol::~PPPProtocol() = default;

void PPPProtocol::Finalize() {
    impl_.reset();
    releaseRemote();
    AbstractObject::Finalize();
}

// The client is reached through impl_, which Finalize drops, so the port can be asked for only
// before that.
ZephrodynePort* PPPProtocol::PortGet() { return impl_->client.PortGet(); }

const ZephrodynePort* PPPProtocol::PortGet() const { return impl_->client.PortGet(); }

// Each call makes a further object without looking for an earlier one. Two PAP objects share the
// one PPP id, so both send their credentials to the same server object.
PAPProtocol* PPPProtocol::AuthProtocolPapAdd() { return impl_->pap.Add(new PAPProtocol(*this)); }
std::vector<PAPProtocol*> PPPProtocol::AuthProtocolPapGet() { return impl_->pap.Get(); }
CHAPProtocol* PPPProtocol::AuthProtocolChapAdd() { return impl_->chap.Add(new CHAPProtocol(*this)); }
std::vector<CHAPProtocol*> PPPProtocol::AuthProtocolChapGet() { return impl_->chap.Get(); }
IPv4CPProtocol* PPPProtocol::NcpIpcpAdd() { return impl_->ipv4cp.Add(new IPv4CPProtocol(*this)); }
std::vector<IPv4CPProtocol*> PPPProtocol::NcpIpcpGet() { return impl_->ipv4cp.Get(); }
IPv6CPProtocol* PPPProtocol::NcpIpv6cpAdd() { return impl_->ipv6cp.Add(new IPv6CPProtocol(*this)); }
std::vector<IPv6CPProtocol*> PPPProtocol::NcpIpv6cpGet() { return impl_->ipv6cp.Get(); }

}  // namespace API
