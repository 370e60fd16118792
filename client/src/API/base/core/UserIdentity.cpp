/*
 * Asks the operating system for the host and user name and joins them as user@host. Each look-up
 * has its own fallback, so IdentifyUser yields a text even when one or both halves are marker
 * texts.
 */
#include "core/UserIdentity.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <system_error>
#include <vector>

#include "Quorvane/Logging/Logging.h"

namespace API {

namespace {

std::string ErrorText(int error) { return std::generic_category().message(error); }

}  // namespace

std::string GetHostName() {
    // The size passed below is one less than the buffer, so the last byte stays zero and ends the
    // name even if gethostname cuts it off.
    std::vector<char> name(1048576, '\0');
    if (::gethostname(name.data(), name.size() - 1) != 0) {
        // Copied first, because the string building and logging below may change errno.
        const int error = errno;
        const std::string line = "::gethostname failed with error code=" + std::to_string(error) +
                                 " error message=" + ErrorText(error);
        QUORVANE_LOG(Quorvane::Logging::ERROR) << line;
        std::cerr << line << std::endl;
        return "<UNKNOWN_HOST>";
    }
    return std::string(name.data());
}

std::string GetCurrentUserName() {
    char login[127] = {};
    const int loginError = ::getlogin_r(login, sizeof login);
    if (loginError == 0) {
        return login;
    }
    QUORVANE_LOG(Quorvane::Logging::INFO) << "::getlogin_r(): Could not get the username: " << ErrorText(loginError)
                                          << ", fall-back to '::getpwuid()'";

    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> work(16384);
    const int lookupError = ::getpwuid_r(::geteuid(), &entry, work.data(), work.size(), &found);
    if (found != nullptr) {
        return entry.pw_name;
    }

    // The look-up returns 0 when the user simply has no entry; the getlogin_r error is then the
    // one reported.
    const std::string line = "Could not get the username: " + ErrorText(lookupError != 0 ? lookupError : loginError);
    QUORVANE_LOG(Quorvane::Logging::ERROR) << line;
    std::cerr << line << std::endl;
    return "<UNKNOWN_USER>";
}

std::string IdentifyUser() {
    std::string user = GetCurrentUserName();
    return user + "@" + GetHostName();
}

}  // namespace API
