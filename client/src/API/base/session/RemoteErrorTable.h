#pragma once
// Turns a remote error (a chain of error type names, most general first, and a message) into
// the API exception of the most derived name that has an entry, carrying the server's host.
// A chain without any entry gives API::TechnicalError "<last name> (<message>)" and a WARNING
// line. The table is filled once and only read afterwards, so translation takes no lock.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Exception.h"
#include "Quorvane/RPC/ClientFwd.h"

namespace API {

class RemoteErrorTable {
public:
    // A handler throws; it never returns.
    using Handler = std::function<void(const Quorvane::RPC::Exception&)>;

    // `server`: the host text that every thrown exception carries.
    explicit RemoteErrorTable(std::string server);

    // The entry of remote class R (keyed by the last name of its chain): throws A built with
    // the remote message as info.
    template <class R, class A> void Register() {
        const std::string key = KeyOf(R());
        registerHandler(key, [this](const Quorvane::RPC::Exception& e) { throw Stamped(A(MessageOf(e))); });
    }
    // Stores `handler` under `key`, replacing an earlier one.
    void registerHandler(const std::string& key, Handler handler);

    // The 52 error classes of the protocol (Quorvane/Communication/Exception.h), each with its
    // API counterpart.
    void RegisterProtocolErrors();

    // Fills the table of one connection and makes it `client`'s exception mapper: the protocol's
    // errors, a lost connection as Unreachable (the message as info), a command the server does
    // not list as UnsupportedFeature "<message>. Please update your server.". The mapper is installed once
    // the table is complete, so from then on the table is only read. The mapper holds the table:
    // a call still waiting on the connection after its owner went (script code that a wait ran
    // removed the server) has its errors translated all the same.
    template <class Unreachable>
    static void InstallOn(const std::shared_ptr<RemoteErrorTable>& table, Quorvane::RPC::Client& client) {
        RemoteErrorTable* self = table.get();
        table->installOn(client, table,
                         [self](const Quorvane::RPC::Exception& e) { throw self->Stamped(Unreachable(MessageOf(e))); });
    }

    // Throws the API exception for `e`; never returns.
    [[noreturn]] void Translate(const Quorvane::RPC::Exception& e) const;

    // `error` with the server set.
    template <class A> A Stamped(A error) const {
        error.setServer(server_);
        return error;
    }

    const std::string& server() const noexcept { return server_; }
    std::size_t size() const noexcept { return handlers_.size(); }
    bool empty() const noexcept { return handlers_.empty(); }

    // The last name of a chain ("Exception" for an empty one).
    static std::string KeyOf(const Quorvane::RPC::Exception& e);
    static const std::string& MessageOf(const Quorvane::RPC::Exception& e);

private:
    void installOn(Quorvane::RPC::Client& client, std::shared_ptr<const RemoteErrorTable> self, Handler unreachable);

    std::string server_;
    std::map<std::string, Handler> handlers_;
};

}  // namespace API
