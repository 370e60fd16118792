#pragma once
// Server-side objects and the process-wide registry that finds them by remote id.
//
// The registry is the one structure of the server half that is locked: hold GetMutex() while
// using the map of GetRegisteredObjects(). Whoever creates a server object enters it there and
// removes it again before it is destroyed.

#include <map>
#include <mutex>

#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace RPC {

class Server;

class ServerObjectInterface {
public:
    virtual ~ServerObjectInterface() = default;
    virtual const RemoteId& getRemoteId() const = 0;
    virtual const Server& getServer() const = 0;
    virtual Server& getServer() = 0;

    using Registry = std::map<RemoteId, ServerObjectInterface*>;

    // The mutex that guards the registry.
    static std::mutex& GetMutex();
    // The registry; the lock guard states that the caller holds GetMutex().
    static Registry& GetRegisteredObjects(std::lock_guard<std::mutex>& lock);

    // The registered object with the id, or null.
    static ServerObjectInterface* FindInterfaceById(const RemoteId& id);
    // The registered object with the id (never null); raises std::runtime_error
    // "Remote object not found: " followed by the id's text when there is none.
    static ServerObjectInterface* GetInterfaceById(const RemoteId& id);
};

class AbstractServerObject : public virtual ServerObjectInterface {
public:
    AbstractServerObject(Server& server, const RemoteId& id) : server_(server), id_(id) {}

    const RemoteId& getRemoteId() const override { return id_; }
    const Server& getServer() const override { return server_; }
    Server& getServer() override { return server_; }

private:
    Server& server_;
    RemoteId id_;
};

}  // namespace RPC
}  // namespace Quorvane
