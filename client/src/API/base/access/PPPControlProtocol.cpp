#include "access/PPPControlProtocol.h"

#include "access/IPv4CPProtocol.h"
#include "access/IPv6CPProtocol.h"
#include "access/PPPControlFamily.h"
#include "access/PPPProtocol.h"

namespace API {

// The protocol keeps no state of its own: Impl only marks it as not finalized.
template <class Family> class PPPControlProtocol<Family>::Impl {};

template <class Family>
PPPControlProtocol<Family>::PPPControlProtocol(PPPProtocol& ppp)
    : PPPNetworkControlProtocol(ppp, Family::Name),
      RemoteObject<typename Family::Protocol, NoDestroy>(ppp.getClient(), ppp.getRemoteId()),
      impl_(std::make_unique<Impl>()) {}

template <class Family> PPPControlProtocol<Family>::~PPPControlProtocol() = default;

template <class Family> void PPPControlProtocol<Family>::RegisterAttributes() {
    PPPNetworkControlProtocol::RegisterAttributes();
    RegisterAttribute(Family::LocalAttribute, &PPPControlProtocol::LocalGet);
    RegisterAttribute(Family::RemoteAttribute, &PPPControlProtocol::RemoteGet);
}

template <class Family> void PPPControlProtocol<Family>::Finalize() {
    impl_.reset();
    this->releaseRemote();
    PPPNetworkControlProtocol::Finalize();
}

template <class Family> void PPPControlProtocol<Family>::Open() { SendLive<typename Family::Open>(); }

template <class Family> void PPPControlProtocol<Family>::Close() { SendLive<typename Family::Close>(); }

template <class Family> std::string PPPControlProtocol<Family>::LocalGet() const {
    return SendLive<typename Family::GetLocal>();
}

template <class Family> std::string PPPControlProtocol<Family>::RemoteGet() const {
    return SendLive<typename Family::GetRemote>();
}

template class PPPControlProtocol<IPv4CPFamily>;
template class PPPControlProtocol<IPv6CPFamily>;

}  // namespace API
