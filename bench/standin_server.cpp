// A stand-in traffic server for benchmarks of the scripting module, on the library's own server
// half, as fast as that allows. It answers the commands that the benchmarks use with default
// behaviours:
//   - the command list, the server's description texts, clock and users;
//   - two physical interfaces ("nontrunk-1" and "trunk-1" on the client side), each with one
//     interface of 1 Gbit/s on switch 1;
//   - Port.Create gives ids 1, 2, 3, ...; Port.Destroy forgets the port; commands on a port that
//     does not exist fail with a remote error;
//   - the port's setters store and its getters return (frame size, sampling interval and
//     sample count), start, stop and counter reset;
//   - receive counters: every reading carries the server's time and all eight counters of the
//     unicast and broadcast frames; the history holds one sample per interval completed while
//     the port ran (the last ones, up to the sample count), none before the port's first start;
//   - the batched forms of both result commands.
//
// Besides, one thread echoes what it receives on a second port (a raw TCP floor for round trips
// measured against this process).
//
// usage: standin_server [--host ADDRESS] [--port N] [--echo-port N]
//   Defaults: 127.0.0.1, port 0 (a free one) for both. When it listens it prints one line:
//     {"host": "127.0.0.1", "port": P, "echo_port": E, "pid": N}
//   Standard input carries its control: the line "counts" answers one JSON line with the number
//   of requests per command name since the start or the last "reset" (a batched request counts
//   once); "reset" answers "{}". The end of standard input (its parent went away), SIGTERM or
//   SIGINT stop it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Quorvane/Communication/Commands/Interface.h"
#include "Quorvane/Communication/Commands/Port.h"
#include "Quorvane/Communication/Commands/Server.h"
#include "Quorvane/RPC/Compression.h"
#include "Quorvane/RPC/Server.h"

namespace {

using namespace Quorvane;
using RPC::RemoteId;
namespace ServerCommands = Communication::Server;
namespace InterfaceCommands = Communication::Interface;
namespace PortCommands = Communication::Port;
template <class C> using BatchOf = Communication::Batch<Communication::Bound<C>>;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "standin_server: %s\n", what.c_str());
    std::exit(2);
}

// ---- the traffic server ----------------------------------------------------------------------

constexpr long long DefaultMDL = 1514;
constexpr long long MaximumMDL = 9600;
constexpr long long DefaultIntervalDuration = 1000000000;  // 1 s
constexpr long long DefaultIntervalCount = 4;
// What a running port receives: unicast frames of its frame size per second, and one broadcast
// frame of 64 bytes per hundred unicast frames.
constexpr long long FramesPerSecond = 1000;

long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The counters, as of `timestamp`, of `frames` frames of `size` bytes, the first at `first` and
// the last at `last`.
PortCommands::Counters Counters(long long timestamp, long long frames, long long size, long long first,
                                long long last, long long intervalDuration) {
    using Id = PortCommands::CounterId;
    PortCommands::Counters c;
    c[Id::PacketCount] = frames;
    c[Id::ByteCount] = frames * size;
    c[Id::Timestamp] = timestamp;
    c[Id::TimestampFirst] = frames > 0 ? first : 0;
    c[Id::TimestampLast] = frames > 0 ? last : 0;
    c[Id::FramesizeMinimum] = frames > 0 ? size : 0;
    c[Id::FramesizeMaximum] = frames > 0 ? size : 0;
    c[Id::IntervalDuration] = intervalDuration;
    return c;
}

PortCommands::Snapshot SnapshotOf(long long timestamp, long long frames, long long size, long long first,
                                  long long last, long long intervalDuration) {
    return PortCommands::Snapshot(Counters(timestamp, frames, size, first, last, intervalDuration),
                                  Counters(timestamp, frames / 100, 64, first, last, intervalDuration));
}

// The time of a reply, with its packed form (INT64 now), made once for all the records of a
// batched reply.
struct Moment {
    explicit Moment(long long now) : now(now), stamp(std::vector<long long>{now}) {}

    long long now;
    RPC::RecursiveAttribute stamp;
};

class PortState {
public:
    explicit PortState(long long now) : changedAt_(now) {}

    long long mdl() const { return mdl_; }
    long long intervalDuration() const { return intervalDuration_; }
    long long intervalCount() const { return intervalCount_; }
    void setMDL(long long value) { change([&] { mdl_ = value; }); }
    void setIntervalDuration(long long value) { change([&] { intervalDuration_ = value; }); }
    void setIntervalCount(long long value) { intervalCount_ = value; }

    void start(long long now) {
        if (running_) return;
        change([&] {
            running_ = true;
            startedAt_ = now;
            if (firstStart_ == 0) firstStart_ = now;
        });
    }
    void stop(long long now) {
        if (!running_) return;
        change([&] {
            running_ = false;
            stoppedAt_ = now;
            ranBefore_ += now - startedAt_;
        });
    }
    void reset(long long now) {
        change([&] {
            ranBefore_ = 0;
            firstStart_ = running_ ? now : 0;
            startedAt_ = running_ ? now : 0;
        });
    }

    // The reply of Port.GetCounters at `moment`: LIST[INT64 now, snapshot]. The counters change
    // only while the port runs; in between their packed form is kept.
    RPC::RecursiveAttribute reading(const Moment& moment) {
        RPC::RecursiveAttribute snapshot;
        if (running_) {
            snapshot = RPC::Pack(snapshotAt(moment.now));
        } else {
            if (!still_) still_ = RPC::Pack(snapshotAt(moment.now));
            snapshot = *still_;
        }
        std::vector<RPC::RecursiveAttribute> record;
        record.reserve(2);
        record.push_back(moment.stamp);
        record.push_back(std::move(snapshot));
        return RPC::RecursiveAttribute(std::move(record));
    }

    // One sample per interval completed since the port was last started (until it stopped), the
    // last `intervalCount` of them; a port that has not run has none. Interval k ends at a fixed
    // time, so that a refresh of a history updates the samples it already holds.
    PortCommands::History history(long long now) const {
        PortCommands::History h;
        h.timestamp = now;
        if (startedAt_ == 0) return h;
        const long long end = running_ ? now : stoppedAt_;
        const long long completed = std::max(0LL, (end - startedAt_) / intervalDuration_);
        const long long kept = std::min({completed, intervalCount_, 1024LL});
        const long long perInterval = FramesPerSecond * intervalDuration_ / 1000000000;
        for (long long i = completed - kept; i < completed; ++i) {
            const long long stop = startedAt_ + (i + 1) * intervalDuration_;
            h.interval.push_back(
                SnapshotOf(stop, perInterval, mdl_, stop - intervalDuration_, stop, intervalDuration_));
            h.cumulative.push_back(
                SnapshotOf(stop, perInterval * (i + 1), mdl_, startedAt_, stop, intervalDuration_));
        }
        return h;
    }

private:
    template <class F> void change(F f) {
        f();
        changedAt_ = Now();
        still_.reset();
    }
    // The counters' own time stamp is that of their last change.
    PortCommands::Snapshot snapshotAt(long long now) const {
        const long long ran = ranBefore_ + (running_ ? now - startedAt_ : 0);
        const long long last = running_ ? now : stoppedAt_;
        return SnapshotOf(running_ ? now : changedAt_, FramesPerSecond * ran / 1000000000, mdl_, firstStart_, last,
                          intervalDuration_);
    }

    long long mdl_ = DefaultMDL;
    long long intervalDuration_ = DefaultIntervalDuration;
    long long intervalCount_ = DefaultIntervalCount;
    bool running_ = false;
    long long firstStart_ = 0;  // the first start since the last reset; 0: none
    long long startedAt_ = 0;   // the last start; 0: none since the last reset
    long long stoppedAt_ = 0;
    long long ranBefore_ = 0;   // nanoseconds run before the last start, since the last reset
    long long changedAt_;       // the last change of the counters (or of what they depend on)
    std::optional<RPC::RecursiveAttribute> still_;
};

// The state of every port; used on the server's event-loop thread only.
class Ports {
public:
    RemoteId create(const RemoteId& interface) {
        if (interfaces_.count(interface) == 0) throw std::runtime_error("Remote object not found: " + interface.toString());
        const long long id = ++lastId_;
        ports_.emplace(id, PortState(Now()));
        return RemoteId(id);
    }
    void destroy(const RemoteId& id) { ports_.erase(key(id)); }
    PortState& at(const RemoteId& id) { return at(key(id), id.toString()); }
    PortState& at(long long id) { return at(id, std::to_string(id)); }
    void addInterface(const RemoteId& id) { interfaces_.emplace(id); }

private:
    static long long key(const RemoteId& id) { return id.isInt64() ? id.asInt64() : 0; }
    PortState& at(long long id, const std::string& text) {
        const auto found = ports_.find(id);
        if (found == ports_.end()) throw std::runtime_error("Remote object not found: " + text);
        return found->second;
    }

    long long lastId_ = 0;
    std::unordered_map<long long, PortState> ports_;
    std::set<RemoteId> interfaces_;
};

// The request counter of every command, read by the control thread while the server runs.
class RequestCounts {
public:
    std::atomic<long long>& counter(const std::string& name) {
        auto& slot = counts_[name];
        if (!slot) slot = std::make_unique<std::atomic<long long>>(0);
        return *slot;
    }
    std::string json() const {
        std::string text = "{";
        for (const auto& [name, count] : counts_) {
            const long long n = count->load(std::memory_order_relaxed);
            if (n == 0) continue;
            if (text.size() > 1) text += ", ";
            text += "\"" + name + "\": " + std::to_string(n);
        }
        return text + "}";
    }
    void reset() {
        for (auto& entry : counts_) entry.second->store(0, std::memory_order_relaxed);
    }

private:
    // Filled before the server runs, then only the counters change.
    std::map<std::string, std::unique_ptr<std::atomic<long long>>> counts_;
};

// Registers a command function under `name`, counted.
void Register(RPC::Server& server, RequestCounts& counts, const std::string& name, RPC::CommandFunction function) {
    std::atomic<long long>* counter = &counts.counter(name);
    server.registerCommandImpl(name, [counter, function = std::move(function)](RPC::ClientSession& session,
                                                                              RPC::RecursiveAttribute arguments,
                                                                              RPC::CommandCompletion done) {
        counter->fetch_add(1, std::memory_order_relaxed);
        function(session, std::move(arguments), std::move(done));
    });
}

// Registers a typed handler of C under its wire name, counted.
template <class C, class Handler> void Add(RPC::Server& server, RequestCounts& counts, Handler handler) {
    using Communication::GetTypeName;
    using Arguments = typename C::argument_type;
    Register(server, counts, GetTypeName(RPC::Identity<C>()),
             RPC::Detail::MakeCommandFunction<C>(
                 std::move(handler), RPC::Detail::ArgumentTypeIsVoid<RPC::Detail::HasNoArguments<Arguments>::value>(),
                 RPC::Detail::ResultTypeTag<typename C::result_type>()));
}

// Registers C and its batched form with a handler that gives the packed result of one port: the
// port readings are answered from packed parts kept between requests.
template <class C, class Handler> void AddPacked(RPC::Server& server, RequestCounts& counts, Handler packed) {
    using Communication::GetTypeName;
    Register(server, counts, GetTypeName(RPC::Identity<C>()),
             [packed](RPC::ClientSession&, RPC::RecursiveAttribute arguments, RPC::CommandCompletion done) {
                 std::tuple<RemoteId> id;
                 RPC::Unpack(arguments, id);
                 done(packed(std::get<0>(id).asInt64(), Moment(Now())));
             });
    // One column: the ports' ids.
    Register(server, counts, GetTypeName(RPC::Identity<BatchOf<C>>()),
             [packed](RPC::ClientSession&, RPC::RecursiveAttribute arguments, RPC::CommandCompletion done) {
                 const std::vector<long long>& ids =
                     arguments.getVector<RPC::RecursiveAttribute>().at(0).getVector<long long>();
                 const Moment moment(Now());
                 std::vector<RPC::RecursiveAttribute> results;
                 results.reserve(ids.size());
                 for (long long id : ids) results.push_back(packed(id, moment));
                 done(RPC::RecursiveAttribute(std::move(results)));
             });
}

void RegisterCommands(RPC::Server& server, RequestCounts& counts, Ports& ports) {
    // The server as a whole.
    Add<ServerCommands::GetServiceType>(server, counts, [] { return std::string("Traffic"); });
    Add<ServerCommands::GetSeries>(server, counts, [] { return std::string("T200"); });
    Add<ServerCommands::GetType>(server, counts, [] { return std::string("Traffic T200"); });
    Add<ServerCommands::GetVersion>(server, counts, [] { return std::string("3.0.0"); });
    Add<ServerCommands::GetMachineId>(server, counts, [] { return std::string("standin-0001"); });
    Add<ServerCommands::GetServiceID>(server, counts, [] { return std::string("standin-traffic-0001"); });
    Add<ServerCommands::GetCurrentTimestamp>(server, counts, [] { return Now(); });
    Add<ServerCommands::GetUsers>(server, counts, [] { return std::map<RemoteId, std::vector<std::string>>(); });

    std::vector<ServerCommands::PhysicalInterfaceDescriptor> physicals;
    const struct {
        long long physical, interface;
        const char *type, *mac, *product;
    } rows[] = {{1, 101, "nontrunk", "00:00:5e:00:53:01", "NIC 1G"}, {2, 201, "trunk", "00:00:5e:00:53:02", "Switch 8"}};
    for (const auto& row : rows) {
        ServerCommands::PhysicalInterfaceDescriptor d;
        d.setServerId(RemoteId(1LL));
        d.setPhysicalInterfaceId(RemoteId(row.physical));
        d.setInterfaceIds({RemoteId(row.interface)});
        d.setInterfaceType(row.type);
        d.setLinkStatus("Online");
        d.setMACAddress(row.mac);
        d.setVendorName("Stand-in");
        d.setProductName(row.product);
        physicals.push_back(d);
        ports.addInterface(RemoteId(row.interface));
    }
    Add<ServerCommands::GetInterfaces>(server, counts, [physicals] { return physicals; });
    Add<ServerCommands::StartPorts>(server, counts, [&ports](const std::vector<RemoteId>& ids) {
        for (const RemoteId& id : ids) ports.at(id).start(Now());
    });
    Add<ServerCommands::StopPorts>(server, counts, [&ports](const std::vector<RemoteId>& ids) {
        for (const RemoteId& id : ids) ports.at(id).stop(Now());
    });

    Add<InterfaceCommands::GetSpeed>(server, counts, [](const RemoteId&) { return 1000000000LL; });
    Add<InterfaceCommands::GetSwitchId>(server, counts, [](const RemoteId&) { return 1LL; });

    // Ports.
    Add<PortCommands::Create>(server, counts,
                              [&ports](const RemoteId& interface, const std::string&) { return ports.create(interface); });
    Add<PortCommands::Destroy>(server, counts, [&ports](const RemoteId& id) { ports.destroy(id); });
    Add<PortCommands::GetMDL>(server, counts,
                              [&ports](const RemoteId& id) { return static_cast<int>(ports.at(id).mdl()); });
    Add<PortCommands::SetMDL>(server, counts, [&ports](const RemoteId& id, int mdl) {
        ports.at(id).setMDL(static_cast<long long>(static_cast<unsigned int>(mdl)));
    });
    Add<PortCommands::GetMaximumMDL>(server, counts, [&ports](const RemoteId& id) {
        ports.at(id);
        return static_cast<int>(MaximumMDL);
    });
    Add<PortCommands::Start>(server, counts, [&ports](const RemoteId& id) { ports.at(id).start(Now()); });
    Add<PortCommands::Stop>(server, counts, [&ports](const RemoteId& id) { ports.at(id).stop(Now()); });
    Add<PortCommands::CapabilitiesGet>(server, counts, [&ports](const RemoteId& id) {
        ports.at(id);
        return Communication::CapabilityList();
    });
    Add<PortCommands::ResetCounters>(server, counts, [&ports](const RemoteId& id) { ports.at(id).reset(Now()); });
    Add<PortCommands::GetIntervalDuration>(server, counts,
                                           [&ports](const RemoteId& id) { return ports.at(id).intervalDuration(); });
    Add<PortCommands::SetIntervalDuration>(server, counts, [&ports](const RemoteId& id, long long value) {
        if (value <= 0) throw std::invalid_argument("The interval duration must be positive");
        ports.at(id).setIntervalDuration(value);
    });
    Add<PortCommands::GetIntervalCount>(server, counts,
                                        [&ports](const RemoteId& id) { return ports.at(id).intervalCount(); });
    Add<PortCommands::SetIntervalCount>(server, counts, [&ports](const RemoteId& id, long long value) {
        if (value < 0) throw std::invalid_argument("The interval count must not be negative");
        ports.at(id).setIntervalCount(value);
    });

    // Results, alone and batched.
    AddPacked<PortCommands::GetCounters>(
        server, counts, [&ports](long long id, const Moment& moment) { return ports.at(id).reading(moment); });
    AddPacked<PortCommands::GetHistoryCounters>(server, counts, [&ports](long long id, const Moment& moment) {
        return RPC::Pack(ports.at(id).history(moment.now));
    });
}

// ---- the echo --------------------------------------------------------------------------------

int Listener(const std::string& host, unsigned short port, unsigned short& bound) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) Fail("socket: " + std::string(std::strerror(errno)));
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) Fail("not an IPv4 address: " + host);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0)
        Fail("cannot listen on " + host + ":" + std::to_string(port) + ": " + std::strerror(errno));
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    bound = ntohs(address.sin_port);
    return fd;
}

// Echoes every byte back, one connection at a time, with blocking reads and writes: the fastest
// answer there is. It runs until the process ends.
void Echo(int listener) {
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        for (;;) {
            const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (n <= 0) break;
            ssize_t sent = 0;
            while (sent < n) {
                const ssize_t m = ::send(fd, buffer.data() + sent, static_cast<std::size_t>(n - sent), MSG_NOSIGNAL);
                if (m <= 0) break;
                sent += m;
            }
            if (sent < n) break;
        }
        ::close(fd);
    }
}

// ---- control ---------------------------------------------------------------------------------

int g_signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    const ssize_t ignored = ::write(g_signalPipe[1], &byte, 1);
    (void)ignored;
}

// Reads control lines from standard input until it ends or a signal arrives, then stops the
// server.
void Control(RPC::Server& server, RequestCounts& counts) {
    std::string line;
    char buffer[256];
    for (;;) {
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {g_signalPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (fds[1].revents != 0) break;
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = line.find('\n')) != std::string::npos; line.erase(0, end + 1)) {
            const std::string command = line.substr(0, end);
            std::string answer;
            if (command == "counts") {
                answer = counts.json();
            } else if (command == "reset") {
                counts.reset();
                answer = "{}";
            } else {
                answer = "{\"error\": \"unknown control line\"}";
            }
            std::printf("%s\n", answer.c_str());
            std::fflush(stdout);
        }
    }
    server.stop();
}

}  // namespace

int main(int argc, char** argv) {
    std::string host = "127.0.0.1";
    unsigned short port = 0, echoPort = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) Fail("usage: standin_server [--host ADDRESS] [--port N] [--echo-port N]");
        const std::string value = argv[++i];
        if (option == "--host") {
            host = value;
        } else if (option == "--port" || option == "--echo-port") {
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            if (*end != '\0' || n < 0 || n > 65535) Fail("not a port number: " + value);
            (option == "--port" ? port : echoPort) = static_cast<unsigned short>(n);
        } else {
            Fail("unknown option " + option);
        }
    }

    // As fast as the server half allows: the heap keeps what large replies free (no page faults
    // for the next one), and large bodies go out as zlib streams of stored blocks, level 0 (the
    // client still inflates them, as it does any server's; on loopback the size costs nothing).
    ::mallopt(M_MMAP_THRESHOLD, 64 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
    RPC::SetCompressionLevel(0);

    if (::pipe2(g_signalPipe, O_CLOEXEC) != 0) Fail("pipe");
    struct sigaction action {};
    action.sa_handler = OnSignal;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::signal(SIGPIPE, SIG_IGN);

    RPC::Server server;
    RequestCounts counts;
    Ports ports;
    RegisterCommands(server, counts, ports);

    unsigned short boundEcho = 0;
    const int echoListener = Listener(host, echoPort, boundEcho);
    std::thread(Echo, echoListener).detach();

    std::exception_ptr failure;
    std::thread serving([&] {
        try {
            server.listen(port, host);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    if (!server.waitUntilListening(std::chrono::seconds(10))) {
        serving.join();
        try {
            if (failure) std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            Fail("cannot listen on " + host + ":" + std::to_string(port) + ": " + e.what());
        }
        Fail("the server does not listen");
    }
    std::printf("{\"host\": \"%s\", \"port\": %u, \"echo_port\": %u, \"pid\": %d}\n", host.c_str(),
                static_cast<unsigned>(server.getListeningPort()), static_cast<unsigned>(boundEcho),
                static_cast<int>(::getpid()));
    std::fflush(stdout);

    Control(server, counts);
    serving.join();
    std::fflush(stdout);
    // Without waiting for the echo thread, which may sit in a blocking read.
    std::_Exit(failure ? 1 : 0);
}
