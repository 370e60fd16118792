#pragma once
// A server-side setting as data: one row that names its value type, its getter rule
// (core/CachedSetting.h), its set and get commands, how the value travels and whether an empty
// value counts as unknown. The class then reads and writes a setting through its row:
//
//     RemoteSetting<int, GetterRule::AskOnce, C::SetMaximumSegmentSize, C::GetMaximumSegmentSize,
//                   AsIs<int>, EmptyIs::Unknown> maximumSegmentSize;
//     int MaximumSegmentSizeGet() const { return impl_->maximumSegmentSize.get(*this); }
//     void MaximumSegmentSizeSet(int v) { impl_->maximumSegmentSize.set(*this, v); }
//
// - set converts the value to its wire form (a failure sends nothing), sends the set command with
//   the owner's remote id and stores the value once the server accepted it (AskAlways stores
//   nothing).
// - get follows the rule; an asked value is converted back from its wire form (a failure keeps
//   nothing). With EmptyIs::Unknown a value equal to T{} (0, an empty list) is not kept, so the
//   next read asks again.
// - A row without a get command (void) must be Cache.

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/CachedSetting.h"

namespace API {

// The value travels as it is (a reply is converted to T).
template <class T> struct AsIs {
    template <class Owner> static std::tuple<T> toWire(const Owner&, const T& value) { return std::tuple<T>(value); }
    template <class Reply> static T fromWire(Reply&& reply) { return static_cast<T>(reply); }
};

enum class EmptyIs { Value, Unknown };

// The set and get commands of one setting, taken from an area's namespace into a traits struct
// (for rows that name their commands through the traits: tcp/TCPOptionsDefinitions.h).
#define ZEPH_SETTING_COMMANDS(Area, Set, Get) \
    using Set = Area::Set;                    \
    using Get = Area::Get

template <class T, GetterRule Rule, class SetCommand, class GetCommand = void, class Wire = AsIs<T>,
          EmptyIs Empty = EmptyIs::Value>
class RemoteSetting {
public:
    static_assert(Rule == GetterRule::Cache || !std::is_void_v<GetCommand>, "a setting that asks names its command");

    RemoteSetting() = default;
    explicit RemoteSetting(T initial) : copy_(std::move(initial)) {}

    template <class Owner> T get(const Owner& owner) const {
        if constexpr (Rule == GetterRule::Cache) {
            return copy_.get();
        } else {
            T value = copy_.get([&owner] { return Wire::fromWire(owner.template send<GetCommand>()); });
            forgetEmpty(value);
            return value;
        }
    }

    template <class Owner> void set(Owner& owner, const T& value) {
        auto arguments = Wire::toWire(owner, value);
        copy_.set(value, [&] {
            std::apply([&owner](auto&... wire) { owner.template send<SetCommand>(wire...); }, arguments);
        });
        if constexpr (Rule != GetterRule::AskAlways) forgetEmpty(value);
    }

private:
    void forgetEmpty(const T& value) const {
        if constexpr (Empty == EmptyIs::Unknown && Rule != GetterRule::Cache && Rule != GetterRule::AskAlways) {
            if (value == T{}) copy_.forget();
        }
    }

    mutable CachedSetting<T, Rule> copy_;
};

}  // namespace API
