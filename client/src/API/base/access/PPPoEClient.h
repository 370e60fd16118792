#pragma once
// A PPPoE session client of a traffic port, one kind of layer-2.5 configuration, made by
// ZephrodynePort::Layer25PPPoEAdd (which needs the port's layer 2). It is the proxy of a PPPoE
// client on the server: it carries the service name to ask for, starts the session (blocking or
// in the background), terminates it, reports the session's status and the id of the last session
// started, and owns the one PPP object on top of the session, through which authentication and
// network control protocols are configured before the start.
//
// StartAsync sends the start without waiting and holds its reply; while one is held, a further
// StartAsync sends nothing, and Start collects it instead of sending. Removing the client sends
// nothing (no command removes the server's client) and drops a held reply unread.

#include <memory>
#include <string>

#include "access/PPPoEStatus.h"
#include "core/Proxy.h"
#include "port/Layer2_5Configuration.h"
#include "core/RemoteObject.h"
#include "port/PortChildLists.h"

namespace API {

class PPPProtocol;
class ZephrodynePort;
class ZephrodyneServer;

class PPPoEClient : public Layer25Configuration,
                    public RemoteObject<PPPoEClient, NoDestroy>,
                    public proxy::Proxiable<PPPoEClient> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::PPPoEClient;

    // Creates the server object (PPPoE.Client.Create with the port's id); an error propagates.
    explicit PPPoEClient(ZephrodynePort& port);
    ~PPPoEClient() override;

    // "ServiceName" and "Status".
    void RegisterAttributes() override;
    // Creates the PPP object (PPP.CreateOnTopOfPPPoE); its error propagates.
    void Initialize() override;
    // Drops a held start unread and releases the PPP object; sends nothing.
    void Finalize() override;

    // Sends the name; it is kept only once the server accepted it.
    void ServiceNameSet(const std::string& name);
    // The name last accepted; empty before. Sends nothing.
    std::string ServiceNameGet() const;

    void StartAsync();
    // The new session's id, which SessionIdGet then returns. A failed start leaves the id as it was.
    int Start();
    // 0 until a start succeeded. Terminate does not reset it. Sends nothing.
    int SessionIdGet() const;
    void Terminate();
    // Asked of the server on every call; a reply outside 0 to 4 raises
    // InvalidEnumException<Quorvane::Communication::PPPoE::Client::Status>.
    PPPoEStatus StatusGet() const;

    PPPProtocol* PppGet();
    ZephrodyneServer* ServerGet();

private:
    class Impl;
    PrivateState<PPPoEClient, Impl> impl_;
};

}  // namespace API
