/*
 * Forwards each operation to a PPPoE client object on the server, addressed by its remote id. The
 * constructor creates that object, Initialize then puts the PPP proxy on top of it, and Finalize
 * takes things down in the opposite order. What has to outlast a single call sits in Impl: the PPP
 * proxy, the reply of a background start, the last session id and the accepted service name.
 */
#include "access/PPPoEClient.h"

#include "access/PPPProtocol.h"
#include "core/CachedSetting.h"
#include "core/ChildObject.h"
#include "core/Exception.h"
#include "core/HeldReply.h"
#include "core/InvalidEnumException.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/PPPoE.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::PPPoE::Client;

Quorvane::RPC::RemoteId CreateOnServer(ZephrodynePort& port) {
    Quorvane::RPC::RemoteId id = port.send<Commands::Create>();
    // An empty id would leave later commands without a target, so it ends the construction here.
    if (id.isEmpty()) throw TechnicalError("PPPoE.Client.Create answered no id");
    return id;
}

}  // namespace

class PPPoEClient::Impl {
public:
    // The held start goes unread, then the PPP object.
    ~Impl() {
        start.drop();
        ppp.reset();
    }

    ChildObject<PPPProtocol> ppp;
    HeldReply<int> start{HeldReply<int>::Policy::KeepFirst};
    int sessionId = 0;
    CachedSetting<std::string, GetterRule::Cache> serviceName{std::string()};
};

PPPoEClient::PPPoEClient(ZephrodynePort& port)
    : Layer25Configuration(port, "PPPoEClient"),
      RemoteObject(port.getClient(), CreateOnServer(port)),
      impl_(std::make_unique<Impl>()) {}

PPPoEClient::~PPPoEClient() = default;

void PPPoEClient::RegisterAttributes() {
    Layer25Configuration::RegisterAttributes();
    RegisterAttribute("ServiceName", &PPPoEClient::ServiceNameGet);
    RegisterAttribute("Status", &PPPoEClient::StatusGet);
}

void PPPoEClient::Initialize() {
    // The PPP constructor needs this client's remote id, so the server object must exist by now;
    // if it throws, the base is not initialized.
    impl_->ppp = ChildObject<PPPProtocol>(new PPPProtocol(*this));
    Layer25Configuration::Initialize();
}

void PPPoEClient::Finalize() {
    impl_.reset();
    releaseRemote();
    Layer25Configuration::Finalize();
}

void PPPoEClient::ServiceNameSet(const std::string& name) {
    impl_->serviceName.set(name, [&] { send<Commands::SetServiceName>(name); });
}

std::string PPPoEClient::ServiceNameGet() const { return impl_->serviceName.get(); }

void PPPoEClient::StartAsync() {
    impl_->start.start([this] { return send_async<Commands::Start>(); });
}

int PPPoEClient::Start() {
    const int id = impl_->start.collect([this] { return send<Commands::Start>(); });
    // Assigned only after collect has returned, so a throw on either path keeps the old id.
    impl_->sessionId = id;
    return id;
}

int PPPoEClient::SessionIdGet() const { return impl_->sessionId; }

void PPPoEClient::Terminate() { send<Commands::Terminate>(); }

PPPoEStatus PPPoEClient::StatusGet() const {
    const Commands::Status status = send<Commands::GetStatus>();
    // The unsigned comparison covers both ends: -1 becomes 4294967295, which is above 4 and
    // rejected like 5.
    if (static_cast<unsigned int>(status) > static_cast<unsigned int>(Commands::Status::Terminated))
        throw InvalidEnumerator(status);
    // The plain cast relies on both enumerations numbering their states alike.
    return static_cast<PPPoEStatus>(status);
}

PPPProtocol* PPPoEClient::PppGet() { return impl_->ppp.Get(); }

ZephrodyneServer* PPPoEClient::ServerGet() { return PortGet()->ServerGet(); }

}  // namespace API
