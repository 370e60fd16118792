/*
 * Keeps the process's single object tree and refreshes results that hang below its servers. A
 * function-local static holds the owning handle, while InstanceGet only watches it through a weak
 * pointer. Child lists live in Impl, which Finalize empties and drops. A refresh groups results by
 * server, sends every group, then accepts the replies.
 */
#include "Zephrodyne.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "AbstractAsyncResult.h"
#include "AbstractRefreshableResult.h"
#include "ChildObjects.h"
#include "RefreshResults.h"
#include "ZephrodyneServer.h"

namespace API {

// The lists in declaration order; the coordination servers and schedule groups are only held
// and released here, so their classes need not be complete.
class Zephrodyne::Impl {
public:
    ChildObjects<ZephrodyneServer> servers;
    ChildObjects<ScheduleGroup> scheduleGroups;
    ChildObjects<Convallo> convallos;
};

std::shared_ptr<ChildObject<Zephrodyne>>& Detail::GetQXPtr() {
    static std::shared_ptr<ChildObject<Zephrodyne>> holder = [] {
        ChildObject<Zephrodyne> root(new Zephrodyne());
        return std::make_shared<ChildObject<Zephrodyne>>(std::move(root));
    }();
    return holder;
}

Zephrodyne::Zephrodyne() : AbstractObject(nullptr, "Zephrodyne"), impl_(std::make_unique<Impl>()) {}

Zephrodyne::~Zephrodyne() = default;

Zephrodyne* Zephrodyne::InstanceGet() {
    // The weak pointer adds no ownership, so resetting the holder destroys the root at once. The
    // static initializer never runs again, so later calls, even those made during teardown, find
    // nothing to lock and throw.
    static const std::weak_ptr<ChildObject<Zephrodyne>> root = Detail::GetQXPtr();
    const std::shared_ptr<ChildObject<Zephrodyne>> holder = root.lock();
    if (holder == nullptr || !*holder) throw std::runtime_error("QX Instance already destroyed.");
    return holder->Get();
}

void Zephrodyne::DestroyInstance() { Detail::GetQXPtr().reset(); }

void Zephrodyne::Initialize() { AbstractObject::Initialize(); }

void Zephrodyne::Finalize() {
    // A repeated call finds impl_ null and skips to the base. The explicit clears set the order:
    // destroying Impl alone would release its members in reverse, servers last.
    if (impl_ != nullptr) {
        impl_->servers.clear();
        impl_->convallos.clear();
        impl_.reset();  // the schedule groups
    }
    AbstractObject::Finalize();
}

ZephrodyneServer* Zephrodyne::ServerConnect(const std::string& host, int port, long long timeoutNs) {
    return impl_->servers.Add(new ZephrodyneServer(*this, host, port, timeoutNs));
}

void Zephrodyne::ServerRemove(ZephrodyneServer& server) { impl_->servers.Remove(server); }

void Zephrodyne::ResultsRefresh(const std::vector<AbstractRefreshableResult*>& results) {
    constexpr int MaxSteps = 10;
    // Ordered by the owner's address: a fixed order within a run.
    std::map<ZephrodyneServer*, std::vector<AbstractRefreshableResult*>> servers;
    for (AbstractRefreshableResult* result : results) {
        if (result == nullptr) continue;
        AbstractObject* ancestor = result->ParentGet();
        // Step 0 is the direct parent, step 9 the tenth ancestor. The break keeps a result in one
        // group, the nearest server's.
        for (int step = 0; step < MaxSteps && ancestor != nullptr; ++step, ancestor = ancestor->ParentGet()) {
            if (auto* server = dynamic_cast<ZephrodyneServer*>(ancestor)) {
                servers[server].push_back(result);
                break;
            }
        }
    }

    std::vector<std::shared_ptr<AbstractAsyncResult>> pending;
    for (const auto& [server, group] : servers) {
        std::vector<std::shared_ptr<AbstractAsyncResult>> sent = Detail::RefreshResults(server->getClient(), group);
        pending.insert(pending.end(), sent.begin(), sent.end());
    }
    // With A1, A2, B1, B2 pending, acceptance runs B2, B1, A2, A1.
    for (auto entry = pending.rbegin(); entry != pending.rend(); ++entry) (*entry)->AcceptResults();
}

}  // namespace API
