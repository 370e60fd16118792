#pragma once
// One pinger on a traffic port, for either family of EchoTraits.h (ICMPEchoSession,
// ICMPv6EchoSession): the server sends echo requests from the port to one destination, once on
// request or in a loop with a configured interval and count, and counts requests and replies.
//
// Made and owned by its family's protocol. Initialize sends the defaults (data size 56, loop
// count 2^63 - 1, loop interval 1 s, the family's hop count) and nothing else; when the server
// refuses one, the protocol finalizes the session, whose destroy goes as the family sends it (the
// ICMPv6 one waited for) before the refusal reaches the caller. Every setter sends
// first and caches after the server accepted the value; every getter answers from the cache and
// sends nothing. Only the destination is checked locally: its text must be an address of the
// family (PrivateExceptions::BadIPAddress with the text, nothing sent); the wire gets the
// address's canonical text, the getter and the description the text as the caller wrote it.
//
// The counters object is made on the first SessionInfoGet. Finalize releases it first, then
// destroys the server session (one-way or waited for, as the family says).

#include <memory>
#include <string>

#include "core/AbstractObject.h"
#include "core/RemoteObject.h"
#include "Quorvane/RPC/RemoteId.h"

namespace API {

template <class Traits> class EchoProtocol;

// The server session comes first among the bases, so that a failure anywhere in the
// construction destroys it.
template <class Traits>
class EchoSession : public RemoteObject<typename Traits::Session, typename Traits::DestroySession, Traits::SessionDestroy>,
                    public AbstractObject {
public:
    using Protocol = typename Traits::Protocol;
    using Info = typename Traits::Info;

    ~EchoSession() override;

    // Registers "PacketSize" and the family's destination attribute after the base's.
    void RegisterAttributes() override;
    void Initialize() override;
    void Finalize() override;

    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    // Sent unchecked, like every number here.
    void DataSizeSet(int size);
    int DataSizeGet() const;
    // Nanoseconds between the requests of a loop.
    void EchoLoopIntervalSet(long long interval);
    long long EchoLoopIntervalGet() const;
    void EchoLoopCountSet(long long count);
    long long EchoLoopCountGet() const;
    int IdentifierGet() const;

    // Forwarded whatever the session's state; the server alone knows whether a loop runs.
    void EchoRequestSend();
    void EchoLoopStart();
    void EchoLoopStop();

    // The session's counters, made (and read once) on the first call; a failed first read leaves
    // none, so the next call tries again. The session keeps owning it.
    Info* SessionInfoGet();

protected:
    // A child of `protocol` for the server session `id`, on the protocol's port's connection;
    // sends nothing. When the construction fails, the server session is destroyed (one-way).
    EchoSession(Protocol& protocol, const Quorvane::RPC::RemoteId& id, int identifier);

    // Sends CreateSession with the port's id and the identifier; the new session's id.
    static Quorvane::RPC::RemoteId CreateOnServer(Protocol& protocol, int identifier);

    // TTL or hop limit; type of service or traffic class; the clear command of the counters.
    void HopCountSet(int value);
    int HopCountGet() const;
    void ServiceClassSet(int value) const;
    int ServiceClassGet() const;
    void CountersClear();

    Protocol& ProtocolGet() const;

private:
    friend class EchoProtocol<Traits>;
    class Impl;
    PrivateState<typename Traits::Session, Impl> impl_;
};

}  // namespace API
