#pragma once
// The client's identity, sent to servers as the owner of the objects a client creates. The
// look-ups never throw: a failure is logged, written to standard error, and replaced by a
// marker text.

#include <string>

namespace API {

// The host name; "<UNKNOWN_HOST>" when the system cannot tell it.
std::string GetHostName();

// The login name, else the name of the effective user in the password database;
// "<UNKNOWN_USER>" when neither is known.
std::string GetCurrentUserName();

// The user name, "@" and the host name.
std::string IdentifyUser();

}  // namespace API
