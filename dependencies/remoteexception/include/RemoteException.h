#pragma once
// The base of the client API's exceptions: the server an error concerns, an error code and
// additional information, shown by what() as one tab-separated line.

#include <stdexcept>
#include <string>

class RemoteException : public std::runtime_error {
public:
    // The server text of an error made on this host, before any server is known.
    static constexpr const char* LocalHost = "localhost";

    // `message` is split at its first tab: the code before it, the additional information after it.
    // A message without a tab is all code.
    RemoteException(const std::string& server, const std::string& message);
    RemoteException(const std::string& server, const std::string& code, const std::string& additionalInfo);
    RemoteException(const RemoteException& other);
    RemoteException& operator=(const RemoteException& other) = default;
    ~RemoteException() override;

    // The server, then a tab and the code when there is one, then a tab and the additional
    // information when there is some.
    static std::string CreateExceptionString(const std::string& server, const std::string& code,
                                             const std::string& additionalInfo);

    // The text built at construction; assigning a member later does not rebuild it.
    const char* what() const noexcept override;

    const std::string& GetServer() const { return server; }
    const std::string& GetCode() const { return code; }
    const std::string& GetAdditionalInfo() const { return additionalInfo; }

protected:
    std::string server;
    std::string code;
    std::string additionalInfo;
    std::string text;
};
