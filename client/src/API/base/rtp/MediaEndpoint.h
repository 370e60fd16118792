#pragma once
// What an RTP endpoint and an RTCP endpoint share, written once over the traits of their area
// (RTPTraits, RTCPTraits in rtp/MediaTraits.h): the server object made with the port's id (nothing is
// sent when the endpoint goes: neither area has a command that destroys it), the local and
// remote port, the remote address, starting outbound traffic towards a destination, and the
// secrets, pads, encryption and authentication protocols of each direction.
//
// Settings are sent at once and kept only after the server took them; getters answer from what
// was kept. Secrets and pads are sent and forgotten. The endpoint classes (RTPProtocol,
// RTCPProtocol) add the rest of their area and register the attributes.

#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/RemoteObject.h"

namespace API {

class ZephrodynePort;

template <class Traits>
class MediaEndpoint : public AbstractObject, public RemoteObject<typename Traits::Endpoint, NoDestroy> {
public:
    using EncryptionProtocol = typename Traits::EncryptionProtocol;
    using AuthenticationProtocol = typename Traits::AuthenticationProtocol;

    ~MediaEndpoint() override;

    // Releases the kept settings; sends nothing.
    void Finalize() override;

    ZephrodynePort* PortGet() const;

    // Sends the remote address, the remote port (each kept once taken) and starts outbound
    // traffic, stopping at the first refusal; every call sends all three again.
    void SessionAddDestination(const std::string& address, int port);

    void LocalPortSet(int port);
    int LocalPortGet() const;
    void RemotePortSet(int port);
    int RemotePortGet() const;
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;

    void InboundSecretSet(const std::vector<unsigned char>& secret);
    void InboundPadSet(const std::vector<unsigned char>& pad);
    void OutboundSecretSet(const std::vector<unsigned char>& secret);
    void OutboundPadSet(const std::vector<unsigned char>& pad);
    void InboundEncryptionProtocolSet(EncryptionProtocol protocol);
    EncryptionProtocol InboundEncryptionProtocolGet() const;
    void OutboundEncryptionProtocolSet(EncryptionProtocol protocol);
    EncryptionProtocol OutboundEncryptionProtocolGet() const;
    void InboundAuthenticationProtocolSet(AuthenticationProtocol protocol);
    AuthenticationProtocol InboundAuthenticationProtocolGet() const;
    void OutboundAuthenticationProtocolSet(AuthenticationProtocol protocol);
    AuthenticationProtocol OutboundAuthenticationProtocolGet() const;

protected:
    // Object name Traits::Name below the port; creates the server object (the area's "Create").
    explicit MediaEndpoint(ZephrodynePort& port);

private:
    class Settings;
    PrivateState<typename Traits::Endpoint, Settings> settings_;
};

}  // namespace API
