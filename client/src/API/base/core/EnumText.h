#pragma once
// Enumerations with texts: one constant table of {value, text} rows per enumeration gives its
// converter, its parser and its stream output, so the three always agree.
//
//     const auto sMethods = MakeEnumTextTable<HTTPRequestMethod>(
//         {{HTTPRequestMethod::Get, "GET"}, {HTTPRequestMethod::Put, "PUT"}}, EnumTextMatch::IgnoreCase);
//     std::string ConvertHTTPRequestMethodToString(HTTPRequestMethod m) { return sMethods.text(m); }
//     HTTPRequestMethod ParseHTTPRequestMethodFromString(const std::string& t) { return sMethods.parse(t); }
//     std::ostream& operator<<(std::ostream& out, HTTPRequestMethod m) { return sMethods.write(out, m); }
//
// - text (and write) of a value without a row raises API::InvalidEnumException<E> with the
//   value; write then writes nothing. writeOrInvalid, for outputs that never raise, writes
//   "(Invalid: <number>)" for it instead.
// - parse compares the whole text, without trimming, either ignoring the letter case of both
//   sides (API::StringToLower) or byte for byte; the first matching row in table order wins. A
//   text without a match raises API::PrivateExceptions::ParseEnumException whose info is the
//   table's prefix followed by the text as given ("HTTPRequestStatus: Sched"), or whatever the
//   table's own failure function raises for the text.
//
// Tables are constant data and the functions keep no state, so any thread may use them.

#include <array>
#include <cstddef>
#include <ostream>
#include <string>

#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"
#include "core/TextUtilities.h"

namespace API {

template <class E> struct EnumText {
    E value;
    const char* text;
};

enum class EnumTextMatch { IgnoreCase, Exact };

template <class E, std::size_t N> class EnumTextTable {
public:
    // Raises the error for a text that matches no row; must not return.
    using ParseFailure = void (*)(const std::string& text);

    constexpr EnumTextTable(const std::array<EnumText<E>, N>& rows, EnumTextMatch match, const char* prefix,
                            ParseFailure failure)
        : rows_(rows), match_(match), prefix_(prefix), failure_(failure) {}

    // The row's text, or null for a value without a row.
    const char* find(E value) const noexcept {
        for (const EnumText<E>& row : rows_)
            if (row.value == value) return row.text;
        return nullptr;
    }

    std::string text(E value) const {
        if (const char* text = find(value)) return text;
        throw InvalidEnumerator(value);
    }

    E parse(const std::string& text) const {
        if (match_ == EnumTextMatch::Exact) {
            for (const EnumText<E>& row : rows_)
                if (text == row.text) return row.value;
        } else {
            const std::string lowered = StringToLower(text);
            for (const EnumText<E>& row : rows_)
                if (lowered == StringToLower(row.text)) return row.value;
        }
        if (failure_ != nullptr) failure_(text);
        throw PrivateExceptions::ParseEnumException(prefix_ + text);
    }

    std::ostream& write(std::ostream& out, E value) const { return out << text(value); }

    std::ostream& writeOrInvalid(std::ostream& out, E value) const {
        if (const char* row = find(value)) return out << row;
        return out << "(Invalid: " << static_cast<long long>(value) << ")";
    }

    const std::array<EnumText<E>, N>& rows() const noexcept { return rows_; }

private:
    std::array<EnumText<E>, N> rows_;
    EnumTextMatch match_;
    const char* prefix_;
    ParseFailure failure_;
};

// The table of E from its rows; `prefix` starts the info of the parse error.
template <class E, std::size_t N>
constexpr EnumTextTable<E, N> MakeEnumTextTable(const EnumText<E> (&rows)[N], EnumTextMatch match,
                                                const char* prefix = "",
                                                typename EnumTextTable<E, N>::ParseFailure failure = nullptr) {
    std::array<EnumText<E>, N> copy{};
    for (std::size_t i = 0; i < N; ++i) copy[i] = rows[i];
    return EnumTextTable<E, N>(copy, match, prefix, failure);
}

}  // namespace API
