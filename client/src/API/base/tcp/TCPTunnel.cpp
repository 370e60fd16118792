/*
 * Keeps a tunnel's configuration and turns it into a running `TCPTunnelServer` on `Start`. Whether
 * `server` is set is the only record of running: the setters and `Start` refuse while it is,
 * "Status" reports it, and `Stop` clears it. The configuration outlives a stop, so the tunnel can
 * be started again without setting it anew. `Finalize` drops both together.
 */
#include "tcp/TCPTunnel.h"

#include <boost/system/system_error.hpp>
#include <exception>
#include <optional>

#include "core/PrivateExceptions.h"
#include "port/ZephrodynePort.h"
#include "tcp/TCPTunnelServer.h"

namespace API {
namespace {

constexpr const char* Empty = "(empty)";

// An optional keeps "unset" apart from 0: a port set to 0 reads "0", and only one never set reads
// "(empty)".
std::string PortText(const std::optional<int>& port) { return port ? std::to_string(*port) : Empty; }

}  // namespace

class TCPTunnel::Impl {
public:
    std::optional<int> localPort;
    std::optional<int> remotePort;
    std::string remoteAddress;
    std::unique_ptr<TCPTunnelServer> server;  // exactly while running

    void requireStopped() const {
        if (server) throw PrivateExceptions::ConfigAttemptedDuringRun("AlreadyStarted");
    }
};

TCPTunnel::TCPTunnel(ZephrodynePort& port)
    : AbstractObject(port, "TCPTunnel"), impl_(std::make_unique<Impl>()), port_(port) {}

TCPTunnel::~TCPTunnel() = default;  // a running tunnel server stops and joins in its destructor

void TCPTunnel::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttributeImpl("LocalPort", [this] { return PortText(impl_->localPort); });
    RegisterAttributeImpl("RemotePort", [this] { return PortText(impl_->remotePort); });
    RegisterAttributeImpl("RemoteAddress",
                          [this] { return impl_->remoteAddress.empty() ? std::string(Empty) : impl_->remoteAddress; });
    RegisterAttributeImpl("Status", [this] { return std::string(IsRunning() ? "Started" : "Stopped"); });
}


void TCPTunnel::Finalize() {
    // Stopping comes first, so the tunnel server is gone before the rest of `Impl` is released.
    Stop();
    impl_.reset();
    AbstractObject::Finalize();
}

void TCPTunnel::LocalPortSet(int port) {
    impl_->requireStopped();
    impl_->localPort = port;
}

void TCPTunnel::RemotePortSet(int port) {
    impl_->requireStopped();
    impl_->remotePort = port;
}

void TCPTunnel::RemoteAddressSet(const std::string& address) {
    impl_->requireStopped();
    impl_->remoteAddress = address;
}

void TCPTunnel::Start() {
    Impl& i = *impl_;
    i.requireStopped();
    if (!i.localPort) throw PrivateExceptions::IncompleteConfig("LocalPort");
    if (!i.remotePort) throw PrivateExceptions::IncompleteConfig("RemotePort");
    if (i.remoteAddress.empty()) throw PrivateExceptions::IncompleteConfig("RemoteAddress");
    try {
        // The target is built anew on each start from the current settings, with the port's
        // connection and remote id.
        TunnelTarget target{port_.getClient(), port_.getRemoteId(), i.remoteAddress, *i.remotePort};
        // The low 16 bits are the port: 70000 is 4464, -1 is 65535, 0 lets the system choose.
        i.server = std::make_unique<TCPTunnelServer>(std::move(target), static_cast<unsigned short>(*i.localPort));
    } catch (const boost::system::system_error& e) {
        // `system_error` derives from `std::exception`, so this handler must stand before the
        // general one or it would never run. `server` is assigned only after construction
        // succeeds, so after any of these errors it is still null.
        throw PrivateExceptions::SystemError(std::string(e.what()));
    } catch (const std::exception& e) {
        throw TechnicalError(std::string(e.what()));
    } catch (...) {
        throw TechnicalError(std::string("Failed to activate port mapping for unknown reason."));
    }
}

void TCPTunnel::Stop() {
    // `impl_` is gone after `Finalize`, and resetting an empty `server` does nothing, so repeated
    // stops are harmless.
    if (impl_) impl_->server.reset();
}

bool TCPTunnel::IsRunning() const { return impl_ && impl_->server != nullptr; }

ZephrodynePort* TCPTunnel::PortGet() const { return &port_; }

}  // namespace API
