#pragma once
// What the server-side DHCP client of a port's IP layer has done, for either family of
// DHCPTraits.h (DHCPv4SessionInfo, DHCPv6SessionInfo): the numbers of DHCP messages it received
// and sent and when it last sent or received each kind, as a snapshot taken at creation and on
// every Refresh. Made by its DHCP client on first request and owned by it. It is no refreshable
// result: batched refreshes pass it by.
//
// The constructor creates the server object (<area>.SessionInfo.CreateSessionInfo with the
// client's id; an empty id raises TechnicalError) and reads the first snapshot; an error of
// either propagates. No command removes the server object: tear-down sends nothing.

#include <memory>
#include <string>

#include "core/AbstractObject.h"
#include "core/RemoteObject.h"

namespace API {

template <class Traits>
class DHCPSessionInfo : public AbstractObject, public RemoteObject<typename Traits::Info, NoDestroy> {
public:
    using Protocol = typename Traits::Protocol;

    ~DHCPSessionInfo() override;

    // "Refresh timestamp" and the six counters of the family.
    void RegisterAttributes() override;
    void Finalize() override;
    // Replaces the snapshot by a new reading; on failure the previous one stays.
    void RefreshImpl() override;

    // From the snapshot; PrivateExceptions::CounterUnavailable naming the counter when the last
    // reading lacks it.
    long long RefreshTimestampGet() const;
    long long RxGet() const;
    long long TxGet() const;

protected:
    explicit DHCPSessionInfo(Protocol& client);

    // The counter `name` of the snapshot (see above).
    long long CounterGet(const std::string& name) const;

private:
    class Impl;
    PrivateState<typename Traits::Info, Impl> impl_;
};

}  // namespace API
