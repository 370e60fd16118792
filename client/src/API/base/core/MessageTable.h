#pragma once
// The message table: the text of every API exception, looked up by its message key (the
// unqualified name of the exception's class). A template holds at most one "%s", where the
// exception's info goes.

#include <map>
#include <string>

namespace API {

// The template of `key`, or `key` itself when the table has no row for it. The first call
// builds the table; it is never destroyed, so code running at process exit may still use it.
std::string GetErrorMessage(const std::string& key);

// The text for `key` with `info`:
// - info given: every "%s" of the template replaced by the info, or, when the template has no
//   "%s", the template followed by ". Info: " and the info;
// - info empty: every ": %s" removed, then every remaining "%s" replaced by "(null)".
// Inserted text is never searched again, so an info containing "%s" stays as it is.
std::string GetErrorMessage(const std::string& key, const std::string& info);

// Whether `text` (a template, not a key) contains "%s".
bool ErrorMessageHasArgument(const std::string& text);

namespace Detail {

// The separator and placeholder that are removed together when there is no info.
inline constexpr const char* OptionalArg = ": %s";

// A fresh copy of the table, rows inserted in their fixed order (the first row of a key wins).
std::map<std::string, std::string> GenerateErrorMessages();

}  // namespace Detail
}  // namespace API
