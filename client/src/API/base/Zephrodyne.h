#pragma once
// The root of the object tree, one per process: it owns the traffic servers, the coordination
// servers and the schedule groups. It is created by the first InstanceGet and lives until
// DestroyInstance or process exit; after that it cannot be created again.
//
// On release it finalizes the traffic servers first (each list last added first), then the
// coordination servers, then the schedule groups.

#include <memory>
#include <string>
#include <vector>

#include "AbstractObject.h"
#include "ChildObject.h"
#include "Proxy.h"

namespace API {

class AbstractRefreshableResult;
class Convallo;
class ScheduleGroup;
class Zephrodyne;
class ZephrodyneServer;

namespace Detail {

// The process-wide holder of the root's owning handle. The first call builds the root (whose
// first counted part creates the LeakChecker) and initializes it, and only then registers the
// holder's release for process exit: at exit the tree is therefore released before the leak
// report runs.
std::shared_ptr<ChildObject<Zephrodyne>>& GetQXPtr();

}  // namespace Detail

class Zephrodyne : public AbstractObject, public proxy::Proxiable<Zephrodyne> {
public:
    // The root, created on the first call; std::runtime_error "QX Instance already destroyed."
    // once it has been destroyed.
    static Zephrodyne* InstanceGet();
    // Finalizes and deletes the root for good.
    static void DestroyInstance();

    ~Zephrodyne() override;

    void Initialize() override;
    void Finalize() override;

    // Connects to a traffic server (a port outside 1 to 65535 raises ConfigError; the time-out in whole seconds with
    // 10 s for less than one) and appends the new server object; raises the connection's
    // errors as they come, and nothing is appended then. No probe, no error translation.
    ZephrodyneServer* ServerConnect(const std::string& host, int port, long long timeoutNs);
    // Removes, finalizes and deletes `server`; a server that is not a child changes nothing.
    void ServerRemove(ZephrodyneServer& server);

    // Refreshes the results together: each is grouped under the first traffic server among its
    // ten nearest ancestors; a result with none (or a null entry) is left out.
    // Per owner every request is sent (one batched request per result class where the server
    // lists it), then the replies are accepted, the last pending group first. An error ends the
    // operation; groups not accepted yet are dropped.
    void ResultsRefresh(const std::vector<AbstractRefreshableResult*>& results);

private:
    friend std::shared_ptr<ChildObject<Zephrodyne>>& Detail::GetQXPtr();
    Zephrodyne();

    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace API
