#include "rtp/MediaEndpoint.h"

#include "port/ZephrodynePort.h"
#include "rtp/MediaArea.h"
#include "rtp/RTCPProtocol.h"
#include "rtp/RTPProtocol.h"
#include "rtp/SentSettings.h"

namespace API {

using Detail::KeptSetting;
using Detail::SendAndKeep;
using Detail::SendOnly;

template <class Area> class MediaEndpoint<Area>::Settings {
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

template <class Area>
MediaEndpoint<Area>::MediaEndpoint(ZephrodynePort& port)
    : AbstractObject(port, Area::Name),
      RemoteObject<typename Area::Endpoint, NoDestroy>(port.getClient(), port.send<typename Area::Create>()),
      settings_(std::make_unique<Settings>(port)) {}

template <class Area> MediaEndpoint<Area>::~MediaEndpoint() = default;

template <class Area> void MediaEndpoint<Area>::Finalize() {
    settings_.reset();
    this->releaseRemote();
    AbstractObject::Finalize();
}

template <class Area> ZephrodynePort* MediaEndpoint<Area>::PortGet() const { return &settings_->port; }

template <class Area> void MediaEndpoint<Area>::SessionAddDestination(const std::string& address, int port) {
    RemoteAddressSet(address);
    RemotePortSet(port);
    this->template send<typename Area::StartOutbound>();
}

template <class Area> void MediaEndpoint<Area>::LocalPortSet(int port) {
    SendAndKeep<typename Area::SetLocalPort>(*this, settings_->localPort, port);
}
template <class Area> int MediaEndpoint<Area>::LocalPortGet() const { return settings_->localPort.get(); }

template <class Area> void MediaEndpoint<Area>::RemotePortSet(int port) {
    SendAndKeep<typename Area::SetRemotePort>(*this, settings_->remotePort, port);
}
template <class Area> int MediaEndpoint<Area>::RemotePortGet() const { return settings_->remotePort.get(); }

template <class Area> void MediaEndpoint<Area>::RemoteAddressSet(const std::string& address) {
    SendAndKeep<typename Area::SetRemoteAddress>(*this, settings_->remoteAddress, address);
}
template <class Area> std::string MediaEndpoint<Area>::RemoteAddressGet() const {
    return settings_->remoteAddress.get();
}

template <class Area> void MediaEndpoint<Area>::InboundSecretSet(const std::vector<unsigned char>& secret) {
    SendOnly<typename Area::SetInboundSecret>(*this, secret);
}
template <class Area> void MediaEndpoint<Area>::InboundPadSet(const std::vector<unsigned char>& pad) {
    SendOnly<typename Area::SetInboundPad>(*this, pad);
}
template <class Area> void MediaEndpoint<Area>::OutboundSecretSet(const std::vector<unsigned char>& secret) {
    SendOnly<typename Area::SetOutboundSecret>(*this, secret);
}
template <class Area> void MediaEndpoint<Area>::OutboundPadSet(const std::vector<unsigned char>& pad) {
    SendOnly<typename Area::SetOutboundPad>(*this, pad);
}

template <class Area> void MediaEndpoint<Area>::InboundEncryptionProtocolSet(EncryptionProtocol protocol) {
    SendAndKeep<typename Area::SetInboundEncryption>(*this, settings_->inboundEncryption, protocol);
}
template <class Area>
typename MediaEndpoint<Area>::EncryptionProtocol MediaEndpoint<Area>::InboundEncryptionProtocolGet() const {
    return settings_->inboundEncryption.get();
}
template <class Area> void MediaEndpoint<Area>::OutboundEncryptionProtocolSet(EncryptionProtocol protocol) {
    SendAndKeep<typename Area::SetOutboundEncryption>(*this, settings_->outboundEncryption, protocol);
}
template <class Area>
typename MediaEndpoint<Area>::EncryptionProtocol MediaEndpoint<Area>::OutboundEncryptionProtocolGet() const {
    return settings_->outboundEncryption.get();
}

template <class Area> void MediaEndpoint<Area>::InboundAuthenticationProtocolSet(AuthenticationProtocol protocol) {
    SendAndKeep<typename Area::SetInboundAuthentication>(*this, settings_->inboundAuthentication, protocol);
}
template <class Area>
typename MediaEndpoint<Area>::AuthenticationProtocol MediaEndpoint<Area>::InboundAuthenticationProtocolGet() const {
    return settings_->inboundAuthentication.get();
}
template <class Area> void MediaEndpoint<Area>::OutboundAuthenticationProtocolSet(AuthenticationProtocol protocol) {
    SendAndKeep<typename Area::SetOutboundAuthentication>(*this, settings_->outboundAuthentication, protocol);
}
template <class Area>
typename MediaEndpoint<Area>::AuthenticationProtocol MediaEndpoint<Area>::OutboundAuthenticationProtocolGet() const {
    return settings_->outboundAuthentication.get();
}

template class MediaEndpoint<RTPArea>;
template class MediaEndpoint<RTCPArea>;

}  // namespace API
