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

template <class Family>
ListenSession<Family>::ListenSession(typename Family::Protocol& protocol, typename Family::Version version,
                                     typename Family::Address address)
    : Family::Session(protocol, version, address) {}

template <class Family> ListenSession<Family>::~ListenSession() = default;

template <class Family> void ListenSession<Family>::RegisterAttributes() {
    Family::Session::RegisterAttributes();
    this->RegisterAttribute("SourceFilterMode", &ListenSession::SourceFilterModeGet);
    this->RegisterAttribute("SourceList", &ListenSession::SourceListGet);
}

template <class Family> void ListenSession<Family>::Finalize() {
    sources_.store({});
    Family::Session::Finalize();
}

template <class Family>
void ListenSession<Family>::MulticastListen(MulticastSourceFilter filter, const std::vector<std::string>& sources) {
    RequireSourceFilter(filter);
    auto parsed = ParseSources<typename Family::Address>(sources);
    // The texts as given now: script code that the send's wait runs may change or delete the list.
    std::vector<std::string> given = sources;
    filter_.set(filter, [&] {
        this->template send<typename Family::Listen>(static_cast<typename Family::FilterMode>(filter), std::move(parsed));
    });
    sources_.store(std::move(given));
}

template <class Family> MulticastSourceFilter ListenSession<Family>::SourceFilterModeGet() const { return filter_.get(); }

template <class Family> std::vector<std::string> ListenSession<Family>::SourceListGet() const { return sources_.get(); }

template <class Family> Schedule* ListenSession<Family>::createSchedule(const std::type_info& type) {
    using Self = typename Family::ListenSession;
    if (type == typeid(typename Family::ListenSchedule))
        return new typename Family::ListenSchedule(static_cast<Self&>(*this));
    this->refuseSchedule(Family::ListenSessionName, type);
}

template class ListenSession<IGMPFamily>;
template class ListenSession<MLDFamily>;

}  // namespace API
