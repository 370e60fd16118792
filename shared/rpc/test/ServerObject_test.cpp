// The process-wide registry of server objects.
#include "Quorvane/RPC/ServerObject.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Quorvane/RPC/Server.h"

using namespace Quorvane::RPC;

namespace {

// Adds nothing but the inherited constructors, so the test exercises the base class behaviour
// alone.
class Port : public AbstractServerObject {
public:
    using AbstractServerObject::AbstractServerObject;
};

// Enters an object into the registry for the length of a scope.
class Registered {
public:
    // Keeps a reference only, so the object must outlive the scope that registers it.
    explicit Registered(ServerObjectInterface& object) : object_(object) {
        std::lock_guard<std::mutex> lock(ServerObjectInterface::GetMutex());
        // The lock is handed over as proof that the mutex is held, and it ends with the
        // constructor, so lookups inside the scope run without it. The destructor erases by id, so
        // two entries alive together need different ids.
        ServerObjectInterface::GetRegisteredObjects(lock).emplace(object.getRemoteId(), &object);
    }
    ~Registered() {
        std::lock_guard<std::mutex> lock(ServerObjectInterface::GetMutex());
        ServerObjectInterface::GetRegisteredObjects(lock).erase(object_.getRemoteId());
    }

private:
    ServerObjectInterface& object_;
};

TEST(ServerObjects, RegistryFindsObjectsByRemoteId) {
    Server server;
    Port byNumber(server, RemoteId(7LL)), byName(server, RemoteId(std::string("port-1")));
    EXPECT_EQ(&byNumber.getServer(), &server);
    EXPECT_EQ(&static_cast<const Port&>(byName).getServer(), &server);
    EXPECT_EQ(byName.getRemoteId(), RemoteId(std::string("port-1")));
    {
        // Both entries go at the closing brace, which is what the null lookup after the block
        // checks.
        Registered one(byNumber), two(byName);
        EXPECT_EQ(ServerObjectInterface::FindInterfaceById(RemoteId(7LL)), &byNumber);
        EXPECT_EQ(ServerObjectInterface::GetInterfaceById(RemoteId(std::string("port-1"))), &byName);
        // A string id that reads like the number is another id.
        EXPECT_EQ(ServerObjectInterface::FindInterfaceById(RemoteId(std::string("7"))), nullptr);
    }
    EXPECT_EQ(ServerObjectInterface::FindInterfaceById(RemoteId(7LL)), nullptr);
    for (const RemoteId& id : {RemoteId(7LL), RemoteId(std::string("port-1")), RemoteId()}) {
        try {
            ServerObjectInterface::GetInterfaceById(id);
            // Without this line a lookup that returned normally would pass unnoticed, as the
            // checks sit in the catch block.
            ADD_FAILURE() << "found " << id;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Remote object not found: " + id.toString());
        }
    }
}

}  // namespace
