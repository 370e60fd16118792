/*
 * Implements once what IPv4CP and IPv6CP share, with the traits type choosing the commands and
 * names. Opening, closing and both reads pass through SendLive, which checks that the object is
 * not finalized before it sends.
 */
#include "access/PPPControlProtocol.h"

#include "access/IPv4CPProtocol.h"
#include "access/IPv6CPProtocol.h"
#include "access/PPPControlTraits.h"
#include "access/PPPProtocol.h"

namespace API {

// The protocol keeps no state of its own: Impl only marks it as not finalized.
template <class Traits> class PPPControlProtocol<Traits>::Impl {};

// Takes over the PPP object's connection and id, so the PPP object must already exist on the
// server.
template <class Traits>
PPPControlProtocol<Traits>::PPPControlProtocol(PPPProtocol& ppp)
    : PPPNetworkControlProtocol(ppp, Traits::Name),
      RemoteObject<typename Traits::Protocol, NoDestroy>(ppp.getClient(), ppp.getRemoteId()),
      impl_(std::make_unique<Impl>()) {}

template <class Traits> PPPControlProtocol<Traits>::~PPPControlProtocol() = default;

template <class Traits> void PPPControlProtocol<Traits>::RegisterAttributes() {
    PPPNetworkControlProtocol::RegisterAttributes();
    RegisterAttribute(Traits::LocalAttribute, &PPPControlProtocol::LocalGet);
    RegisterAttribute(Traits::RemoteAttribute, &PPPControlProtocol::RemoteGet);
}

template <class Traits> void PPPControlProtocol<Traits>::Finalize() {
    // Dropping impl_ first makes SendLive refuse from here on, before the remote side it would
    // send with is released.
    impl_.reset();
    this->releaseRemote();
    PPPNetworkControlProtocol::Finalize();
}

template <class Traits> void PPPControlProtocol<Traits>::Open() { SendLive<typename Traits::Open>(); }

template <class Traits> void PPPControlProtocol<Traits>::Close() { SendLive<typename Traits::Close>(); }

template <class Traits> std::string PPPControlProtocol<Traits>::LocalGet() const {
    return SendLive<typename Traits::GetLocal>();
}

template <class Traits> std::string PPPControlProtocol<Traits>::RemoteGet() const {
    return SendLive<typename Traits::GetRemote>();
}

// The member definitions are visible only in this source file, so other files can link only
// against the families instantiated here. A further traits type needs its own line, placed after
// its protocol class is included.
template class PPPControlProtocol<IPv4CPTraits>;
template class PPPControlProtocol<IPv6CPTraits>;

}  // namespace API
