#include "access/IPv6CPProtocol.h"

#include <stdexcept>

#include "access/PPPProtocol.h"
#include "Quorvane/Communication/Commands/PPP.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::PPP::IPv6CP;

}  // namespace

class IPv6CPProtocol::Impl {
public:
    explicit Impl(PPPProtocol& ppp) : ppp(ppp) {}

    PPPProtocol& ppp;
};

IPv6CPProtocol::IPv6CPProtocol(PPPProtocol& ppp)
    : PPPNetworkControlProtocol(ppp, "IPv6CP"), impl_(std::make_unique<Impl>(ppp)) {}

IPv6CPProtocol::~IPv6CPProtocol() = default;

IPv6CPProtocol::Impl& IPv6CPProtocol::impl() const {
    if (!impl_) throw std::runtime_error("IPv6CPProtocol: used after Finalize");
    return *impl_;
}

void IPv6CPProtocol::Initialize() {
    RegisterAttribute("InterfaceIdentifier", &IPv6CPProtocol::InterfaceIdentifierGet);
    RegisterAttribute("InterfaceIdentifierRemote", &IPv6CPProtocol::InterfaceIdentifierRemoteGet);
    PPPNetworkControlProtocol::Initialize();
}

void IPv6CPProtocol::Finalize() {
    impl_.reset();
    PPPNetworkControlProtocol::Finalize();
}

void IPv6CPProtocol::Open() { impl().ppp.send<Commands::Open>(); }
void IPv6CPProtocol::Close() { impl().ppp.send<Commands::Close>(); }
std::string IPv6CPProtocol::InterfaceIdentifierGet() const {
    return impl().ppp.send<Commands::GetLocalInterfaceId>();
}
std::string IPv6CPProtocol::InterfaceIdentifierRemoteGet() const {
    return impl().ppp.send<Commands::GetRemoteInterfaceId>();
}

}  // namespace API
