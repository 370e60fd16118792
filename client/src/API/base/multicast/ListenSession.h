#pragma once
// A membership session whose membership is a source filter mode and a list of sources, set
// together by MulticastListen (IGMPv3MemberSession, MLDv2MulticastListenerSession), for either
// family of MembershipTraits.h. Before the first listen the session answers Include and no
// sources without asking the server.

#include <string>
#include <typeinfo>
#include <vector>

#include "core/CachedSetting.h"
#include "multicast/IGMPMemberSession.h"
#include "multicast/MLDMulticastListenerSession.h"

namespace API {

template <class Traits> class ListenSession : public Traits::Session {
public:
    ~ListenSession() override;

    // Registers "SourceFilterMode" and "SourceList" after the base's attributes.
    void RegisterAttributes() override;
    void Finalize() override;

    // Checks the mode (ParseEnumException for any but 0 and 1) and parses every source (the
    // address type's ParseError), sends the family's listen command with the canonical texts,
    // and after the server accepted it keeps the mode and the texts as given. A failure keeps
    // both as they were.
    void MulticastListen(MulticastSourceFilter filter, const std::vector<std::string>& sources);
    MulticastSourceFilter SourceFilterModeGet() const;
    std::vector<std::string> SourceListGet() const;

    // The family's filtered listen schedule.
    Schedule* createSchedule(const std::type_info& type) override;

protected:
    ListenSession(typename Traits::Protocol& protocol, typename Traits::Version version, typename Traits::Address address);

private:
    CachedSetting<MulticastSourceFilter, GetterRule::Cache> filter_{MulticastSourceFilter::Include};
    CachedSetting<std::vector<std::string>, GetterRule::Cache> sources_{std::vector<std::string>()};
};

}  // namespace API
