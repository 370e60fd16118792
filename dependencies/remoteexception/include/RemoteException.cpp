/*
 * Builds the one-line text of an error once, in the constructor, and keeps it beside the fields it
 * came from. Both constructors go through CreateExceptionString, so a split message and separately
 * given fields read alike.
 */
#include "RemoteException.h"

namespace {
const char* const kBaseText = "RemoteException";
}

RemoteException::RemoteException(const std::string& server, const std::string& message)
    : std::runtime_error(kBaseText), server(server) {
    const std::string::size_type tab = message.find('\t');
    if (tab == std::string::npos) {
        code = message;
    } else {
        code = message.substr(0, tab);
        // Later tabs stay in the information: "a\tb\tc" gives code "a" and information "b\tc".
        additionalInfo = message.substr(tab + 1);
    }
    text = CreateExceptionString(this->server, code, additionalInfo);
}

RemoteException::RemoteException(const std::string& server, const std::string& code,
                                 const std::string& additionalInfo)
    : std::runtime_error(kBaseText),
      server(server),
      code(code),
      additionalInfo(additionalInfo),
      text(CreateExceptionString(server, code, additionalInfo)) {}

RemoteException::RemoteException(const RemoteException& other) = default;

RemoteException::~RemoteException() = default;

std::string RemoteException::CreateExceptionString(const std::string& server, const std::string& code,
                                                   const std::string& additionalInfo) {
    std::string result = server;
    // An empty field drops its tab too, so a code alone and information alone look the same in the
    // text.
    if (!code.empty()) {
        result += '\t';
        result += code;
    }
    if (!additionalInfo.empty()) {
        result += '\t';
        result += additionalInfo;
    }
    return result;
}

// The pointer is into `text`, so it lasts only until that member changes or the exception is
// destroyed.
const char* RemoteException::what() const noexcept { return text.c_str(); }
