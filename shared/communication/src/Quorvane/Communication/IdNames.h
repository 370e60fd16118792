#pragma once
// Printable names of protocol enumerations (counter ids and the like): every area keeps a
// constant table of {id, name} rows and a text for numbers that have no row. A table is an
// array of IdName rows, built-in or std::array.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quorvane {
namespace Communication {

template <class Id> struct IdName {
    Id id;
    std::string_view name;
};

// The row of `id`, or nullptr when the table has none.
template <class Table, class Id> constexpr const IdName<Id>* FindIdName(const Table& table, Id id) {
    for (const IdName<Id>& row : table) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

template <class Id> constexpr auto IdNumber(Id id) { return static_cast<std::underlying_type_t<Id>>(id); }

// The name of `id`, or `fallback` for a number outside the table.
template <class Table, class Id> std::string NameOr(const Table& table, Id id, std::string_view fallback) {
    const IdName<Id>* row = FindIdName(table, id);
    return std::string(row ? row->name : fallback);
}

// The name of `id`, or `prefix` followed by the number in decimal in parentheses.
template <class Table, class Id> std::string NameOrNumber(const Table& table, Id id, std::string_view prefix) {
    if (const IdName<Id>* row = FindIdName(table, id)) return std::string(row->name);
    return std::string(prefix) + '(' + std::to_string(IdNumber(id)) + ')';
}

// Writes the name of `id`, or `prefix` followed by the number, in the stream's own number
// format, in parentheses.
template <class Table, class Id>
std::ostream& WriteNameOrNumber(std::ostream& os, const Table& table, Id id, std::string_view prefix) {
    if (const IdName<Id>* row = FindIdName(table, id)) return os << row->name;
    return os << prefix << '(' << IdNumber(id) << ')';
}

}  // namespace Communication
}  // namespace Quorvane
