#pragma once
// The nine tag operations of a tagged receive analyser (see TaggedRx.h), each one request of the
// analyser's own command area. An analyser class derives from this between its tagged base and
// itself and names the area whose commands it sends:
//
//     class LatencyBasic : public TaggedRxCommands<LatencyBasic, Latency::Basic::TagCommands, Latency>, ... {
//         using TaggedRxCommands::TaggedRxCommands;   // Base's constructors
//     };
//
// `Commands` (a struct of command types) has SetTagFormat, SetTagMetrics, SetTagPosition, SetDefaultTagFormat,
// SetDefaultTagMetrics, SetDefaultTagPosition, GetTagFormat, GetTagMetrics and GetTagPosition;
// Derived sends them with its remote id (Quorvane::RPC::AbstractClientObject::send). Nothing is
// kept: every getter asks the server. A position travels as a signed 32-bit integer with the same
// bits.

#include <string>
#include <tuple>

#include "frame/FrameTagConversions.h"
#include "packet/TagFormat.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/Pack.h"

namespace API {

namespace Detail {

// The command C with its reply read as R, under C's wire name.
template <class C, class R> struct ReplyAs {
    using argument_type = typename C::argument_type;
    using result_type = R;
};

template <class C, class R> const std::string& GetTypeName(Quorvane::RPC::Identity<ReplyAs<C, R>>) {
    return Quorvane::RPC::Detail::CommandNameOf<C>();
}

}  // namespace Detail

template <class Derived, class Commands, class Base> class TaggedRxCommands : public Base {
public:
    void SetTagFormat(const packet::TagFormat& format) override {
        self().template send<typename Commands::SetTagFormat>(format);
    }
    void SetTagMetrics(const packet::TagMetrics& metrics) override {
        self().template send<typename Commands::SetTagMetrics>(metrics);
    }
    void SetTagPosition(unsigned int position) override {
        self().template send<typename Commands::SetTagPosition>(static_cast<int>(position));
    }
    void SetDefaultTagFormat() override { self().template send<typename Commands::SetDefaultTagFormat>(); }
    void SetDefaultTagMetrics() override { self().template send<typename Commands::SetDefaultTagMetrics>(); }
    void SetDefaultTagPosition() override { self().template send<typename Commands::SetDefaultTagPosition>(); }
    // The reply is read as its two numbers: a kind that is neither tag kind is refused
    // (API::TechnicalError), as a transmit tag refuses it, instead of reading as a time tag.
    packet::TagFormat GetTagFormat() const override {
        using Command = typename Commands::GetTagFormat;
        const auto [kind, number] = self().template send<Detail::ReplyAs<Command, std::tuple<int, int>>>();
        return TagFormatFromReply(Quorvane::RPC::Detail::CommandNameOf<Command>(), kind, number);
    }
    packet::TagMetrics GetTagMetrics() const override {
        return self().template send<typename Commands::GetTagMetrics>();
    }
    unsigned int GetTagPosition() const override {
        return static_cast<unsigned int>(self().template send<typename Commands::GetTagPosition>());
    }

protected:
    using Base::Base;
    ~TaggedRxCommands() override = default;

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace API
