#pragma once
// What the server-side DHCPv6 client of an IPv6 layer has done: the numbers of DHCP messages it
// received and sent and when it last sent or received each kind, as a snapshot taken at
// creation and on every Refresh. Made by DHCPv6Protocol::DHCPv6SessionInfoGet and owned by the
// DHCPv6 client. It is no refreshable result: batched refreshes pass it by.

#include <memory>

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

class DHCPv6Protocol;

class DHCPv6SessionInfo : public AbstractObject,
                          public Quorvane::RPC::ClientObject<DHCPv6SessionInfo>,
                          public proxy::Proxiable<DHCPv6SessionInfo> {
public:
    // Creates the server object (DHCPv6.SessionInfo.CreateSessionInfo with the client's id) and
    // reads the first snapshot; an error of either propagates.
    explicit DHCPv6SessionInfo(DHCPv6Protocol& client);
    ~DHCPv6SessionInfo() override;

    // Registers "Refresh timestamp" and the six counters.
    void Initialize() override;
    // Sends nothing: no command removes the server object.
    void Finalize() override;
    // Replaces the snapshot by a new reading; on failure the previous one stays.
    void RefreshImpl() override;

    // From the snapshot; PrivateExceptions::CounterUnavailable naming the counter when the last
    // reading lacks it.
    long long RefreshTimestampGet() const;
    long long RxGet() const;
    long long TxGet() const;
    long long SolicitTimestampLastGet() const;
    long long AdvertiseTimestampLastGet() const;
    long long RequestTimestampLastGet() const;
    long long ReplyTimestampLastGet() const;

private:
    class Impl;
    Impl& impl() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace API
