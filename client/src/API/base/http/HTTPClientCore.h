#pragma once
// What the two HTTP clients share: the request a traffic port sends (HTTPClient) and the one an
// endpoint agent's device sends (HTTPClientMobile). Both are the client's object of the HTTP
// client area, made by the area's Create with the owner's id and torn down by its Destroy, with
// the same request settings, identities, status and session information. A form states what
// tells the two apart, one line each:
//
// - its class, the class it builds on and the owner that makes it;
// - the request type of a new client (a port's counts a size, an agent's a duration);
// - whether a port number is checked before it is sent (tcp/TCPPortNumber.h; a port's only);
// - whether an unknown server address or port that the server answered is asked again on the
//   next read (an agent's: an empty address or the port -1) or kept (a port's).
//
// The settings follow the getter rules of core/CachedSetting.h: method (GET), request size or
// duration, rate limit and type of service are kept from the start; server address and port and
// server-client id are asked once; local port, client and server ids and the status are asked on
// every read. (The history sampling is each form's own.)

#include <string>

#include "core/AbstractObject.h"
#include "core/CachedSetting.h"
#include "core/ChildObject.h"
#include "core/RemoteObject.h"
#include "core/SchedulableObject.h"
#include "http/HTTPEnums.h"
#include "Quorvane/Communication/Commands/HTTPClient.h"

namespace API {

class Ambrovant;
class HTTPClient;
class HTTPClientMobile;
class HTTPResultHistory;
class HTTPResultSnapshot;
class HTTPSessionInfo;
class ZephrodynePort;

struct HTTPClientPortTraits {
    using Self = HTTPClient;
    using Base = SchedulableObject;
    using Owner = ZephrodynePort;
    static constexpr HTTPRequestType FirstRequestType = HTTPRequestType::Size;
    static constexpr bool ChecksPortNumbers = true;
    static constexpr bool AsksAgainWhenUnknown = false;
};

struct HTTPClientAgentTraits {
    using Self = HTTPClientMobile;
    using Base = AbstractObject;
    using Owner = Ambrovant;
    static constexpr HTTPRequestType FirstRequestType = HTTPRequestType::Duration;
    static constexpr bool ChecksPortNumbers = false;
    static constexpr bool AsksAgainWhenUnknown = true;
};

template <class Traits>
class HTTPClientCore : public Traits::Base,
                       public RemoteObject<typename Traits::Self, Quorvane::Communication::HTTP::Client::Destroy> {
    using Remote = RemoteObject<typename Traits::Self, Quorvane::Communication::HTTP::Client::Destroy>;

public:
    HTTPClientCore(const HTTPClientCore&) = delete;
    HTTPClientCore& operator=(const HTTPClientCore&) = delete;
    ~HTTPClientCore() override;


    // Size and duration share one value: the last set wins and the other reads 0.
    void RequestSizeSet(long long bytes);
    long long RequestSizeGet() const;
    void RequestDurationSet(long long nanoseconds);
    long long RequestDurationGet() const;
    // Bytes per second; 0 is no limit.
    void RequestRateLimitSet(long long bytesPerSecond);
    long long RequestRateLimitGet() const;
    // The method travels as its canonical upper-case text. A value without a text raises
    // InvalidEnumException, a text without a method ParseEnumException; nothing is sent then.
    void HttpMethodSet(HTTPRequestMethod method);
    void HttpMethodSet(const std::string& method);
    HTTPRequestMethod HttpMethodGet() const;
    // An empty address counts as none: the next read asks.
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void RemotePortSet(int port);
    int RemotePortGet() const;
    void LocalPortSet(int port);
    int LocalPortGet() const;
    void TypeOfServiceSet(int value);
    int TypeOfServiceGet() const;

    std::string ClientIdGet() const;
    std::string ServerIdGet() const;
    std::string ServerClientIdGet() const;
    // A wire status outside the table raises InvalidEnumException.
    HTTPRequestStatus RequestStatusGet() const;

    // Made on first use (again after HttpSessionInfoDestroy), then the same object.
    HTTPSessionInfo* HttpSessionInfoGet();
    void HttpSessionInfoDestroy();
    HTTPResultSnapshot* ResultGet();
    HTTPResultHistory* ResultHistoryGet();

protected:
    // Object `name` below `owner`; creates the server object with the owner's id (its error
    // leaves the constructor).
    HTTPClientCore(typename Traits::Owner& owner, const char* name);

    // "Local.Port", "Remote.Address", "Remote.Port", "Request.Duration", "Request.Method",
    // "Request.Size", "ClientId", "ServerClientId", "ServerId" on the client.
    void RegisterRequestAttributes();

    template <class T> using AskOnce = CachedSetting<T, GetterRule::AskOnce>;
    template <class T> using Kept = CachedSetting<T, GetterRule::Cache>;

    // The server's address and port as the server last gave them (also through the port form's
    // request URI).
    // Mutable: a read may forget an unknown answer (AsksAgainWhenUnknown).
    mutable AskOnce<std::string> remoteAddress_;
    mutable AskOnce<int> remotePort_;
    // The session information; the form's class releases it where its tear-down says.
    ChildObject<HTTPSessionInfo> session_;

private:
    // Sends the request's size or duration, then keeps it as the one request value.
    template <class Command> void setRequest(HTTPRequestType type, long long value);
    // The request value when the request is of `type`, else 0.
    long long requestValue(HTTPRequestType type) const;
    // The port as the commands take it; a form that does not check it leaves its range check to
    // the command's argument type (Quorvane::Communication::InvalidConfig below 1).
    Quorvane::Communication::TCP::PortNumber checkedPort(int port);

    Kept<HTTPRequestMethod> method_{HTTPRequestMethod::Get};
    HTTPRequestType requestType_ = Traits::FirstRequestType;
    long long requestValue_ = 0;
    Kept<long long> rateLimit_{0};
    AskOnce<std::string> serverClientId_;
    Kept<int> typeOfService_{0};
};

extern template class HTTPClientCore<HTTPClientPortTraits>;
extern template class HTTPClientCore<HTTPClientAgentTraits>;

}  // namespace API
