// The session information that an HTTP server keeps per client identifier: the session's own
// Destroy asks its server to let it go, which removes the server object of that session only, and
// the next request for the identifier makes a new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "http/HTTPServer.h"
#include "http/HTTPSessionInfo.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/HTTPServer.h"
#include "Quorvane/Communication/Commands/HTTPSessionInfo.h"
#include "support/TrafficServerTestSupport.h"

namespace {

using namespace ServerTest;
using Lines = std::vector<std::string>;
namespace Info = Comm::HTTP::SessionInfo;

class Log {
public:
    void record(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
    }
    Lines lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    long count(const std::string& line) const {
        const Lines all = lines();
        return std::count(all.begin(), all.end(), line);
    }

private:
    mutable std::mutex mutex_;
    Lines lines_;
};

// An HTTP server (id 800) whose session information for a client gets ids 701, 702, ...: a size
// request of 4096 bytes by GET, with empty results.
ServerOptions WithHttpServer(Log& log) {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
    options.moreCommands = [&log](Quorvane::RPC::Server& server) {
        server.add<Comm::HTTP::Server::Create>([&log](const RemoteId&) {
            log.record("HTTP.Server.Create");
            return RemoteId(800LL);
        });
        server.add<Comm::HTTP::Server::Destroy>([&log](const RemoteId&) { log.record("HTTP.Server.Destroy"); });
        auto next = std::make_shared<long long>(700);
        server.add<Info::CreateServerInfoForClient>([&log, next](const RemoteId&, const std::string& client) {
            log.record("HTTP.SessionInfo.CreateServerInfoForClient " + client);
            return RemoteId(++*next);
        });
        server.add<Info::Destroy>([&log](const RemoteId& id) { log.record("HTTP.SessionInfo.Destroy " + id.toString()); });
        server.add<Info::GetRequestType>([](const RemoteId&) { return Comm::HTTP::RequestType::Size; });
        server.add<Info::GetRequestValue>([](const RemoteId&) { return 4096LL; });
        server.add<Info::GetMethod>([](const RemoteId&) { return std::string("GET"); });
        server.add<Info::GetCumulativeSnapshot>([](const RemoteId&) { return Info::Result(); });
    };
    return options;
}

TEST(HTTPSessionInfoTest, AServerSessionsOwnDestroyReleasesItFromItsServerOnly) {
    Log log;
    Session s(WithHttpServer(log));
    API::ZephrodynePort* port = s.api->PortCreate("nontrunk-1");
    API::HTTPServer* server = port->ProtocolHttpServerAdd();
    API::HTTPSessionInfo* first = server->HttpSessionInfoGet("client-A");
    API::HTTPSessionInfo* other = server->HttpSessionInfoGet("client-B");
    ASSERT_EQ(server->HttpSessionInfoGet("client-A"), first);
    EXPECT_EQ(first->ServerClientIdGet(), "client-A");

    first->Destroy();
    port->MDLGet();  // a request after the Destroy: the one-way Destroy arrived before it
    EXPECT_EQ(log.lines().back(), "HTTP.SessionInfo.Destroy 701");
    EXPECT_EQ(log.count("HTTP.SessionInfo.CreateServerInfoForClient client-A"), 1);

    // The other client's session stays; the destroyed one is made again on request.
    EXPECT_EQ(server->HttpSessionInfoGet("client-B"), other);
    API::HTTPSessionInfo* again = server->HttpSessionInfoGet("client-A");
    EXPECT_EQ(again->ServerClientIdGet(), "client-A");
    EXPECT_EQ(log.count("HTTP.SessionInfo.CreateServerInfoForClient client-A"), 2);

    // Removing the server releases both sessions, then the server itself.
    port->ProtocolHttpServerRemove(*server);
    port->MDLGet();
    const Lines lines = log.lines();
    ASSERT_GE(lines.size(), 3u);
    Lines sessions(lines.end() - 3, lines.end() - 1);
    std::sort(sessions.begin(), sessions.end());
    EXPECT_EQ(sessions, (Lines{"HTTP.SessionInfo.Destroy 702", "HTTP.SessionInfo.Destroy 703"}));
    EXPECT_EQ(lines.back(), "HTTP.Server.Destroy");
    EXPECT_EQ(log.count("HTTP.SessionInfo.Destroy 701"), 1);
}

}  // namespace
