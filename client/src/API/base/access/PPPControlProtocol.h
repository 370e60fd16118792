#pragma once
// A network control protocol of PPP, for either family of PPPControlTraits.h (IPv4CPProtocol,
// IPv6CPProtocol), made by the PPP object's Ncp...Add. It has no server object of its own: every
// command goes with the PPP object's id on its connection, and nothing is kept here. It opens
// and closes the protocol on the server and reads the negotiated local and remote values, which
// travel as texts.

#include <memory>
#include <string>
#include <utility>

#include "access/PPPNetworkControlProtocol.h"
#include "core/RemoteObject.h"

namespace API {

class PPPProtocol;

template <class Traits>
class PPPControlProtocol : public PPPNetworkControlProtocol, public RemoteObject<typename Traits::Protocol, NoDestroy> {
public:
    ~PPPControlProtocol() override;

    // The local and the remote value (each asks the server when printed).
    void RegisterAttributes() override;
    void Finalize() override;

    void Open();
    void Close();

protected:
    // Sends nothing.
    explicit PPPControlProtocol(PPPProtocol& ppp);

    // Asked of the server on every call.
    std::string LocalGet() const;
    std::string RemoteGet() const;
    // Sends `Command` with the PPP object's id; after Finalize it raises "<Class>: used after
    // Finalize" and sends nothing.
    template <class Command, class... Args> typename Command::result_type SendLive(Args&&... args) const {
        impl_.requireLive();
        return this->template send<Command>(std::forward<Args>(args)...);
    }

private:
    class Impl;
    PrivateState<typename Traits::Protocol, Impl> impl_;
};

}  // namespace API
