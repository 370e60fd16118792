// The captured bytes of an HTTP client as the client's CaptureGet makes them: each call replaces
// the object before, a failed fetch keeps it, and the client's removal releases it. Run under
// AddressSanitizer too, where a replaced object that is still touched shows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "capture/CapturedHTTPData.h"
#include "core/PublicExceptions.h"
#include "http/HTTPClient.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/HTTPClient.h"
#include "support/TrafficServerTestSupport.h"

namespace {

using namespace ServerTest;
namespace Client = Quorvane::Communication::HTTP::Client;

// Each fetch answers "<n>\0<n>" for the n-th fetch, with zero bytes inside; the third is refused.
ServerOptions CaptureServer(std::atomic<int>& fetches) {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
    options.moreCommands = [&fetches](Quorvane::RPC::Server& server) {
        server.add<Client::Create>([](const RemoteId&) { return RemoteId(300LL); });
        server.add<Client::Destroy>([](const RemoteId&) {});
        server.add<Client::GetCapture>([&fetches](const RemoteId& client) -> std::string {
            EXPECT_EQ(client, RemoteId(300LL));
            const int n = ++fetches;
            if (n == 3) throw Comm::ConfigError("nothing kept");
            return std::to_string(n) + std::string(1, '\0') + std::to_string(n);
        });
    };
    return options;
}

TEST(CapturedHTTPData, EachFetchReplacesTheObjectBeforeAndAFailedOneKeepsIt) {
    std::atomic<int> fetches{0};
    Session s(CaptureServer(fetches));
    API::ZephrodynePort* port = s.api->PortCreate("nontrunk-1");
    API::HTTPClient* client = port->ProtocolHttpClientAdd();

    API::CapturedHTTPData* first = client->CaptureGet();
    EXPECT_EQ(first->HttpBytesGet(), std::string("1\0" "1", 3));
    API::CapturedHTTPData* second = client->CaptureGet();
    EXPECT_NE(second, first);
    EXPECT_THROW(client->CaptureGet(), API::ConfigError);
    EXPECT_EQ(second->HttpBytesGet(), std::string("2\0" "2", 3));
    second->Refresh();
    EXPECT_EQ(fetches, 3);

    const std::string path = ::testing::TempDir() + "http-bytes" + std::to_string(::getpid());
    second->HttpBytesSave(path);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), second->HttpBytesGet());
    std::remove(path.c_str());

    client->CaptureClear();
    client->CaptureClear();
    EXPECT_EQ(client->CaptureGet()->HttpSizeGet(), 3u);
    port->ProtocolHttpClientRemove(*client);
}

}  // namespace
