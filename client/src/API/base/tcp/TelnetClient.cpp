/*
 * Drives a telnet client object that lives on the server: the constructor creates it there, and
 * the methods here send commands to it. The addresses and ports go through cached settings in
 * Impl, whose callbacks do the sending and asking. The byte counters are a local snapshot that
 * only RefreshImpl renews, while the connection state and received data are asked for on each
 * call. Finalize drops Impl, so no setting or counter may be used after it.
 */
#include "tcp/TelnetClient.h"

#include <tuple>

#include "core/CachedSetting.h"
#include "core/PrivateExceptions.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/Telnet.h"
#include "Quorvane/IPv4Address.h"
#include "Quorvane/IPv6Address.h"
#include "tcp/TCPPortNumber.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::Telnet::Client;

}  // namespace

class TelnetClient::Impl {
public:
    explicit Impl(bool ipv4) : ipv4(ipv4) {}

    // Fixed for the object's life, so a later change of the port's layer 3 does not change which
    // address family RemoteAddressSet accepts.
    const bool ipv4;  // the port's layer 3 at creation
    CachedSetting<std::string, GetterRule::AskOnce> remoteAddress;
    CachedSetting<int, GetterRule::AskOnce> remotePort;
    CachedSetting<int, GetterRule::AskOnce> localPort;
    // Both counters read 0 until the first refresh.
    long long rxBytes = 0;
    long long txBytes = 0;
};

TelnetClient::TelnetClient(ZephrodynePort& port)
    : AbstractObject(port, "TelnetClient"),
      RemoteObject(port.getClient(), RemoteObject::created<Commands::Create>(port)),
      port_(port) {
    // The remote object exists by now; if this throws, the base classes are unwound but
    // ~TelnetClient does not run.
    impl_ = std::make_unique<Impl>(port.Layer3IPv4Get() != nullptr);  // Layer3NotSet without a layer 3
}

// Defaulted here because Impl is a complete type only in this source file.
TelnetClient::~TelnetClient() = default;

void TelnetClient::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("RemoteAddress", &TelnetClient::RemoteAddressGet);
    RegisterAttribute("RemotePort", &TelnetClient::RemotePortGet);
    RegisterAttribute("LocalPort", &TelnetClient::LocalPortGet);
    RegisterAttribute("RxBytes", &TelnetClient::RxBytesGet);
    RegisterAttribute("TxBytes", &TelnetClient::TxBytesGet);
}


void TelnetClient::Finalize() {
    impl_.reset();
    releaseRemote();
    AbstractObject::Finalize();
}

ZephrodynePort* TelnetClient::PortGet() const { return &port_; }

void TelnetClient::RemoteAddressSet(const std::string& address) {
    // The check comes before the cache is touched, so a bad address changes nothing: on an IPv4
    // port "::1" raises BadIPv4Address and no command goes out.
    if (impl_->ipv4) {
        if (!Quorvane::IPv4Address::IsValidAddress(address)) throw PrivateExceptions::BadIPv4Address(address);
    } else if (!Quorvane::IPv6Address::IsValidAddress(address)) {
        throw PrivateExceptions::BadIPv6Address(address);
    }
    impl_->remoteAddress.set(address, [&] { send<Commands::SetRemoteAddress>(address); });
}

std::string TelnetClient::RemoteAddressGet() const {
    std::string address = impl_->remoteAddress.get([this] { return send<Commands::GetRemoteAddress>(); });
    if (address.empty()) impl_->remoteAddress.forget();  // asked again next time
    return address;
}

void TelnetClient::RemotePortSet(int port) {
    impl_->remotePort.set(port, [&] {
        send<Commands::SetRemotePort>(
            try_instantiate<Quorvane::Communication::TCP::PortNumber, int>(*port_.ServerGet(), port));
    });
}

int TelnetClient::RemotePortGet() const {
    return impl_->remotePort.get([this] { return send<Commands::GetRemotePort>(); });
}

void TelnetClient::LocalPortSet(int port) {
    impl_->localPort.set(port, [&] {
        send<Commands::SetLocalPort>(
            try_instantiate<Quorvane::Communication::TCP::PortNumber, int>(*port_.ServerGet(), port));
    });
}

int TelnetClient::LocalPortGet() const {
    return impl_->localPort.get([this] { return send<Commands::GetLocalPort>(); });
}

long long TelnetClient::RxBytesGet() const { return impl_->rxBytes; }

long long TelnetClient::TxBytesGet() const { return impl_->txBytes; }

void TelnetClient::RefreshImpl() {
    // One reply carries both counters, so the pair belongs to the same moment; if the command
    // throws, the old pair stays.
    const auto [rx, tx] = send<Commands::GetByteCounters>();
    impl_->rxBytes = rx;
    impl_->txBytes = tx;
}

void TelnetClient::Open() { send<Commands::Open>(); }

void TelnetClient::Close() {
    // Does not wait for a reply, and does nothing when there is no client.
    if (Quorvane::RPC::Client* client = getClient()) client->send_no_return<Commands::Close>(getRemoteId());
}

void TelnetClient::Send(const std::string& data) { send<Commands::Send>(data); }

std::string TelnetClient::Receive() const { return send<Commands::Receive>(); }

TCPConnectionState TelnetClient::ConnectionStateGet() const {
    // Converted by number, so the two enumerations must keep the same values.
    return static_cast<TCPConnectionState>(static_cast<int>(send<Commands::GetConnectionState>()));
}

}  // namespace API
