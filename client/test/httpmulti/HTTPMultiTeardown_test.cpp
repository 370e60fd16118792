// Tear-down of the HTTP multi-client and multi-server: removing one from its port sends its
// Destroy without waiting (also when the server refuses it) and releases its history before its
// snapshot; the results send nothing of their own.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "httpmulti/HTTPMultiClient.h"
#include "httpmulti/HTTPMultiResultHistory.h"
#include "httpmulti/HTTPMultiResultSnapshot.h"
#include "httpmulti/HTTPMultiServer.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/HTTPMultiClient.h"
#include "Quorvane/Communication/Commands/HTTPMultiServer.h"
#include "support/ObjectTestSupport.h"
#include "support/TrafficServerTestSupport.h"

namespace {

using namespace ServerTest;
using Lines = std::vector<std::string>;

// Collects one line per command handled by the server. The lock lets the handlers append while the
// test body reads.
class Log {
public:
    void record(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
    }
    // Returns a copy taken under the lock, so the caller can inspect it while further commands are
    // being recorded.
    Lines lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }

private:
    // Mutable so that the const reader can lock it.
    mutable std::mutex mutex_;
    Lines lines_;
};

// The commands of the two areas.
struct ClientArea {
    using Create = Comm::HTTP::MultiClient::Create;
    using Destroy = Comm::HTTP::MultiClient::Destroy;
    using GetCumulativeSnapshot = Comm::HTTP::MultiClient::GetCumulativeSnapshot;
    using GetHistory = Comm::HTTP::MultiClient::GetHistory;
};
// Uses the same member names as ClientArea, which is what lets AddArea be instantiated for either
// one. A command added to one must be added to the other if AddArea is to register it.
struct ServerArea {
    using Create = Comm::HTTP::MultiServer::Create;
    using Destroy = Comm::HTTP::MultiServer::Destroy;
    using GetCumulativeSnapshot = Comm::HTTP::MultiServer::GetCumulativeSnapshot;
    using GetHistory = Comm::HTTP::MultiServer::GetHistory;
};

// The commands of one area: Create gives `id`, Destroy is refused, the results are empty.
template <class Area> void AddArea(Quorvane::RPC::Server& server, Log& log, const std::string& name, long long id) {
    // The name and id are captured by value because the handlers run after AddArea has returned.
    // The log is captured by reference, so it must outlive the server; the tests declare it before
    // the Session.
    server.add<typename Area::Create>([&log, name, id](const RemoteId&) {
        log.record(name + ".Create");
        return RemoteId(id);
    });
    // The line is recorded before the throw, so a refused Destroy still shows up in the log.
    server.add<typename Area::Destroy>([&log, name](const RemoteId& object) {
        log.record(name + ".Destroy " + object.toString());
        throw Comm::TechnicalError("already gone");
    });
    // Both areas answer with the MultiClient result types, so this one template serves the server
    // area as well.
    server.add<typename Area::GetCumulativeSnapshot>([&log, name](const RemoteId& object) {
        log.record(name + ".GetCumulativeSnapshot " + object.toString());
        return Comm::HTTP::MultiClient::Counters();
    });
    server.add<typename Area::GetHistory>([&log, name](const RemoteId& object) {
        log.record(name + ".GetHistory " + object.toString());
        return Comm::HTTP::MultiClient::History();
    });
}

// The two areas get different ids, 800 and 900, so a command sent to the wrong object is visible
// in the recorded line.
ServerOptions MultiServer(Log& log) {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
    options.moreCommands = [&log](Quorvane::RPC::Server& server) {
        AddArea<ClientArea>(server, log, "HTTP.MultiClient", 800);
        AddArea<ServerArea>(server, log, "HTTP.MultiServer", 900);
    };
    return options;
}

// The handles released while `release` runs, in order.
template <class Release> Lines Finalized(Release release) {
    // The capture starts right before the release, so objects finalized earlier do not appear in
    // the result.
    TreeTest::LogCapture log;
    release();
    Lines handles;
    for (const auto& line : log.lines())
        if (line.second.rfind("Finalizing ", 0) == 0) handles.push_back(line.second.substr(11));
    // Keeps only lines that begin with "Finalizing " and cuts off those 11 characters, leaving the
    // bare handle text.
    return handles;
}

// The parent's own line comes first, then its children's, because finalizing the client is logged
// before it releases its results.
const Lines ResultsOfClient{"API::ChildObject<API::HTTPMultiClient>*", "API::ChildObject<API::HTTPMultiResultHistory>*",
                            "API::ChildObject<API::HTTPMultiResultSnapshot>*"};

TEST(HTTPMultiTeardown, ClientSendsItsDestroyAndReleasesHistoryBeforeSnapshot) {
    Log log;
    Session s(MultiServer(log));
    API::ZephrodynePort* port = s.api->PortCreate("nontrunk-1");
    API::HTTPMultiClient* client = port->ProtocolHttpMultiClientAdd();
    API::HTTPMultiResultSnapshot* snapshot = client->ResultGet();
    API::HTTPMultiResultHistory* history = client->ResultHistoryGet();
    // Asking again must return the same objects. The exact log comparison below also shows that
    // the second calls sent no further request.
    EXPECT_EQ(client->ResultGet(), snapshot);
    EXPECT_EQ(client->ResultHistoryGet(), history);
    EXPECT_EQ(snapshot->ParentGet(), client);
    EXPECT_EQ(log.lines(), (Lines{"HTTP.MultiClient.Create", "HTTP.MultiClient.GetCumulativeSnapshot 800",
                                  "HTTP.MultiClient.GetHistory 800"}));

    // The server refuses this Destroy, yet the removal must not throw and the port's list must be
    // empty afterwards.
    EXPECT_EQ(Finalized([&] { port->ProtocolHttpMultiClientRemove(*client); }), ResultsOfClient);
    EXPECT_TRUE(port->ProtocolHttpMultiClientGet().empty());
    port->MDLGet();  // a request after the removal: anything the removal sent arrived before it
    EXPECT_EQ(log.lines().back(), "HTTP.MultiClient.Destroy 800");
    // Three lines from before the removal plus the one Destroy make four; a command sent by the
    // snapshot or history would raise the count.
    EXPECT_EQ(log.lines().size(), 4u);
}

TEST(HTTPMultiTeardown, ServerSendsItsDestroyAndReleasesHistoryBeforeSnapshot) {
    Log log;
    Session s(MultiServer(log));
    API::ZephrodynePort* port = s.api->PortCreate("nontrunk-1");
    API::HTTPMultiServer* server = port->ProtocolHttpMultiServerAdd();
    // The history is fetched before the snapshot here, the reverse of the client test, and the
    // release order stays the same. It therefore does not follow from the order of creation.
    server->ResultHistoryGet();
    server->ResultGet();
    EXPECT_EQ(Finalized([&] { port->ProtocolHttpMultiServerRemove(*server); }),
              (Lines{"API::ChildObject<API::HTTPMultiServer>*", "API::ChildObject<API::HTTPMultiResultHistory>*",
                     "API::ChildObject<API::HTTPMultiResultSnapshot>*"}));
    port->MDLGet();
    EXPECT_EQ(log.lines().back(), "HTTP.MultiServer.Destroy 900");
}

TEST(HTTPMultiTeardown, ThePortReleasesItsMultiClientsAndServersWithIt) {
    Log log;
    Session s(MultiServer(log));
    API::ZephrodynePort* port = s.api->PortCreate("nontrunk-1");
    // Only the client gets a result object; the server is torn down without one, so both cases
    // pass through the port's release.
    port->ProtocolHttpMultiClientAdd()->ResultGet();
    port->ProtocolHttpMultiServerAdd();
    s.api->PortDestroy(*port);
    // The first port is gone, so a new one carries the request that shows the earlier one-way
    // messages have arrived.
    s.api->PortCreate("nontrunk-1")->MDLGet();
    const Lines lines = log.lines();
    // Only the last two lines are compared. The multi-servers go before the multi-clients,
    // although the client was added first.
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"HTTP.MultiServer.Destroy 900", "HTTP.MultiClient.Destroy 800"}));
}

}  // namespace
