#pragma once
// The shapes of the multicast schedules. Each is made for one session, whose server object the
// schedule's create command names; it belongs to whoever built it (a script, or the caller of
// the session's createSchedule), not to the session's schedule list, and is detached when the
// session goes (Schedule.h). Deleting it sends nothing.
//
// SessionSchedule: a plain timed action (join, leave, start or stop listening).
// ListenSchedule: a timed filtered listen, with its own filter mode (Exclude at first, sent by
// the constructor) and source list (empty, not sent), each sent when set and kept after the
// server accepted it.

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/CachedSetting.h"
#include "core/ScheduleHelper.h"
#include "multicast/MembershipParts.h"
#include "multicast/MulticastTypes.h"
#include "Quorvane/Communication/Commands/Schedule.h"

namespace API {

// Made for a session of one of the `Sessions` classes; a schedule class takes this constructor
// over (`using SessionSchedule::SessionSchedule;`).
template <class T, class Create, class... Sessions> class SessionSchedule : public ScheduleHelper<T> {
public:
    // Sends `Create` with the session's id and builds the schedule from the reply.
    template <class Session, class = std::enable_if_t<(std::is_same_v<Session, Sessions> || ...)>>
    explicit SessionSchedule(Session& session)
        : ScheduleHelper<T>(session, Schedule::RemoteObject::template created<Create>(session)) {}
};

// Traits (MembershipTraits.h): CreateListenSchedule, SetScheduleFilterMode and
// SetScheduleSourceList (with their wire filter type FilterMode), the Address type of the
// sources, and the ListenSession it is made for.
template <class T, class Traits>
class ListenSchedule
    : public SessionSchedule<T, typename Traits::CreateListenSchedule, typename Traits::ListenSession> {
public:
    // After the create command, sends the mode Exclude; when that fails, the new server schedule
    // is destroyed (one-way) and the error passes on.
    explicit ListenSchedule(typename Traits::ListenSession& session)
        : SessionSchedule<T, typename Traits::CreateListenSchedule, typename Traits::ListenSession>(session) {
        BuildOrDestroy<Quorvane::Communication::Schedule::Destroy>(this->sendingClient(), this->getRemoteId(), [this] {
            SourceFilterSet(MulticastSourceFilter::Exclude);
            return 0;
        });
    }

    // ParseEnumException for any mode but 0 and 1, nothing sent; a refused mode is not kept.
    void SourceFilterSet(MulticastSourceFilter filter) {
        RequireSourceFilter(filter);
        filter_.set(filter, [&] {
            this->sendingClient().template do_send<typename Traits::SetScheduleFilterMode>(
                std::make_tuple(this->getRemoteId(), static_cast<typename Traits::FilterMode>(filter)));
        });
    }
    MulticastSourceFilter SourceFilterGet() const { return filter_.get(); }

    // Every text parsed first (the address type's ParseError, nothing sent); the canonical texts
    // are sent and, once accepted, the texts as given are kept.
    void MulticastSourcesSet(std::vector<std::string> sources) {
        auto parsed = ParseSources<typename Traits::Address>(sources);
        sources_.set(sources, [&] {
            this->sendingClient().template do_send<typename Traits::SetScheduleSourceList>(
                std::make_tuple(this->getRemoteId(), std::move(parsed)));
        });
    }
    std::vector<std::string> MulticastSourcesGet() const { return sources_.get(); }

private:
    CachedSetting<MulticastSourceFilter, GetterRule::Cache> filter_{MulticastSourceFilter::Exclude};
    CachedSetting<std::vector<std::string>, GetterRule::Cache> sources_{std::vector<std::string>()};
};

}  // namespace API
