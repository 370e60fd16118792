#pragma once
// What the server-side DHCPv4 client of an IPv4 layer has done: the numbers of DHCP messages it
// received and sent and when it last sent or received each kind, as a snapshot taken at
// creation and on every Refresh; and, asked of the server on every call, the addresses, options,
// lease time and transaction id of the current lease. Made by DHCPv4Protocol::DHCPv4SessionInfoGet
// and owned by the DHCPv4 client. It is no refreshable result: batched refreshes pass it by.

#include <map>
#include <memory>
#include <string>

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

class DHCPv4Protocol;

class DHCPv4SessionInfo : public AbstractObject,
                          public Quorvane::RPC::ClientObject<DHCPv4SessionInfo>,
                          public proxy::Proxiable<DHCPv4SessionInfo> {
public:
    // Creates the server object (DHCPv4.SessionInfo.CreateSessionInfo with the client's id) and
    // reads the first snapshot; an error of either propagates.
    explicit DHCPv4SessionInfo(DHCPv4Protocol& client);
    ~DHCPv4SessionInfo() override;

    // Registers "Refresh timestamp", the six counters, and the live "SiAddr", "GiAddr",
    // "DHCPServer", "LeaseTime" and "TransactionID".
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
    long long DiscoverTimestampLastGet() const;
    long long OfferTimestampLastGet() const;
    long long RequestTimestampLastGet() const;
    long long AckTimestampLastGet() const;

    // Asked of the server on every call.
    std::string SiAddrGet() const;
    std::string GiAddrGet() const;
    std::string DHCPServerAddrGet() const;
    // Option number to option text; a new map on every call.
    std::map<long long, std::string> DHCPOptionGet() const;
    long long LeaseTimeGet() const;
    // The 32-bit wire value widened with its sign (all bits set gives -1).
    long long TransactionIDGet() const;

private:
    class Impl;
    Impl& impl() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace API
