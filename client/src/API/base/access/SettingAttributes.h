#pragma once
// The settings of a protocol client as description attributes, from a table of rows
// (attribute name, text of the getter's value):
//
//     const SettingAttribute<DHCPv4Protocol> Settings[] = {
//         {"InitialDiscoverTimeout", SettingTextOf<DHCPv4Protocol, &DHCPv4Protocol::DiscoverInitialTimeoutGet>},
//     };
//     RegisterSettings(*this, Settings);
//
// Nothing is cached: each printing calls the getter. Times (long long nanoseconds) print as
// durations, counts in decimal, flags as "1" or "0", policies as their text.

#include <cstddef>
#include <string>

#include "access/RetransmissionPolicy.h"
#include "core/Duration.h"

namespace API {
namespace Detail {

inline std::string SettingText(long long nanoseconds) { return Duration(nanoseconds).toString(); }
inline std::string SettingText(int count) { return std::to_string(count); }
inline std::string SettingText(bool flag) { return flag ? "1" : "0"; }
inline std::string SettingText(RetransmissionPolicy policy) { return ConvertRetransmissionPolicyToString(policy); }

}  // namespace Detail

template <class Owner> struct SettingAttribute {
    const char* name;
    std::string (*text)(const Owner& owner);
};

template <class Owner, auto Getter> std::string SettingTextOf(const Owner& owner) {
    return Detail::SettingText((owner.*Getter)());
}

template <class Owner, std::size_t N> void RegisterSettings(Owner& owner, const SettingAttribute<Owner> (&table)[N]) {
    for (const SettingAttribute<Owner>& row : table)
        owner.RegisterAttributeImpl(row.name, [&owner, text = row.text] { return text(owner); });
}

}  // namespace API
