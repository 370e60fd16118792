/*
 * Runs an owner's schedules as a group and separates them from it when it goes. Owned schedules
 * sit in schedules_; ones owned elsewhere are reached only as metadata children. Finalize and the
 * destructor both clear the list first and detach what remains.
 */
#include "core/SchedulableObject.h"

#include "core/Schedule.h"
#include "core/TrafficServerLink.h"

namespace API {

SchedulableObject::SchedulableObject(AbstractObject& parent, const std::string& name) : AbstractObject(parent, name) {}

SchedulableObject::~SchedulableObject() {
    schedules_.clear();
    detachSchedules();
}

void SchedulableObject::Finalize() {
    // This must precede detachSchedules: detach marks the server object as released, so an owned
    // schedule detached first would send no Destroy.
    schedules_.clear();
    detachSchedules();
    AbstractObject::Finalize();
}

Schedule* SchedulableObject::addSchedule(Schedule* schedule) { return schedules_.Add(schedule); }

void SchedulableObject::ScheduleStart() {
    // The length is read again before each step.
    for (std::size_t i = 0; i < schedules_.size(); ++i) schedules_.Get()[i]->Start();
}

void SchedulableObject::ScheduleStop() {
    for (std::size_t i = 0; i < schedules_.size(); ++i) schedules_.Get()[i]->Stop();
}

void SchedulableObject::ScheduleRemove(Schedule& schedule) { schedules_.Remove(schedule); }

void SchedulableObject::ScheduleRemoveAll() { schedules_.clear(); }

std::vector<Schedule*> SchedulableObject::ScheduleGet() { return schedules_.Get(); }

void SchedulableObject::detachSchedules() noexcept {
    // A copy: every detached schedule leaves the list.
    const std::vector<MetaData*> children = GetMetaDataChildren();
    // Children of other types are skipped; they give a null cast.
    for (MetaData* child : children)
        if (auto* schedule = dynamic_cast<Schedule*>(child)) schedule->detach();
}

ZephrodyneServer* SchedulableObject::ServerGet() { return TrafficServerLink::above(*this).trafficServerGet(); }

}  // namespace API
