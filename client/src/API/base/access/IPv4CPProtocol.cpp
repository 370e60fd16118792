#include "access/IPv4CPProtocol.h"

#include <stdexcept>

#include "access/PPPProtocol.h"
#include "Quorvane/Communication/Commands/PPP.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::PPP::IPv4CP;

}  // namespace

class IPv4CPProtocol::Impl {
public:
    explicit Impl(PPPProtocol& ppp) : ppp(ppp) {}

    PPPProtocol& ppp;
};

IPv4CPProtocol::IPv4CPProtocol(PPPProtocol& ppp)
    : PPPNetworkControlProtocol(ppp, "IPv4CP"), impl_(std::make_unique<Impl>(ppp)) {}

IPv4CPProtocol::~IPv4CPProtocol() = default;

IPv4CPProtocol::Impl& IPv4CPProtocol::impl() const {
    if (!impl_) throw std::runtime_error("IPv4CPProtocol: used after Finalize");
    return *impl_;
}

void IPv4CPProtocol::Initialize() {
    RegisterAttribute("IPAddress", &IPv4CPProtocol::IpAddressGet);
    RegisterAttribute("RemoteIPAddress", &IPv4CPProtocol::IpAddressRemoteGet);
    PPPNetworkControlProtocol::Initialize();
}

void IPv4CPProtocol::Finalize() {
    impl_.reset();
    PPPNetworkControlProtocol::Finalize();
}

void IPv4CPProtocol::Open() { impl().ppp.send<Commands::Open>(); }
void IPv4CPProtocol::Close() { impl().ppp.send<Commands::Close>(); }
void IPv4CPProtocol::IpAddressSet(const std::string& address) { impl().ppp.send<Commands::SetLocalIPAddress>(address); }
void IPv4CPProtocol::IpAddressPeerProvided() { impl().ppp.send<Commands::SetLocalIPAddressPeerProvided>(); }
std::string IPv4CPProtocol::IpAddressGet() const { return impl().ppp.send<Commands::GetLocalIPAddress>(); }
std::string IPv4CPProtocol::IpAddressRemoteGet() const { return impl().ppp.send<Commands::GetRemoteIPAddress>(); }

}  // namespace API
