/*
 * Implements the behaviour that both media areas share as one template, with the area's command
 * types coming from Traits. Construction sends the area's Create through the port and then makes
 * the Settings, which hold the port and the last accepted value of each readable setting. Setters
 * send through the remote object and, secrets and pads apart, store the value there; getters read
 * it back without asking the server. Finalize drops that state, so setters that keep a value,
 * getters and PortGet belong before it.
 */
#include "rtp/MediaEndpoint.h"

#include "port/ZephrodynePort.h"
#include "rtp/MediaTraits.h"
#include "rtp/RTCPProtocol.h"
#include "rtp/RTPProtocol.h"
#include "rtp/SentSettings.h"

namespace API {

using Detail::KeptSetting;
using Detail::SendAndKeep;
using Detail::SendOnly;

// Defined here because the header only declares it. The port is held by reference and not owned,
// so it must outlive this state. Until a first successful set, getters answer with the initial
// values below: port 0, an empty address, a value-initialised protocol.
template <class Traits> class MediaEndpoint<Traits>::Settings {
public:
    explicit Settings(ZephrodynePort& owner) : port(owner) {}

    ZephrodynePort& port;
    KeptSetting<int> localPort{0};
    KeptSetting<int> remotePort{0};
    KeptSetting<std::string> remoteAddress{std::string()};
    KeptSetting<EncryptionProtocol> inboundEncryption{EncryptionProtocol{}};
    KeptSetting<EncryptionProtocol> outboundEncryption{EncryptionProtocol{}};
    KeptSetting<AuthenticationProtocol> inboundAuthentication{AuthenticationProtocol{}};
    KeptSetting<AuthenticationProtocol> outboundAuthentication{AuthenticationProtocol{}};
};

// Bases are initialised in order, so Create is sent after the AbstractObject part exists and
// before settings_ is made. If that send throws, no Settings are allocated and the constructor
// fails as a whole.
template <class Traits>
MediaEndpoint<Traits>::MediaEndpoint(ZephrodynePort& port)
    : AbstractObject(port, Traits::Name),
      RemoteObject<typename Traits::Endpoint, NoDestroy>(port.getClient(), port.send<typename Traits::Create>()),
      settings_(std::make_unique<Settings>(port)) {}

// Stands in this file because destroying settings_ needs the complete Settings type.
template <class Traits> MediaEndpoint<Traits>::~MediaEndpoint() = default;

template <class Traits> void MediaEndpoint<Traits>::Finalize() {
    settings_.reset();
    this->releaseRemote();
    AbstractObject::Finalize();
}

template <class Traits> ZephrodynePort* MediaEndpoint<Traits>::PortGet() const { return &settings_->port; }

// The order matters: traffic starts only after both address and port were taken. Nothing is rolled
// back on failure: if the address is accepted and port 5000 refused, RemoteAddressGet gives the
// new address, RemotePortGet still the previous port, and StartOutbound is not sent.
template <class Traits> void MediaEndpoint<Traits>::SessionAddDestination(const std::string& address, int port) {
    RemoteAddressSet(address);
    RemotePortSet(port);
    this->template send<typename Traits::StartOutbound>();
}

template <class Traits> void MediaEndpoint<Traits>::LocalPortSet(int port) {
    SendAndKeep<typename Traits::SetLocalPort>(*this, settings_->localPort, port);
}
template <class Traits> int MediaEndpoint<Traits>::LocalPortGet() const { return settings_->localPort.get(); }

template <class Traits> void MediaEndpoint<Traits>::RemotePortSet(int port) {
    SendAndKeep<typename Traits::SetRemotePort>(*this, settings_->remotePort, port);
}
template <class Traits> int MediaEndpoint<Traits>::RemotePortGet() const { return settings_->remotePort.get(); }

template <class Traits> void MediaEndpoint<Traits>::RemoteAddressSet(const std::string& address) {
    SendAndKeep<typename Traits::SetRemoteAddress>(*this, settings_->remoteAddress, address);
}
template <class Traits> std::string MediaEndpoint<Traits>::RemoteAddressGet() const {
    return settings_->remoteAddress.get();
}

// Secrets and pads have no KeptSetting and so no getter; a caller that needs the bytes again must
// hold them itself.
template <class Traits> void MediaEndpoint<Traits>::InboundSecretSet(const std::vector<unsigned char>& secret) {
    SendOnly<typename Traits::SetInboundSecret>(*this, secret);
}
template <class Traits> void MediaEndpoint<Traits>::InboundPadSet(const std::vector<unsigned char>& pad) {
    SendOnly<typename Traits::SetInboundPad>(*this, pad);
}
template <class Traits> void MediaEndpoint<Traits>::OutboundSecretSet(const std::vector<unsigned char>& secret) {
    SendOnly<typename Traits::SetOutboundSecret>(*this, secret);
}
template <class Traits> void MediaEndpoint<Traits>::OutboundPadSet(const std::vector<unsigned char>& pad) {
    SendOnly<typename Traits::SetOutboundPad>(*this, pad);
}

// Each direction has its own command and its own kept value, so setting inbound leaves the
// outbound answer unchanged.
template <class Traits> void MediaEndpoint<Traits>::InboundEncryptionProtocolSet(EncryptionProtocol protocol) {
    SendAndKeep<typename Traits::SetInboundEncryption>(*this, settings_->inboundEncryption, protocol);
}
template <class Traits>
typename MediaEndpoint<Traits>::EncryptionProtocol MediaEndpoint<Traits>::InboundEncryptionProtocolGet() const {
    return settings_->inboundEncryption.get();
}
template <class Traits> void MediaEndpoint<Traits>::OutboundEncryptionProtocolSet(EncryptionProtocol protocol) {
    SendAndKeep<typename Traits::SetOutboundEncryption>(*this, settings_->outboundEncryption, protocol);
}
template <class Traits>
typename MediaEndpoint<Traits>::EncryptionProtocol MediaEndpoint<Traits>::OutboundEncryptionProtocolGet() const {
    return settings_->outboundEncryption.get();
}

template <class Traits> void MediaEndpoint<Traits>::InboundAuthenticationProtocolSet(AuthenticationProtocol protocol) {
    SendAndKeep<typename Traits::SetInboundAuthentication>(*this, settings_->inboundAuthentication, protocol);
}
template <class Traits>
typename MediaEndpoint<Traits>::AuthenticationProtocol MediaEndpoint<Traits>::InboundAuthenticationProtocolGet() const {
    return settings_->inboundAuthentication.get();
}
template <class Traits> void MediaEndpoint<Traits>::OutboundAuthenticationProtocolSet(AuthenticationProtocol protocol) {
    SendAndKeep<typename Traits::SetOutboundAuthentication>(*this, settings_->outboundAuthentication, protocol);
}
template <class Traits>
typename MediaEndpoint<Traits>::AuthenticationProtocol MediaEndpoint<Traits>::OutboundAuthenticationProtocolGet() const {
    return settings_->outboundAuthentication.get();
}

// The member definitions are visible only in this file, so other files link against these two
// instantiations; another traits struct needs its own line here.
template class MediaEndpoint<RTPTraits>;
template class MediaEndpoint<RTCPTraits>;

}  // namespace API
