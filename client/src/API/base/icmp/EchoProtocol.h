#pragma once
// The echo (ping) facility of one port's layer-3 configuration, for either family of
// EchoTraits.h: ICMPProtocol on the IPv4 configuration, ICMPv6Protocol on the IPv6 one. The
// configuration makes it on first request and owns it.
//
// It is a local object without a server object of its own and sends nothing for itself: it
// creates echo sessions on the server (handing each a 16-bit echo identifier from its family's
// process-wide sequence, or the caller's number unchecked), owns their proxies in creation
// order, lists them and destroys them. Finalize destroys them from the last made to the first.

#include <memory>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"

namespace API {

class ZephrodynePort;

template <class Traits> class EchoProtocol : public AbstractObject {
public:
    using Configuration = typename Traits::Configuration;
    using Session = typename Traits::Session;

    ~EchoProtocol() override;

    void Finalize() override;

    // A session with the family's next identifier; the identifier is used up even when the
    // session cannot be made.
    Session* SessionAdd();
    // A session with `identifier`, sent as it is (values outside 0 to 65535 included); the
    // family's sequence does not move. An error of the creation or of the session's defaults
    // leaves the list as it was (a session whose defaults were refused is destroyed again).
    Session* SessionAdd(int identifier);
    // Destroys the session when this protocol holds it (the other sessions keep their order);
    // any other session changes nothing.
    void SessionDestroy(Session& session);
    // The sessions in creation order; the protocol keeps owning them.
    std::vector<Session*> SessionGet() const;

    // The configuration's port, whose connection and remote id the sessions use.
    ZephrodynePort* PortGet();

protected:
    // A child of `configuration`, named after the family; sends nothing.
    explicit EchoProtocol(Configuration& configuration);

    Configuration& ConfigurationGet() const;

private:
    class Impl;
    PrivateState<typename Traits::Protocol, Impl> impl_;
};

}  // namespace API
