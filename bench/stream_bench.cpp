// Costs of building transmit streams and of refreshing their results, against a traffic server
// on loopback (127.0.0.1) in the same process, on the RPC server half:
//   a. building and configuring 1,000 streams with one frame each on one port (stream, frame
//      count, gap, frame, its bytes, its time tag switched on: 7 requests per stream), beside the
//      same number of plain round trips of an empty command (the floor);
//   b. refreshing the snapshots and histories of those 1,000 streams with one ResultsRefresh
//      (one batched request per result class) and one by one (2,000 requests).
// Each round builds its streams, refreshes them and removes them; the program runs 3 rounds (or
// --rounds N) and prints each figure's rounds with their minimum, median and maximum (Rounds.h).
// Run by hand: build/bench/stream_bench [streams] [--rounds N]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Rounds.h"
#include "frame/Frame.h"
#include "frame/FrameTagTx.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/Frame.h"
#include "Quorvane/Communication/Commands/Port.h"
#include "Quorvane/Communication/Commands/Server.h"
#include "Quorvane/Communication/Commands/Stream.h"
#include "Quorvane/RPC/Server.h"
#include "results/AbstractRefreshableResult.h"
#include "session/Zephrodyne.h"
#include "session/ZephrodyneServer.h"
#include "stream/Stream.h"
#include "stream/StreamResultHistory.h"
#include "stream/StreamResultSnapshot.h"

namespace Quorvane {
namespace Communication {
namespace Bench {
// Takes one id and returns nothing, and its handler only counts the request. Its round trip
// therefore costs little beyond the RPC layer itself, which makes it the floor that building
// streams is compared with.
struct Nothing : RPC::CommandType<void, RPC::RemoteId> {};
}  // namespace Bench
}  // namespace Communication
}  // namespace Quorvane

namespace {

namespace Comm = Quorvane::Communication;
using Quorvane::RPC::RecursiveAttribute;
using Quorvane::RPC::RemoteId;
using Clock = std::chrono::steady_clock;

// Ends the process through std::exit, which does not destroy local objects. A failure inside the
// LoopbackServer constructor therefore never reaches the destructor of a `thread_` that is still
// joinable, which would call std::terminate.
void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "stream_bench: %s\n", what);
        std::exit(1);
    }
}

// Answers what a port with streams needs and counts the requests it gets.
class LoopbackServer {
public:
    // Registers every handler before the serving thread starts, and returns only once the server
    // listens, so `port()` is valid as soon as the object exists. Each handler adds one to
    // `requests`, directly or through `create()`; a new handler must do the same or the printed
    // request counts fall short.
    LoopbackServer() {
        namespace S = Comm::Server;
        server_.add<S::GetInterfaces>([this] {
            ++requests;
            Comm::Server::PhysicalInterfaceDescriptor d;
            d.setServerId(RemoteId(1LL));
            d.setPhysicalInterfaceId(RemoteId("phys-1"));
            d.setInterfaceIds({RemoteId(5LL)});
            d.setInterfaceType("nontrunk");
            d.setLinkStatus("Online");
            d.setMACAddress("00:00:5e:00:53:01");
            d.setVendorName("Vendor");
            d.setProductName("Product");
            return std::vector<Comm::Server::PhysicalInterfaceDescriptor>{d};
        });
        server_.add<S::GetType>([this] {
            ++requests;
            return std::string("Traffic Loopback");
        });
        server_.add<S::GetVersion>([this] {
            ++requests;
            return std::string("3.0.0");
        });
        // The three Create handlers leave the counting to `create()`; another increment here would
        // count them twice.
        server_.add<Comm::Port::Create>([this](const RemoteId&, const std::string&) { return create(); });
        server_.add<Comm::Port::Destroy>([this](const RemoteId&) { ++requests; });
        server_.add<Comm::Bench::Nothing>([this](const RemoteId&) { ++requests; });

        namespace St = Comm::Stream;
        namespace F = Comm::Frame;
        server_.add<St::Create>([this](const RemoteId&) { return create(); });
        server_.add<St::Destroy>([this](const RemoteId&) { ++requests; });
        server_.add<St::SetNumberOfFrames>([this](const RemoteId&, long long) { ++requests; });
        server_.add<St::SetInterFrameGap>([this](const RemoteId&, long long) { ++requests; });
        server_.add<St::GetIntervalDuration>([this](const RemoteId&) {
            ++requests;
            return 1000000000LL;
        });
        server_.add<F::Create>([this](const RemoteId&) { return create(); });
        server_.add<F::Destroy>([this](const RemoteId&) { ++requests; });
        server_.add<F::SetBytes>([this](const RemoteId&, const std::vector<unsigned char>&) { ++requests; });
        server_.add<F::EnableTag>([this](const RemoteId&, int, bool) { ++requests; });

        // The figures agree with each other: 1000 packets of 64 bytes make 64000 bytes.
        St::Counters counters{{St::CounterId::PacketCount, 1000}, {St::CounterId::ByteCount, 64000},
                              {St::CounterId::Timestamp, 1700000000000000000LL},
                              {St::CounterId::IntervalDuration, 1000000000LL}};
        // Packed once at registration, so the handlers spend no time packing counters while a
        // refresh is measured.
        addResult("Stream.GetCounters", Quorvane::RPC::Pack(St::StreamResult(1700000000000000000LL, counters)));
        St::Counters sample = counters;
        addResult("Stream.GetHistoryCounters",
                  Quorvane::RPC::Pack(St::History(1700000000000000000LL, {sample}, {sample})));

        // Port 0 lets the system choose a free port, which `port()` reports afterwards. `listen`
        // occupies this thread until `stop()`.
        thread_ = std::thread([this] { server_.listen(0, "127.0.0.1"); });
        Check(server_.waitUntilListening(std::chrono::seconds(5)), "the server does not listen");
    }
    // `stop()` has to come first: it makes `listen` return, and joining before that would wait
    // forever.
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    unsigned short port() const { return server_.getListeningPort(); }

    // Atomic because the handlers increment it on the server's side while `Measure` reads it on
    // the main thread.
    std::atomic<long long> requests{0};

private:
    // Ports, streams and frames draw from one sequence, so no two objects share an id. The first
    // one gets 11, above the fixed ids 1 and 5 of the server and its interface.
    RemoteId create() {
        ++requests;
        return RemoteId(++nextId_);
    }

    // The plain command and its batch, answering `reply` for each id.
    void addResult(const std::string& name, RecursiveAttribute reply) {
        using Quorvane::RPC::ClientSession;
        using Quorvane::RPC::CommandCompletion;
        server_.registerCommandImpl(name, [this, reply](ClientSession&, RecursiveAttribute, CommandCompletion done) {
            ++requests;
            done(reply);
        });
        // The batch's arguments are a single column of ids. The answer holds one copy of `reply`
        // per id, so three ids give three results and an empty column gives an empty list. However
        // many ids it carries, it counts as one request.
        server_.registerCommandImpl(name + "/Batch",
                                    [this, reply](ClientSession&, RecursiveAttribute args, CommandCompletion done) {
                                        ++requests;
                                        std::tuple<std::vector<RemoteId>> ids;
                                        Quorvane::RPC::Unpack(args, ids);
                                        done(RecursiveAttribute(
                                            std::vector<RecursiveAttribute>(std::get<0>(ids).size(), reply)));
                                    });
    }

    std::atomic<long long> nextId_{10};
    Quorvane::RPC::Server server_;
    std::thread thread_;
};

struct Figure {
    long long requests = 0;
    double seconds = 0;
};

// Takes the request count as a difference, so the counter is never reset between figures. `work`
// must have its replies before it returns; a request still under way would be missing here and
// could slip into the next figure.
template <class Work> Figure Measure(LoopbackServer& server, Work work) {
    const long long before = server.requests;
    const auto start = Clock::now();
    work();
    Figure f;
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.requests = server.requests - before;
    return f;
}

// The last column is the time relative to `base`; a figure passed as its own base prints x1.00.
void Print(const char* name, const Figure& f, const Figure& base) {
    std::printf("%-52s %7lld requests %9.3f ms   x%.2f\n", name, f.requests, f.seconds * 1e3, f.seconds / base.seconds);
}

}  // namespace

int main(int argc, char** argv) {
    Benchmark::Rounds rounds(argc, argv, "stream_bench");
    // atoi gives 0 for text that is not a number, so the check below rejects that along with zero
    // and negative counts.
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    Check(count > 0, "usage: stream_bench [streams, more than 0] [--rounds N]");
    LoopbackServer server;
    API::Zephrodyne* root = API::Zephrodyne::InstanceGet();
    API::ZephrodyneServer* api = root->ServerAdd("127.0.0.1", server.port(), 5000000000LL);
    API::ZephrodynePort* port = api->PortCreate("nontrunk-1");

    const std::string bytes(128, '0');
    for (int round = 0; round < rounds.count(); ++round) {
        rounds.begin(round);
        std::vector<API::Stream*> streams;
        // Sends seven empty commands per stream, 7,000 for the default 1,000 streams, to match the
        // requests of the build below. If a client change alters the requests per stream, the two
        // printed counts differ and this factor has to follow, or the ratio no longer compares
        // equal traffic.
        const Figure floor = Measure(server, [&] {
            for (int i = 0; i < 7 * count; ++i) port->send<Comm::Bench::Nothing>();
        });
        const Figure build = Measure(server, [&] {
            for (int i = 0; i < count; ++i) {
                API::Stream* stream = port->TxStreamAdd();
                stream->NumberOfFramesSet(1000);
                stream->InterFrameGapSet(1000000);
                API::Frame* frame = stream->FrameAdd();
                frame->BytesSet(bytes);
                frame->FrameTagTimeGet()->Enable(true);
                streams.push_back(stream);
            }
        });
        std::printf("a. %d streams with one frame each\n", count);
        Print("   floor: plain round trips of an empty command", floor, floor);
        Print("   build and configure", build, floor);

        // Collected outside `Measure`, so the cost of obtaining the result objects stays out of
        // both refresh figures. Each stream adds two entries, a snapshot and a history.
        std::vector<API::AbstractRefreshableResult*> results;
        for (API::Stream* stream : streams) {
            results.push_back(stream->ResultGet());
            results.push_back(stream->ResultHistoryGet());
        }
        const Figure single = Measure(server, [&] {
            for (API::AbstractRefreshableResult* result : results) result->Refresh();
        });
        // Refreshes the very list that was just refreshed one by one. The server's replies are
        // fixed, so both figures cover the same data and differ in how it is requested.
        const Figure batched = Measure(server, [&] { root->ResultsRefresh(results); });
        std::printf("b. refresh of %d snapshots and %d histories\n", count, count);
        // The batched time is the base here: 50 ms singly against 2 ms batched would print x25.00,
        // and 1/25.0 in the summary line.
        Print("   one by one", single, batched);
        Print("   one ResultsRefresh (floor)", batched, batched);
        std::printf("   the batched refresh takes 1/%.1f of the time of single refreshes\n",
                    single.seconds / batched.seconds);
        // Records ratios of times taken in the same round, which depend less on the machine's
        // speed than milliseconds would.
        rounds.add("stream_build_over_round_trips", build.seconds / floor.seconds, "x");
        rounds.add("stream_refresh_single_over_batched", single.seconds / batched.seconds, "x");
        // Empties the port so that the next round starts from the same state. The removals lie
        // outside `Measure` and enter no figure.
        for (API::Stream* stream : streams) port->TxStreamRemove(*stream);
    }

    // Done while the loopback server still runs; `server` stops only in its destructor, when main
    // returns.
    root->ServerRemove(*api);
    rounds.print();
    return 0;
}
