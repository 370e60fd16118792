#pragma once
// The base of every API class that owns an object on a server: its connection, its remote id,
// and the one place that tears the server object down.
//
//     namespace Commands = Quorvane::Communication::Trigger;
//
//     class TriggerBasic : public Trigger, public RemoteObject<TriggerBasic, Commands::Destroy> {...};
//
//     TriggerBasic::TriggerBasic(ZephrodynePort& port)
//         : Trigger(port, "TriggerBasic"),
//           RemoteObject(port.getClient(), RemoteObject::created<Commands::CreateBasic>(port)),
//           impl_(std::make_unique<Impl>()) {}  // PrivateState<TriggerBasic, Impl> impl_
//     void TriggerBasic::Finalize() {
//         impl_.reset();
//         releaseRemote();
//         Trigger::Finalize();
//     }
//
// - Set-up: the constructor takes the id that the area's create command returned (`created`
//   sends it, so that a wait for it that ends early leaves no server object behind); a reply that
//   held no id (a node that is no id decodes as the empty id) raises TechnicalError, so that no
//   object without a server object is made. When the rest of the object's construction fails,
//   this base's destructor sends the Destroy: the server object is not left behind. (Initialize
//   failing is handled by the owner, which finalizes: the Destroy then goes as releaseRemote
//   sends it, awaited where the class says DestroyWait::Reply.)
// - Finalize: releaseRemote sends the Destroy once, one way with errors swallowed; a class whose
//   area tears down by a request that is awaited names DestroyWait::Reply (its errors reach the
//   caller; while the process ends it waits no longer than SetExitReleaseDeadline says). Nothing
//   is sent again by the destructor.
// - Private state: kept in a PrivateState<Self, Impl> (core/PrivateState.h), which raises
//   std::runtime_error "<Class>: used after Finalize" once Finalize let the state go.
// - keepRemoteOnDelete: after a set-up that succeeded, for an object whose server object must
//   stay when it is deleted without Finalize (a schedule that a script built and deletes): the
//   destructor then sends nothing; releaseRemote still sends the Destroy.
// - forgetRemote: the object lets go of its server object without sending anything (the server
//   object is no longer this object's to destroy, e.g. a schedule cut from its owner).
//
// `Destroy` is the area's command; its argument is the object's remote id. A base without a
// destroy command (an area whose objects are torn down with their parent) names `NoDestroy`.

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/ClientObject.h"
#include "core/PrivateState.h"

namespace API {

// How an area's Destroy is sent by releaseRemote.
enum class DestroyWait { None, Reply };

// For objects whose server side goes with their parent: nothing is sent.
struct NoDestroy {};

namespace Detail {

// Raises TechnicalError "<Class>: the server gave no id for the object", the class named without
// "API::".
[[noreturn]] void ThrowNoRemoteId(const std::type_info& type);

// While the process ends (after the script's interpreter is gone, when nothing can interrupt a
// wait any more), an awaited Destroy waits for its reply only until this deadline: a server that
// holds the reply cannot keep the process from ending. No deadline (the default): it waits as
// any request does.
void SetExitReleaseDeadline(std::chrono::steady_clock::time_point deadline) noexcept;
std::optional<std::chrono::steady_clock::time_point> ExitReleaseDeadline() noexcept;

}  // namespace Detail

template <class Self, class Destroy, DestroyWait Wait = DestroyWait::None>
class RemoteObject : public Quorvane::RPC::AbstractClientObject {
public:
    RemoteObject(Quorvane::RPC::Client* client, Quorvane::RPC::RemoteId id)
        : AbstractClientObject(client, std::move(id)) {
        if (getRemoteId().isEmpty()) Detail::ThrowNoRemoteId(typeid(Self));
    }
    RemoteObject(const RemoteObject&) = delete;
    RemoteObject& operator=(const RemoteObject&) = delete;

    // Reached without releaseRemote only when the object's construction failed.
    ~RemoteObject() override {
        if (!released_ && destroyOnDelete_) sendOneWay();
    }

    // The id of a new server object of this area: `owner`'s create command C with (the owner's
    // id, x...), as AbstractClientObject::send sends it. When the wait for the reply ends
    // without it (Ctrl-C, a signal handler's error), the object that the reply names gets this
    // area's Destroy, one way, once it comes: no object is left behind on the server.
    template <class C, class... X>
    static Quorvane::RPC::RemoteId created(const Quorvane::RPC::AbstractClientObject& owner, X&&... x) {
        return createdBy<C>(*owner.getClient(), typename C::argument_type(owner.getRemoteId(), std::forward<X>(x)...));
    }
    // The same for a create command that does not name an owner.
    template <class C>
    static Quorvane::RPC::RemoteId createdBy(const Quorvane::RPC::Client& client, typename C::argument_type args) {
        if constexpr (std::is_same_v<Destroy, NoDestroy>) {
            return client.template do_send<C>(std::move(args));
        } else {
            using Quorvane::RPC::WhenLate;
            return client.call(Quorvane::RPC::Request<C>(std::move(args))
                                   .whenLate(WhenLate::handled(&Quorvane::RPC::DestroyLateObject<C, Destroy>)));
        }
    }

protected:
    // Sends the Destroy once (see above); later calls send nothing.
    void releaseRemote() {
        if (released_) return;
        released_ = true;
        if constexpr (Wait == DestroyWait::Reply) {
            if (const auto deadline = Detail::ExitReleaseDeadline()) {
                getClient()->call(Quorvane::RPC::Request<Destroy>(typename Destroy::argument_type(getRemoteId()))
                                      .until(*deadline)
                                      .whenLate(Quorvane::RPC::WhenLate::dropped()));
            } else {
                send<Destroy>();
            }
        } else {
            sendOneWay();
        }
    }
    // From now on the destructor sends nothing (see above).
    void keepRemoteOnDelete() noexcept { destroyOnDelete_ = false; }
    // Marks the server object released without sending anything.
    void forgetRemote() noexcept { released_ = true; }
    // Whether releaseRemote (or forgetRemote) has run.
    bool remoteReleased() const noexcept { return released_; }

private:
    void sendOneWay() noexcept {
        if constexpr (!std::is_same_v<Destroy, NoDestroy>) {
            if (Quorvane::RPC::Client* client = getClient()) client->send_no_return<Destroy>(getRemoteId());
        }
    }

    bool released_ = false;
    bool destroyOnDelete_ = true;
};

}  // namespace API
