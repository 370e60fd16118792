#pragma once
// The local copy of one server-side setting, read by one of four getter rules:
//
// - Cache: answers from the copy only and never asks the server; the copy starts with a value.
// - AskOnce: answers from the copy when it is known; otherwise asks, keeps the answer and
//   returns it.
// - AskAlways: asks on every read and keeps nothing.
// - AskWhileUnset: answers from the copy only after the object's own setter succeeded;
//   otherwise asks on every read without keeping the answer.
//
// Setters send first and store after the server accepted the value, so a refused value leaves
// the copy as it was (AskAlways stores nothing at all). Getters are const: the copy is mutable.
//
//     CachedSetting<int, GetterRule::AskOnce> mss;
//     int MaximumSegmentSizeGet() const { return mss.get([&] { return send<GetMaximumSegmentSize>(); }); }
//     void MaximumSegmentSizeSet(int v) { mss.set(v, [&] { send<SetMaximumSegmentSize>(v); }); }
//
// `ask` returns the server's value (a type that converts to T); an exception of `ask` or `send`
// leaves the copy unchanged.

#include <optional>
#include <utility>

namespace API {

enum class GetterRule { Cache, AskOnce, AskAlways, AskWhileUnset };

template <class T, GetterRule Rule> class CachedSetting {
public:
    // Unknown; a Cache setting must be given its first value.
    CachedSetting() { static_assert(Rule != GetterRule::Cache, "a cached setting starts with a value"); }
    explicit CachedSetting(T initial) : value_(std::move(initial)) {
        static_assert(Rule != GetterRule::AskAlways, "an ask-always setting keeps no value");
    }

    template <class Ask> T get(Ask&& ask) const {
        if constexpr (Rule == GetterRule::Cache) {
            return *value_;
        } else if constexpr (Rule == GetterRule::AskAlways) {
            return static_cast<T>(ask());
        } else if constexpr (Rule == GetterRule::AskOnce) {
            if (!value_) value_ = static_cast<T>(ask());
            return *value_;
        } else {
            if (value_) return *value_;
            return static_cast<T>(ask());
        }
    }
    // Only for Cache, which never asks.
    T get() const {
        static_assert(Rule == GetterRule::Cache, "this rule asks the server");
        return *value_;
    }

    template <class Send> void set(const T& value, Send&& send) {
        send();
        if constexpr (Rule != GetterRule::AskAlways) value_ = value;
    }

    // Whether the copy holds a value.
    bool known() const noexcept { return value_.has_value(); }
    // Stores a value the server has already taken (after a command that sets it as a side effect).
    void store(T value) {
        static_assert(Rule != GetterRule::AskAlways, "an ask-always setting keeps no value");
        value_ = std::move(value);
    }
    // Makes the copy unknown again (the next read asks, except under Cache).
    void forget() noexcept {
        if constexpr (Rule != GetterRule::Cache) value_.reset();
    }

private:
    mutable std::optional<T> value_;
};

}  // namespace API
