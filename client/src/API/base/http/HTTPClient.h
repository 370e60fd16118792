#pragma once
// One stateful HTTP request that a traffic port sends over TCP to an HTTP server (a port's HTTP
// server or any server it can reach): its settings, its start (at once, by its own schedule, or
// in a schedule group), its status with two bounded waits, and the session information with the
// session's results.
//
// Every setting is one command; the object keeps copies by the getter rules of
// core/CachedSetting.h, and a setter stores its value only after the server accepted it:
// - kept from the start, never asked: method (GET), request size or duration, rate limit, page,
//   start type, initial time to wait, capture and latency switches, type of service, flow label;
// - asked once, then kept: server address (an empty one counts as unknown), server port, maximum
//   segment size, receive window scale, server-client id, the four history sampling settings;
// - kept once set here, asked on every read before: TCP Prague;
// - asked on every read: local port, URI, client and server ids, status, the session and finished
//   flags, receive window initial size, window scaling switch, slow-start threshold, algorithm.
//
// Port numbers below 1 are refused before anything is sent (tcp/TCPPortNumber.h).

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/GroupSchedulableObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "http/HTTPClientCore.h"
#include "http/HTTPEnums.h"
#include "http/HTTPHistorySampling.h"
#include "port/PortChildLists.h"
#include "tcp/TCPEnums.h"
#include "tcp/TCPOptions.h"

namespace API {

class CapturedHTTPData;
class HTTPResultHistory;
class HTTPResultSnapshot;
class HTTPSessionInfo;
class ZephrodynePort;
struct HTTPClientSettings;

// The request settings, identities, status and session information: HTTPClientCore.h; the TCP
// options (the rules above; the algorithm travels as its lower-case text): tcp/TCPOptions.h; the
// history sampling: http/HTTPHistorySampling.h.
class HTTPClient : public HTTPClientCore<HTTPClientPortTraits>,
                   public GroupSchedulableObject,
                   public TCPOptions<HTTPClient, HTTPClientSettings>,
                   public HTTPHistorySampling<HTTPClient, HTTPClientSettings>,
                   public proxy::Proxiable<HTTPClient> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::HTTPClient;

    enum class RequestStartType : int { Direct = 0, Scheduled = 1 };

    // Object name "HTTPClient" below `port`; creates the server object (its error leaves the
    // constructor). Only the port's ProtocolHttpClientAdd builds one.
    explicit HTTPClient(ZephrodynePort& port);
    ~HTTPClient() override;

    // 26 attributes; several ask the server when printed.
    void RegisterAttributes() override;
    // Releases the captured bytes, the session information, then the schedules, then sends the
    // client's Destroy
    // without waiting; errors are swallowed.
    void Finalize() override;

    // ---- request and addressing ----------------------------------------------------------------
    void RequestPageSet(const std::string& page);
    std::string RequestPageGet() const;
    // The server splits the URI into address, port and page, which are stored only when the
    // whole reply reads: a port that is not a decimal 32-bit integer raises
    // boost::bad_lexical_cast and stores nothing (the server has taken the URI all the same).
    // Parts the reply lacks stay.
    void RequestUriSet(const std::string& uri);
    std::string RequestUriGet() const;

    // ---- start, status and waits ---------------------------------------------------------------
    void RequestStart();
    void RequestStop();
    // Scheduled makes the client's request-page schedule (when it has none) and gives every
    // schedule the initial time to wait; Direct removes every schedule. Setting the type the
    // client has sends nothing. A refused type keeps the type the client had; a schedule made
    // for a refused Scheduled stays (the next attempt makes no other).
    void RequestStartTypeSet(RequestStartType type);
    RequestStartType RequestStartTypeGet() const;
    // Nanoseconds; sent to every schedule while the start type is Scheduled (a schedule that
    // script code run by a wait drops is passed over).
    void RequestInitialTimeToWaitSet(long long nanoseconds);
    long long RequestInitialTimeToWaitGet();
    // The one schedule type of the client: the request-page schedule (a new object the caller
    // owns); std::runtime_error "Invalid schedule type" for any other type.
    Schedule* createSchedule(const std::type_info& type);

    bool HasError() const;
    bool FinishedGet() const;
    bool HasSession() const;
    // The error the server recorded: empty without one, "No error message available." for a
    // technical error, the message text of a domain error. An UnsupportedFeature is a domain error
    // too, the one of a server that does not list "HTTP.Client.RethrowException" included; only a
    // lost connection (ZephrodyneServerUnreachable) raises.
    std::string ErrorMessageGet() const;

    // Poll the status with a growing interval until the request is running or finished
    // (finished), or the time-out (nanoseconds, spent on sleeping only) is used up (false). See
    // Detail::WaitForRequest for the statuses that raise.
    bool WaitUntilConnected(long long timeout);
    bool WaitUntilFinished(long long timeout);

    // ---- IP header, capture, latency -----------------------------------------------------------
    void FlowLabelSet(int label);
    int FlowLabelGet() const;
    void CaptureEnable(bool enable = true);
    bool IsCaptureEnabled() const;
    // A new object with the bytes the server captured for this client, on every call; it takes
    // the place of the previous one, which goes once the new one is made. When the new one
    // cannot be made, the error leaves and the previous one stays.
    CapturedHTTPData* CaptureGet();
    // Releases the captured bytes' object, if any; sends nothing.
    void CaptureClear();
    void LatencyEnable(bool enable = true);
    bool IsLatencyEnabled() const;

private:
    class Impl;
    PrivateState<HTTPClient, Impl> impl_;
};

extern template class TCPOptions<HTTPClient, HTTPClientSettings>;
extern template class HTTPHistorySampling<HTTPClient, HTTPClientSettings>;

// "direct", "scheduled"; InvalidEnumException otherwise.
std::string ConvertRequestStartTypeToString(HTTPClient::RequestStartType type);
// Ignores letter case; ParseEnumException "RequestStartType: <text>" otherwise.
HTTPClient::RequestStartType ParseRequestStartType(std::string text);

namespace Detail {

// The two waits of an HTTP client, with their requests and sleeps handed in (so that tests can
// count them). `poll` reads the status; `sleep` sleeps the given nanoseconds; `onError` runs for
// the status Error (it may raise the server's recorded error).
//
// Connected: Running or Finished gives true; Configuration raises
// PrivateExceptions::InvalidActionForState, Stopped ConfigError, Error (after onError)
// TechnicalError, each with the status as info. Scheduled and Connecting wait: from 100 ms, the
// step sleeps while it is below the time left, then the rest is slept once and a last poll made.
// Finished: Finished gives true; Configuration and Stopped raise InvalidActionForState; Error
// raises what onError raises, else TechnicalError "Error". Scheduled, Connecting and Running
// wait: from 50 ms, the step sleeps while more than a second is left, then the rest at once.
//
// Each step is a tenth longer than the one before (whole milliseconds, truncated), at most 1000
// ms. A time-out of 0 or less polls once. Every poll after the first follows a sleep that spends
// the budget, so a wait always ends.
enum class RequestWait { Connected, Finished };
bool WaitForRequest(RequestWait goal, long long timeout, const std::function<HTTPRequestStatus()>& poll,
                    const std::function<void(long long)>& sleep, const std::function<void()>& onError);

// The port text of a request URI reply: an optional sign and one or more decimal digits within
// the 32-bit range ("-0" is 0); boost::bad_lexical_cast otherwise.
int ParseUriPort(const std::string& text);

}  // namespace Detail

}  // namespace API
