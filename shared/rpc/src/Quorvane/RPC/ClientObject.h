#pragma once
// The part of an API object that mirrors a server object: its connection and its remote id.
// Object commands take the object's id as their first argument; send and send_async put it
// there.

#include <utility>

#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace RPC {

class ClientGetter {
public:
    virtual ~ClientGetter() = default;
    virtual Client* getClient() const = 0;
};

class RemoteIdGetter {
public:
    virtual ~RemoteIdGetter() = default;
    virtual const RemoteId& getRemoteId() const = 0;
};

class AbstractClientObject : public virtual ClientGetter, public virtual RemoteIdGetter {
public:
    // The client is not owned: the connection belongs to the server object above.
    AbstractClientObject(Client* client, RemoteId id) : client_(client), id_(std::move(id)) {}
    ~AbstractClientObject() override = default;

    Client* getClient() const override { return client_; }
    const RemoteId& getRemoteId() const override { return id_; }

    // Sends C with (this object's id, x...) and waits for its result.
    template <class C, class... X> typename C::result_type send(X&&... x) const {
        return client_->do_send<C>(typename C::argument_type(id_, std::forward<X>(x)...));
    }
    template <class C, class... X> Future<typename C::result_type> send_async(X&&... x) const {
        return client_->do_send_async<C>(typename C::argument_type(id_, std::forward<X>(x)...));
    }

private:
    Client* client_;
    RemoteId id_;
};

// The base through which an API class T mirrors a server object: what AbstractClientObject
// offers, under a type of T's own.
template <class T> class ClientObject : public AbstractClientObject {
public:
    using AbstractClientObject::AbstractClientObject;
};

}  // namespace RPC
}  // namespace Quorvane
