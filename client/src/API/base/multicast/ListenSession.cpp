/*
 * Implements the filtered listen shared by the IGMP and MLD sessions that set a filter mode and a
 * source list together. A listen is checked and parsed locally, sent to the server, and only then
 * remembered, so the getters answer from the last accepted listen without sending anything. The
 * schedule made here is a separate object tied to the same session.
 */
#include "multicast/ListenSession.h"

#include <string>
#include <utility>
#include <vector>

#include "multicast/IGMPSchedules.h"
#include "multicast/IGMPv3MemberSession.h"
#include "multicast/MLDSchedules.h"
#include "multicast/MLDv2MulticastListenerSession.h"
#include "multicast/MembershipParts.h"

namespace API {

template <class Traits>
ListenSession<Traits>::ListenSession(typename Traits::Protocol& protocol, typename Traits::Version version,
                                     typename Traits::Address address)
    : Traits::Session(protocol, version, address) {}

template <class Traits> ListenSession<Traits>::~ListenSession() = default;

template <class Traits> void ListenSession<Traits>::RegisterAttributes() {
    Traits::Session::RegisterAttributes();
    this->RegisterAttribute("SourceFilterMode", &ListenSession::SourceFilterModeGet);
    this->RegisterAttribute("SourceList", &ListenSession::SourceListGet);
}

template <class Traits> void ListenSession<Traits>::Finalize() {
    // Only the source list is emptied; filter_ keeps its last mode.
    sources_.store({});
    Traits::Session::Finalize();
}

template <class Traits>
void ListenSession<Traits>::MulticastListen(MulticastSourceFilter filter, const std::vector<std::string>& sources) {
    RequireSourceFilter(filter);
    // Parsing comes before the send, so one bad text among several raises ParseError with nothing
    // sent and both settings untouched.
    auto parsed = ParseSources<typename Traits::Address>(sources);
    // The texts as given now: script code that the send's wait runs may change or delete the list.
    std::vector<std::string> given = sources;
    // The lambda moves parsed away, so it is good for one call only.
    filter_.set(filter, [&] {
        this->template send<typename Traits::Listen>(static_cast<typename Traits::FilterMode>(filter), std::move(parsed));
    });
    // Reached only when the send did not throw, which keeps the list in step with the mode.
    sources_.store(std::move(given));
}

template <class Traits> MulticastSourceFilter ListenSession<Traits>::SourceFilterModeGet() const { return filter_.get(); }

template <class Traits> std::vector<std::string> ListenSession<Traits>::SourceListGet() const { return sources_.get(); }

template <class Traits> Schedule* ListenSession<Traits>::createSchedule(const std::type_info& type) {
    using Self = typename Traits::ListenSession;
    // The typeid comparison matches the exact schedule class, not one derived from it.
    if (type == typeid(typename Traits::ListenSchedule))
        return new typename Traits::ListenSchedule(static_cast<Self&>(*this));
    // No return follows, so refuseSchedule must leave by throwing.
    this->refuseSchedule(Traits::ListenSessionName, type);
}

// The member bodies live in this file, so another family needs its own instantiation here.
template class ListenSession<IGMPTraits>;
template class ListenSession<MLDTraits>;

}  // namespace API
