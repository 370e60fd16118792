#pragma once
// The filter of a port's receive analyser: a BPF text that the server checks. FilterSet sends the
// text as given and keeps it once the server took it (a refused text keeps the old one); FilterGet
// answers the kept text, "" until set. What else it does is the class's rule:
//
// - Described: the description attribute "Filter";
// - DescribedAndClears: the same, and a text the server took is followed by the analyser's
//   ResultClear;
// - Undescribed: no attribute.
//
// A mixin between the analyser's receive base and the analyser, which is `Self` and sends the
// command with its own connection and id:
//
//     class OutOfSequence
//         : public PortFiltered<OutOfSequence, Commands::SetFilter, PortFilterRule::DescribedAndClears,
//                               TaggedRxCommands<OutOfSequence, Commands::TagCommands, TaggedRx>>, ...
//
// Finalize lets the text go before the base's tear-down; a filter call after it raises
// the class's use-after-Finalize error (PrivateState).

#include <memory>
#include <string>

#include "core/CachedSetting.h"
#include "core/RemoteObject.h"

namespace API {

enum class PortFilterRule { Described, DescribedAndClears, Undescribed };

template <class Self, class SetFilter, PortFilterRule Rule, class Base> class PortFiltered : public Base {
public:
    void RegisterAttributes() override {
        Base::RegisterAttributes();
        if constexpr (Rule != PortFilterRule::Undescribed)
            this->RegisterAttributeImpl("Filter", [this] { return FilterGet(); });
    }
    void Finalize() override {
        filter_.reset();
        Base::Finalize();
    }

    void FilterSet(const std::string& filter) override {
        filter_->set(filter, [&] { self().template send<SetFilter>(filter); });
        if constexpr (Rule == PortFilterRule::DescribedAndClears) self().ResultClear();
    }
    std::string FilterGet() const override { return filter_->get(); }

protected:
    using Base::Base;
    ~PortFiltered() override = default;

private:
    using Text = CachedSetting<std::string, GetterRule::Cache>;

    Self& self() { return static_cast<Self&>(*this); }

    PrivateState<Self, Text> filter_ = std::make_unique<Text>("");
};

}  // namespace API
