#pragma once
// The receive filter of an analyser that an endpoint agent runs (basic trigger, basic latency,
// latency distribution): the source address, the UDP source and destination ports and how long
// the agent listens, each a local copy in front of the server, and the calls that reach them.
// `Commands` is the area's FilterCommands (Quorvane/Communication/Commands/EndpointFilter.h);
// every command names the analyser's remote id on its connection.
//
// - Setters send, then keep the value. A port or duration below 1 raises
//   Quorvane::Communication::InvalidConfig with the value before anything is sent; it is no reply
//   error, so the connection's error table does not translate it. The address is sent unchecked.
// - Getters ask while the copy is unknown (an empty address, a port of -1, a duration of 0) and
//   keep the answer. A port or duration answer below 1 raises InvalidConfig and keeps nothing; an
//   empty address answer stays unknown, so the next read asks again.
// - FilterGet composes the filter text from the three getters, in the order address, source
//   port, destination port: " ip src <address> && udp src <port> && udp dst <port>".
// - The analysers' free filter text has no place here: their FilterSet does nothing.
//
// EndpointFiltered gives an analyser the calls over such a filter, the nine of them written once:
// - the description attributes "Duration", "Filter.SourceAddress", "Filter.Udp.SourcePort" and
//   "Filter.Udp.DestinationPort" (printing them asks while unknown), after the base's;
// - Finalize lets the filter go before the base's tear-down; a filter call after it (FilterSet
//   aside) raises the class's use-after-Finalize error (PrivateState).
//
//     using Traits = AnalyserTraits<TriggerBasicArea, TriggerBasicMobile, Ambrovant,
//                                   EndpointFiltered<TriggerBasicMobile, Trigger::FilterCommands, Trigger>>;

#include <memory>
#include <string>

#include "core/CachedSetting.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/EndpointFilter.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

template <class Commands> class EndpointFilter {
public:
    using Port = Quorvane::Communication::EndpointFilterPort;
    using Duration = Quorvane::Communication::EndpointFilterDuration;

    // `owner` is the analyser: its connection and remote id. Sends nothing.
    explicit EndpointFilter(const Quorvane::RPC::AbstractClientObject& owner) : owner_(owner) {}

    std::string SourceAddressGet() const {
        const std::string address =
            address_.get([this] { return owner_.send<typename Commands::GetSourceAddress>(); });
        if (address.empty()) address_.forget();
        return address;
    }
    void SourceAddressSet(const std::string& address) {
        address_.set(address, [&] { owner_.send<typename Commands::SetSourceAddress>(address); });
        if (address.empty()) address_.forget();
    }

    int UdpSourcePortGet() const { return AskChecked<Port, typename Commands::GetSourcePort>(sourcePort_); }
    void UdpSourcePortSet(int port) { SetChecked<Port, typename Commands::SetSourcePort>(sourcePort_, port); }
    int UdpDestinationPortGet() const {
        return AskChecked<Port, typename Commands::GetDestinationPort>(destinationPort_);
    }
    void UdpDestinationPortSet(int port) {
        SetChecked<Port, typename Commands::SetDestinationPort>(destinationPort_, port);
    }
    long long DurationGet() const { return AskChecked<Duration, typename Commands::GetListenDuration>(duration_); }
    void DurationSet(long long duration) {
        SetChecked<Duration, typename Commands::SetListenDuration>(duration_, duration);
    }

    std::string FilterGet() const {
        std::string text = " ip src " + SourceAddressGet();
        text += " && udp src " + std::to_string(UdpSourcePortGet());
        text += " && udp dst " + std::to_string(UdpDestinationPortGet());
        return text;
    }

private:
    template <class Ranged, class Get, class T> T AskChecked(CachedSetting<T, GetterRule::AskOnce>& setting) const {
        return setting.get([this] { return Ranged::Check(owner_.send<Get>()); });
    }
    template <class Ranged, class Set, class T> void SetChecked(CachedSetting<T, GetterRule::AskOnce>& setting, T value) {
        const Ranged checked(value);  // raises before anything is sent
        setting.set(value, [&] { owner_.send<Set>(checked); });
    }

    const Quorvane::RPC::AbstractClientObject& owner_;
    mutable CachedSetting<std::string, GetterRule::AskOnce> address_;
    mutable CachedSetting<int, GetterRule::AskOnce> sourcePort_;
    mutable CachedSetting<int, GetterRule::AskOnce> destinationPort_;
    mutable CachedSetting<long long, GetterRule::AskOnce> duration_;
};

// The analyser's calls, over an EndpointFilter of its own: a mixin between the analyser's receive
// base and the analyser, which is `Self` and derives from its RemoteObject before this mixin (the
// filter sends with that connection and id, bound while the analyser is made).
template <class Self, class Commands, class Base> class EndpointFiltered : public Base {
public:
    void RegisterAttributes() override {
        Base::RegisterAttributes();
        this->RegisterAttribute("Duration", &EndpointFiltered::DurationGet);
        this->RegisterAttribute("Filter.SourceAddress", &EndpointFiltered::FilterSourceAddressGet);
        this->RegisterAttribute("Filter.Udp.SourcePort", &EndpointFiltered::FilterUdpSourcePortGet);
        this->RegisterAttribute("Filter.Udp.DestinationPort", &EndpointFiltered::FilterUdpDestinationPortGet);
    }
    void Finalize() override {
        filter_.reset();
        Base::Finalize();
    }

    // Does nothing.
    void FilterSet(const std::string&) override {}
    std::string FilterGet() const override { return filter_->FilterGet(); }

    std::string FilterSourceAddressGet() const { return filter_->SourceAddressGet(); }
    void FilterSourceAddressSet(const std::string& address) { filter_->SourceAddressSet(address); }
    int FilterUdpSourcePortGet() const { return filter_->UdpSourcePortGet(); }
    void FilterUdpSourcePortSet(int port) { filter_->UdpSourcePortSet(port); }
    int FilterUdpDestinationPortGet() const { return filter_->UdpDestinationPortGet(); }
    void FilterUdpDestinationPortSet(int port) { filter_->UdpDestinationPortSet(port); }
    // Nanoseconds.
    long long DurationGet() const { return filter_->DurationGet(); }
    void DurationSet(long long duration) { filter_->DurationSet(duration); }

protected:
    using Base::Base;
    ~EndpointFiltered() override = default;

private:
    // The analyser's RemoteObject base is made before this mixin.
    PrivateState<Self, EndpointFilter<Commands>> filter_ =
        std::make_unique<EndpointFilter<Commands>>(static_cast<const Self&>(*this));
};

}  // namespace API
