/*
 * Keeps three lists of schedulable members, one per kind, and turns Prepare, Start and Stop into
 * remote commands grouped by traffic server. Adding a member puts the status back to
 * Configuration, so a run goes through Prepare, then Start, then Stop. The three operations share
 * one path: purge destroyed members, let SendPerServer collect and send the ids, then record the
 * new status. A wait on that path may run script code that destroys objects, so SendPerServer
 * pairs its raw pointers with instance serials and checks those before it follows a pointer.
 */
#include "core/ScheduleGroup.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "core/GroupSchedulableObject.h"
#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"
#include "Quorvane/Communication/Commands/ScheduleGroup.h"
#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/RemoteId.h"
#include "core/Schedule.h"
#include "core/ServedObjects.h"
#include "core/TrafficServerLink.h"

namespace API {

namespace Commands = Quorvane::Communication::ScheduleGroup;

std::string ConvertScheduleGroupStatusToString(ScheduleGroupStatus status) {
    switch (status) {
        case ScheduleGroupStatus::Configuration: return "configure";
        case ScheduleGroupStatus::Prepared: return "prepared";
        case ScheduleGroupStatus::Started: return "started";
        case ScheduleGroupStatus::Stopped: return "stopped";
        case ScheduleGroupStatus::Error: return "error";
    }
    // Reached only for a value outside the enumerators, such as an int cast to the enum. The
    // switch has no default, so a compiler can warn when a new enumerator lacks a case.
    throw InvalidEnumerator(status);
}

// Members are held through proxies, which their destruction clears: a dead member is skipped
// and dropped, never reached.
class ScheduleGroup::Impl {
public:
    using Member = proxy::Proxy<GroupSchedulableObject>;
    using Members = std::vector<std::unique_ptr<Member>>;

    // Indexed by ScheduleGroupMemberKind.
    std::array<Members, 3> members;
    ScheduleGroupStatus status = ScheduleGroupStatus::Configuration;

    // Does no range check: a kind from outside must be validated first, as MembersAdd does.
    Members& of(ScheduleGroupMemberKind kind) { return members[static_cast<std::size_t>(kind)]; }
    const Members& of(ScheduleGroupMemberKind kind) const { return members[static_cast<std::size_t>(kind)]; }

    void dropDead() {
        for (Members& set : members)
            set.erase(std::remove_if(set.begin(), set.end(), [](const std::unique_ptr<Member>& m) { return !*m; }),
                      set.end());
    }
    static bool holds(const Members& set, const GroupSchedulableObject& object) {
        return std::any_of(set.begin(), set.end(),
                           [&object](const std::unique_ptr<Member>& m) { return m->get() == &object; });
    }
    // Drops `object` from every set; true when it was a member.
    bool remove(GroupSchedulableObject& object) {
        // One object may have been added under more than one kind, so the search goes on through
        // every set after a hit.
        bool found = false;
        for (Members& set : members) {
            const auto end = std::remove_if(set.begin(), set.end(),
                                            [&object](const std::unique_ptr<Member>& m) { return m->get() == &object; });
            found = found || end != set.end();
            set.erase(end, set.end());
        }
        return found;
    }
    // Unlinks the living members before their proxies are dropped. The null test makes this work
    // with dead proxies still listed, so Finalize can call it without dropDead.
    void clear() {
        for (Members& set : members) {
            for (const std::unique_ptr<Member>& m : set)
                if (GroupSchedulableObject* object = m->get()) object->UnsetScheduleGroup();
            set.clear();
        }
    }
};

ScheduleGroup::ScheduleGroup(AbstractObject& root) : AbstractObject(root, "ScheduleGroup"), impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is a complete type; the header only declares it.
ScheduleGroup::~ScheduleGroup() = default;

void ScheduleGroup::RegisterAttributes() {
    RegisterAttribute("Number of members", &ScheduleGroup::MembersLengthGet);
    RegisterAttributeImpl("Status", [this] { return ConvertScheduleGroupStatusToString(StatusGet()); });
    AbstractObject::RegisterAttributes();
}

void ScheduleGroup::Finalize() {
    // The test lets a second Finalize skip the member cleanup, since the first one has already
    // released the state.
    if (impl_) {
        impl_->clear();
        impl_.reset();
    }
    AbstractObject::Finalize();
}

void ScheduleGroup::MembersAdd(Schedule& schedule) { MembersAdd(schedule, ScheduleGroupMemberKind::Schedule); }

void ScheduleGroup::MembersAdd(GroupSchedulableObject& member, ScheduleGroupMemberKind kind) {
    if (impl_->status == ScheduleGroupStatus::Started) throw PrivateExceptions::ScheduleNotPrepared();
    const auto index = static_cast<std::size_t>(kind);
    // A negative kind becomes a huge index through the cast to an unsigned type, so this one
    // comparison refuses values on both sides of the range.
    if (index >= impl_->members.size()) throw InvalidEnumerator(kind);
    impl_->dropDead();
    Impl::Members& set = impl_->of(kind);
    if (!Impl::holds(set, member)) set.push_back(std::make_unique<Impl::Member>(&member));
    // Applies to a member already listed too: after Prepare, adding the same object again changes
    // no set, yet Start throws until the next Prepare.
    impl_->status = ScheduleGroupStatus::Configuration;
}

void ScheduleGroup::MembersRemove(Schedule& schedule) {
    // The cast selects the GroupSchedulableObject overload; without it the call would pick this
    // same function and recurse without end.
    MembersRemove(static_cast<GroupSchedulableObject&>(schedule));
}

void ScheduleGroup::MembersRemove(GroupSchedulableObject& member) {
    impl_->dropDead();
    // The link is cleared only if the object was listed here, so removing an object that this
    // group does not hold leaves its link alone.
    if (impl_->remove(member)) member.UnsetScheduleGroup();
}

void ScheduleGroup::MembersClear() {
    impl_->dropDead();
    impl_->clear();
}

std::vector<AbstractObject*> ScheduleGroup::MembersGet() const {
    std::vector<AbstractObject*> listed;
    // This order is the reverse of the enum's, which SendPerServer follows. The dynamic_cast
    // yields null for a dead proxy, so such an entry is left out even when dropDead has not run.
    for (ScheduleGroupMemberKind kind : {ScheduleGroupMemberKind::HTTPClient, ScheduleGroupMemberKind::Stream}) {
        for (const std::unique_ptr<Impl::Member>& m : impl_->of(kind))
            if (auto* object = dynamic_cast<AbstractObject*>(m->get())) listed.push_back(object);
    }
    return listed;
}

// Counts what MembersGet lists: a group of one stream and two schedules gives 1.
long long ScheduleGroup::MembersLengthGet() const { return static_cast<long long>(MembersGet().size()); }

namespace {

// Collects the members per server first (nothing is sent if a member has no server), then sends
// one request per server, each awaited. Script code that a wait runs may remove a later server or
// destroy later members: a server removed before or during its turn is passed over, and so is a
// member destroyed before its server's turn (a server left without members sends nothing).
template <class Command>
void SendPerServer(const std::array<std::vector<std::unique_ptr<proxy::Proxy<GroupSchedulableObject>>>, 3>& members) {
    // The pointer may dangle by the time its server's turn comes, so the serial is stored beside
    // it and tested first.
    struct Listed {
        GroupSchedulableObject* member;
        std::uint64_t serial;
    };
    struct Server {
        std::uint64_t serial = 0;
        std::vector<Listed> members;
    };
    // Keyed by link address, so servers are served in address order, not in the order their
    // members were added. With streams s1 on A and s2 on B and a client c1 on A, A gets one
    // request with s1 and c1, and B gets one with s2.
    std::map<TrafficServerLink*, Server> perServer;
    for (const auto& set : members) {  // streams, HTTP clients, schedules
        for (const auto& m : set) {
            GroupSchedulableObject* member = m->get();
            if (member == nullptr) continue;
            TrafficServerLink& link = member->groupServerGet();
            Server& server = perServer[&link];
            // Written again for each member of the same link, with the same value each time.
            server.serial = dynamic_cast<CountedInstance&>(link).InstanceSerial();
            server.members.push_back(Listed{member, dynamic_cast<CountedInstance&>(*member).InstanceSerial()});
        }
    }
    // Works from the local map alone, so script code that changes the group's sets during a wait
    // cannot invalidate this loop.
    for (auto& [link, server] : perServer) {
        // A fresh list for each server, which is why the send below may move it away.
        std::vector<Quorvane::RPC::RemoteId> ids;
        for (const Listed& listed : server.members)
            if (CountedInstance::IsLiveSerial(listed.serial)) ids.push_back(listed.member->getRemoteId());
        if (ids.empty()) continue;
        // The link is copied into the capture because C++17 lambdas cannot capture a structured
        // binding by name.
        StepWhileLive(server.serial,
                      [link = link, &ids] { link->getClient().template do_send<Command>(std::make_tuple(std::move(ids))); });
    }
}

}  // namespace

void ScheduleGroup::Prepare() {
    impl_->dropDead();
    SendPerServer<Commands::Prepare>(impl_->members);
    // Comes after the sends, so an exception from them leaves the previous status in place.
    impl_->status = ScheduleGroupStatus::Prepared;
}

void ScheduleGroup::Start() {
    // A stopped group is refused as well: it has to go through Prepare again before another Start.
    if (impl_->status != ScheduleGroupStatus::Prepared) throw PrivateExceptions::ScheduleNotPrepared();
    impl_->dropDead();
    SendPerServer<Commands::Start>(impl_->members);
    impl_->status = ScheduleGroupStatus::Started;
}

void ScheduleGroup::Stop() {
    if (impl_->status != ScheduleGroupStatus::Started) throw PrivateExceptions::ScheduleNotPrepared();
    impl_->dropDead();
    SendPerServer<Commands::Stop>(impl_->members);
    impl_->status = ScheduleGroupStatus::Stopped;
}

ScheduleGroupStatus ScheduleGroup::StatusGet() const { return impl_->status; }

}  // namespace API
