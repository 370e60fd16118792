#include "multicast/IGMPv3MemberSession.h"

#include "multicast/IGMPIPMulticastListen.h"
#include "multicast/MembershipParts.h"

namespace API {

namespace Commands = Quorvane::Communication::IGMP;

IGMPv3MemberSession::IGMPv3MemberSession(IGMPProtocol& protocol, const Quorvane::RPC::RemoteId& id,
                                         Quorvane::IPv4Address group)
    : IGMPMemberSession(protocol, id, WireVersion, group) {}

IGMPv3MemberSession::~IGMPv3MemberSession() = default;

void IGMPv3MemberSession::RegisterAttributes() {
    IGMPMemberSession::RegisterAttributes();
    RegisterAttribute("SourceFilterMode", &IGMPv3MemberSession::SourceFilterModeGet);
    RegisterAttribute("SourceList", &IGMPv3MemberSession::SourceListGet);
}

void IGMPv3MemberSession::Initialize() {
    IGMPMemberSession::Initialize();
}

void IGMPv3MemberSession::Finalize() {
    sources_.clear();
    IGMPMemberSession::Finalize();
}

void IGMPv3MemberSession::MulticastListen(MulticastSourceFilter filter, const std::vector<std::string>& sources) {
    RequireSourceFilter(filter);
    send<Commands::IPMulticastListen>(static_cast<Commands::FilterMode>(filter),
                                      ParseSources<Quorvane::IPv4Address>(sources));
    filter_ = filter;
    sources_ = sources;
}

MulticastSourceFilter IGMPv3MemberSession::SourceFilterModeGet() const { return filter_; }

std::vector<std::string> IGMPv3MemberSession::SourceListGet() const { return sources_; }

Schedule* IGMPv3MemberSession::createSchedule(const std::type_info& type) {
    if (type == typeid(IGMPIPMulticastListen)) return new IGMPIPMulticastListen(*this);
    refuseSchedule("IGMPv3MemberSession", type);
}

}  // namespace API
