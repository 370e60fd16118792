/*
 * Implements the agent stream's UDP settings on top of StreamCommon, which creates and destroys
 * the server's stream. Setters send a command through a cached setting; the port and address
 * getters ask the server until it gives a usable answer, while the type of service is answered
 * locally. All these settings live in impl_, which exists from the end of construction until
 * Finalize.
 */
#include "stream/StreamMobile.h"

#include "coordination/Ambrovant.h"
#include "core/CachedSetting.h"
#include "core/ChildObject.h"
#include "Quorvane/Communication/Commands/Stream.h"
#include "stream/StreamResultSnapshot.h"

namespace API {

namespace Commands = Quorvane::Communication::Stream;

// The ask-once settings are mutable because the const getters fill them in or forget them.
class StreamMobile::Impl {
public:
    // Asked while unknown; an answer of 0 or "" stays unknown.
    mutable CachedSetting<std::string, GetterRule::AskOnce> destinationAddress;
    mutable CachedSetting<int, GetterRule::AskOnce> destinationPort;
    mutable CachedSetting<int, GetterRule::AskOnce> sourcePort;
    // Starts out known as 0, since its getter passes no way to ask the server.
    CachedSetting<int, GetterRule::Cache> typeOfService{0};
};

namespace {

// An ask-once read whose answer `unknown` stays unknown, so that the next read asks again.
template <class T, class Ask> T AskUntilKnown(CachedSetting<T, GetterRule::AskOnce>& setting, const T& unknown, Ask ask) {
    // The answer is copied before the setting may be forgotten, so the caller still receives it. A
    // port answer of 0 is returned and dropped, and the next read asks again; an answer of 5000
    // stays and is not asked for twice.
    const T value = setting.get(ask);
    if (value == unknown) setting.forget();
    return value;
}

}  // namespace

StreamMobile::StreamMobile(Ambrovant& agent) : StreamCommon(agent), impl_(std::make_unique<Impl>()) {}

StreamMobile::~StreamMobile() = default;

void StreamMobile::RegisterAttributes() {
    StreamCommon::RegisterAttributes();
    RegisterAttribute("Source Port", &StreamMobile::SourcePortGet);
    RegisterAttribute("Destination Address", &StreamMobile::DestinationAddressGet);
    RegisterAttribute("Destination Port", &StreamMobile::DestinationPortGet);
}

// The getters and setters work through impl_, so they must not be called once this has run.
void StreamMobile::Finalize() {
    impl_.reset();
    StreamCommon::Finalize();
}

void StreamMobile::RefreshImpl() {
    // The new snapshot reads the server in its constructor, before the slot is touched: if that
    // read throws, the old snapshot stays in place. A pointer taken from ResultGet earlier does
    // not refer to the new one.
    ChildObject<StreamResultSnapshot> fresh(new StreamResultSnapshot(*this));
    SnapshotSlot() = fresh;
}

int StreamMobile::SourcePortGet() const {
    return AskUntilKnown(impl_->sourcePort, 0, [this] { return send<Commands::GetLocalPort>(); });
}

void StreamMobile::SourcePortSet(int port) {
    impl_->sourcePort.set(port, [&] { send<Commands::SetLocalPort>(port); });
}

std::string StreamMobile::DestinationAddressGet() const {
    return AskUntilKnown(impl_->destinationAddress, std::string(), [this] { return send<Commands::GetRemoteAddress>(); });
}

// The empty address is sent like any other and forgotten only afterwards, so clearing reaches the
// server and the next DestinationAddressGet asks again.
void StreamMobile::DestinationAddressSet(const std::string& address) {
    impl_->destinationAddress.set(address, [&] { send<Commands::SetRemoteAddress>(address); });
    if (address.empty()) impl_->destinationAddress.forget();  // an empty address counts as none
}

int StreamMobile::DestinationPortGet() const {
    return AskUntilKnown(impl_->destinationPort, 0, [this] { return send<Commands::GetRemotePort>(); });
}

void StreamMobile::DestinationPortSet(int port) {
    impl_->destinationPort.set(port, [&] { send<Commands::SetRemotePort>(port); });
}

int StreamMobile::TypeOfServiceGet() const { return impl_->typeOfService.get(); }

void StreamMobile::TypeOfServiceSet(int value) {
    impl_->typeOfService.set(value, [&] { send<Commands::SetTypeOfService>(value); });
}

}  // namespace API
