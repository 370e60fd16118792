#pragma once
// The base of every concrete schedule class T: it gives the schedule the object name that T
// declares (the schedule is bound to its owner's connection by Schedule):
//
//     class IGMPJoin : public API::ScheduleHelper<IGMPJoin> {
//     public:
//         static constexpr const char* ObjectName = "IgmpJoin";
//         IGMPJoin(IGMPv2MemberSession& owner, const Quorvane::RPC::RemoteId& id) : ScheduleHelper(owner, id) {}
//     };
//
// The owner sends its create command first and builds the schedule from the returned id.

#include "core/Proxy.h"
#include "core/Schedule.h"

namespace API {

template <class T>
class ScheduleHelper : public Schedule, public proxy::Proxiable<T> {
public:
    template <class O> ScheduleHelper(O& owner, const Quorvane::RPC::RemoteId& id) : Schedule(owner, id, T::ObjectName) {}
};

}  // namespace API
