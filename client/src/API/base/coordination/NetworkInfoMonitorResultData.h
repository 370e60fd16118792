#pragma once
// One sample of a network monitor: its time stamp, the length of its interval and the agent's
// interfaces at that time, held by its history. The history hands it out through its getters
// only: it is no described child of the history, so refreshing or printing the history does not
// reach it. A newer copy of the same sample updates it in place (interfaces matched by exact
// name and never removed), so references to it and to its interfaces stay valid.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "results/ResultDataType.h"

namespace Quorvane {
namespace Communication {
namespace MobileDevice {
struct NetworkInfoMonitorResultData;
}  // namespace MobileDevice
}  // namespace Communication
}  // namespace Quorvane

namespace API {

class NetworkInfoMonitorResultHistory;
class NetworkInterface;

class NetworkInfoMonitorResultData : public AbstractObject, public proxy::Proxiable<NetworkInfoMonitorResultData> {
public:
    using Sample = Quorvane::Communication::MobileDevice::NetworkInfoMonitorResultData;

    // Object name "NetworkInfoMonitorResultData" below the history, which does not list it. An
    // incomplete interface record raises std::out_of_range "map::at:  key not found".
    NetworkInfoMonitorResultData(NetworkInfoMonitorResultHistory& history, const Sample& sample, ResultDataType type);
    ~NetworkInfoMonitorResultData() override;

    // "Snapshot.Type", "Timestamp" and "Number of interfaces".
    void RegisterAttributes() override;
    // Releases the interfaces, the last first.
    void Finalize() override;

    // Takes a newer copy of the sample; an incomplete one raises and changes nothing.
    void update(const Sample& sample);
    // Takes the sample that `newer` holds (the insert rule of the history).
    void UpdateCounters(const NetworkInfoMonitorResultData& newer);

    // Nanoseconds.
    long long TimestampGet() const;
    long long IntervalDurationGet() const;
    std::vector<NetworkInterface*> InterfaceGet() const;
    std::size_t InterfaceCountGet() const;
    ResultDataType TypeGet() const;

private:
    class Impl;
    PrivateState<NetworkInfoMonitorResultData, Impl> impl_;
};

}  // namespace API
