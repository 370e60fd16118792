#include "multicast/MLDv2MulticastListenerSession.h"

#include "multicast/MLDv2IPMulticastListen.h"
#include "multicast/MembershipParts.h"

namespace API {

namespace Commands = Quorvane::Communication::MLD;

MLDv2MulticastListenerSession::MLDv2MulticastListenerSession(MLDProtocol& protocol, const Quorvane::RPC::RemoteId& id,
                                         Quorvane::IPv6Address address)
    : MLDMulticastListenerSession(protocol, id, WireVersion, address) {}

MLDv2MulticastListenerSession::~MLDv2MulticastListenerSession() = default;

void MLDv2MulticastListenerSession::RegisterAttributes() {
    RegisterAttribute("SourceFilterMode", &MLDv2MulticastListenerSession::SourceFilterModeGet);
    RegisterAttribute("SourceList", &MLDv2MulticastListenerSession::SourceListGet);
    MLDMulticastListenerSession::RegisterAttributes();
}

void MLDv2MulticastListenerSession::Initialize() {
    MLDMulticastListenerSession::Initialize();
}

void MLDv2MulticastListenerSession::Finalize() {
    sources_.clear();
    MLDMulticastListenerSession::Finalize();
}

void MLDv2MulticastListenerSession::MulticastListen(MulticastSourceFilter filter, const std::vector<std::string>& sources) {
    RequireSourceFilter(filter);
    send<Commands::IPv6MulticastListen>(static_cast<Commands::FilterMode>(filter),
                                      ParseSources<Quorvane::IPv6Address>(sources));
    filter_ = filter;
    sources_ = sources;
}

MulticastSourceFilter MLDv2MulticastListenerSession::SourceFilterModeGet() const { return filter_; }

std::vector<std::string> MLDv2MulticastListenerSession::SourceListGet() const { return sources_; }

Schedule* MLDv2MulticastListenerSession::createSchedule(const std::type_info& type) {
    if (type == typeid(MLDv2IPMulticastListen)) return new MLDv2IPMulticastListen(*this);
    refuseSchedule("MLDv2MulticastListenerSession", type);
}

}  // namespace API
