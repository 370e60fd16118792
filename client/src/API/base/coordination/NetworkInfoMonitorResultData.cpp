/*
 * Holds one downloaded sample together with the interface objects built from it. The constructor
 * and a newer copy of the sample both go through update, which reads all interface records before
 * it changes anything. The time values come straight from the stored sample, the interfaces from
 * the merged objects.
 */
#include "coordination/NetworkInfoMonitorResultData.h"

#include <stdexcept>

#include "coordination/InterfaceRecord.h"
#include "coordination/NetworkInfoMonitorResultHistory.h"
#include "coordination/NetworkInterface.h"
#include "core/ChildObjects.h"
#include "core/Duration.h"
#include "Quorvane/Communication/MobileDevice.h"

namespace API {

class NetworkInfoMonitorResultData::Impl {
public:
    Impl(const Sample& sample, ResultDataType type) : sample(sample), type(type) {}

    Sample sample;
    ResultDataType type;
    ChildObjects<NetworkInterface> interfaces;
};

NetworkInfoMonitorResultData::NetworkInfoMonitorResultData(NetworkInfoMonitorResultHistory& history,
                                                           const Sample& sample, ResultDataType type)
    : AbstractObject(history, "NetworkInfoMonitorResultData"), impl_(std::make_unique<Impl>(sample, type)) {
    // The history is the parent but must not list the sample as its child, so the listing is
    // undone before anything else can fail.
    history.UnregisterChild(this);
    // The sample is already stored by Impl; this call is needed to build the interfaces, and an
    // incomplete record makes the construction fail here.
    update(sample);
}

NetworkInfoMonitorResultData::~NetworkInfoMonitorResultData() = default;

void NetworkInfoMonitorResultData::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Snapshot.Type", &NetworkInfoMonitorResultData::TypeGet);
    // The lambda reads the time stamp whenever the attribute is asked for, so the text follows a
    // later update.
    RegisterAttributeImpl("Timestamp", [this] {
        return MetaData::ToStringImpl(Duration(TimestampGet()), MetaData::Identity<Duration>());
    });
    RegisterAttribute("Number of interfaces", &NetworkInfoMonitorResultData::InterfaceCountGet);
}

void NetworkInfoMonitorResultData::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

void NetworkInfoMonitorResultData::update(const Sample& sample) {
    // Must stay ahead of the two changes below: if it raises, the old sample and the old
    // interfaces still belong together.
    const std::vector<Detail::InterfaceReading> readings = Detail::ReadInterfaces(sample.networkInfo.interfaces);
    impl_->sample = sample;
    Detail::MergeInterfaces(impl_->interfaces, *this, readings);
}

// Copies the sample out of the other object, which keeps its own. The type is not taken over, and
// passing the object itself does nothing.
void NetworkInfoMonitorResultData::UpdateCounters(const NetworkInfoMonitorResultData& newer) {
    if (&newer == this) return;
    update(newer.impl_->sample);
}

long long NetworkInfoMonitorResultData::TimestampGet() const { return impl_->sample.timestamp; }

long long NetworkInfoMonitorResultData::IntervalDurationGet() const { return impl_->sample.intervalDuration; }

std::vector<NetworkInterface*> NetworkInfoMonitorResultData::InterfaceGet() const { return impl_->interfaces.Get(); }

std::size_t NetworkInfoMonitorResultData::InterfaceCountGet() const { return impl_->interfaces.size(); }

ResultDataType NetworkInfoMonitorResultData::TypeGet() const { return impl_->type; }

}  // namespace API
