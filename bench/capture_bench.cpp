// Costs of captures and packet dumps through the client API, against a traffic server on
// loopback (127.0.0.1) in a process of its own, forked at the start: in the same process the
// server's large replies came from the same memory allocator as the client's, and whether each
// reply faulted in fresh pages (several times its copying, on some virtual machines) depended on
// what the client had freed before, not on the path measured; the memory figures would count
// the server's buffers too. Each figure stands beside a floor measured in the same run:
//   1. fetching the frames of a capture (its result's first refresh) against the same requests
//      made with the RPC client alone, which builds no API objects;
//   2. saving the fetched frames as a pcap file against a plain write of the file's bytes from
//      memory (the best of nine runs each, the two in alternation, each into a new file);
//   3. the memory a save takes while the number of frames grows (it should stay flat);
//   4. a packet dump's download into a file against the same requests made with the RPC client
//      alone (three turns of the two, the median of each), and the memory the download takes
//      (bounded by about two pieces: one being written, the next one coming).
// Targets: (1) within 2 times its floor; (2) within 1.5 times its floor; (3) flat; (4) within 1.5
// times its floor, and at most 4,780 KiB. The program runs all four in rounds (3 unless
// --rounds N says otherwise) and prints each figure's rounds with their minimum, median and
// maximum (Rounds.h).
//
// usage: capture_bench [frames (default 200000)] [dump MiB (default 512)] [frame bytes (default 128)]
//                      [--rounds N (default 3)]
#include <malloc.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <functional>
#include <mutex>
#include <new>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Rounds.h"
#include "capture/CaptureRawPacket.h"
#include "capture/CaptureResultSnapshot.h"
#include "capture/PacketDump.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/Capture.h"
#include "Quorvane/Communication/Commands/PacketDump.h"
#include "Quorvane/Communication/Commands/Port.h"
#include "Quorvane/Communication/Commands/Server.h"
#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/Server.h"
#include "session/Zephrodyne.h"
#include "session/ZephrodyneInterface.h"
#include "session/ZephrodyneServer.h"

namespace {

namespace Comm = Quorvane::Communication;
using Quorvane::RPC::RemoteId;
using Clock = std::chrono::steady_clock;

std::size_t FrameSize = 128;
constexpr long long MiB = 1048576;

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "capture_bench: %s\n", what);
        std::exit(1);
    }
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

long long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// The peak of the resident memory that the system recorded since it was last reset (VmHWM).
long long PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "VmHWM:") == 0) return std::atoll(line.c_str() + 6) * 1024;
    return 0;
}

// The largest growth of the resident memory over its level at the start, while `work` runs: the
// peak that the system records (reset first), and samples every millisecond where it cannot be
// reset.
long long PeakGrowth(const std::function<void()>& work) {
    const bool recorded = std::ofstream("/proc/self/clear_refs") << "5" << std::flush ? true : false;
    const long long start = ResidentBytes();
    std::atomic<bool> done{false};
    std::atomic<long long> peak{start};
    std::thread sampler([&] {
        while (!done) {
            peak = std::max(peak.load(), ResidentBytes());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    work();
    done = true;
    sampler.join();
    long long top = std::max(peak.load(), ResidentBytes());
    if (recorded) top = std::max(top, PeakResidentBytes());
    return top - start;
}

// What the client tells the server's process, in memory that both share.
struct Settings {
    std::atomic<long long> nextFrames{0};  // frames of the next capture made
    std::atomic<long long> dumpBytes{0};   // bytes of every dump
};

// A traffic server with one interface; its captures hold `frames` frames of FrameSize bytes,
// its dumps settings.dumpBytes bytes of noise.
class BenchServer {
public:
    BenchServer(long long frames, const Settings& settings) : settings_(settings) {
        std::mt19937 random(7);
        noise_.resize(static_cast<std::size_t>(2 * MiB));
        for (char& c : noise_) c = static_cast<char>(random());
        frames_.resize(static_cast<std::size_t>(frames));
        for (long long i = 0; i < frames; ++i) {
            frames_[i].timestamp = 1700000000000000000LL + i * 1000;
            frames_[i].bytes.assign(noise_.begin() + i % 4096, noise_.begin() + i % 4096 + FrameSize);
        }
        namespace S = Comm::Server;
        server_.add<S::GetInterfaces>([] {
            Comm::Server::PhysicalInterfaceDescriptor d;
            d.setServerId(RemoteId(1LL));
            d.setPhysicalInterfaceId(RemoteId("phys-1"));
            d.setInterfaceIds({RemoteId(5LL)});
            d.setInterfaceType("nontrunk");
            d.setLinkStatus("Online");
            d.setMACAddress("00:00:5e:00:53:01");
            d.setVendorName("Vendor");
            d.setProductName("NIC");
            return std::vector<Comm::Server::PhysicalInterfaceDescriptor>{d};
        });
        server_.add<S::GetType>([] { return std::string("Traffic"); });
        server_.add<S::GetVersion>([] { return std::string("2.24.1"); });
        server_.add<S::GetCurrentTimestamp>([] { return 1700000000000000000LL; });
        server_.add<Comm::Port::Create>([](const RemoteId&, const std::string&) { return RemoteId(10LL); });
        server_.add<Comm::Port::Destroy>([](const RemoteId&) {});
        namespace C = Comm::Capture;
        // Capture k (ids 20, 21, ...) holds the number of frames that `nextFrames` said when it
        // was added.
        server_.add<C::Add>([this](const RemoteId&) {
            std::lock_guard<std::mutex> lock(mutex_);
            counts_.push_back(settings_.nextFrames.load());
            return RemoteId(19LL + static_cast<long long>(counts_.size()));
        });
        server_.add<C::SetFilter>([](const RemoteId&, const std::string&) {});
        server_.add<C::Clear>([](const RemoteId&) {});
        server_.add<C::Destroy>([](const RemoteId&) {});
        server_.add<C::GetStatus>([this](const RemoteId& id) {
            return C::StatusInfo{{C::StatusInfoId::PacketCount, framesOf(id)}};
        });
        server_.add<C::GetFrames>([this](const RemoteId& id, long long offset, long long count) {
            C::CaptureResult result;
            result.timestamp = 1700000001000000000LL;
            const long long end = std::min<long long>(offset + count, framesOf(id));
            for (long long i = offset; i < end; ++i) result.frames.push_back(frames_[i]);
            return result;
        });
        namespace D = Comm::PacketDump;
        server_.add<D::Create>([](const RemoteId&) { return RemoteId(30LL); });
        server_.add<D::GetFilter>([](const RemoteId&) { return std::string(); });
        server_.add<D::GetSnapshotLength>([](const RemoteId&) { return 65535; });
        server_.add<D::Start>([](const RemoteId&) {});
        server_.add<D::Stop>([](const RemoteId&) {});
        server_.add<D::Destroy>([](const RemoteId&) {});
        server_.add<D::DownloadPart>([this](const RemoteId&, long long offset, int maximum) {
            const long long size = std::max(0LL, std::min<long long>(maximum, settings_.dumpBytes.load() - offset));
            return noise_.substr(static_cast<std::size_t>(offset % MiB), static_cast<std::size_t>(size));
        });
        thread_ = std::thread([this] { server_.listen(0, "127.0.0.1"); });
        Check(server_.waitUntilListening(std::chrono::seconds(5)), "the server does not listen");
    }
    ~BenchServer() {
        server_.stop();
        thread_.join();
    }
    unsigned short port() const { return server_.getListeningPort(); }

private:
    long long framesOf(const RemoteId& id) {
        std::lock_guard<std::mutex> lock(mutex_);
        const long long k = id.toString() == "" ? 0 : std::atoll(id.toString().c_str()) - 20;
        if (k < 0 || k >= static_cast<long long>(counts_.size())) return 0;
        return std::min<long long>(counts_[k], static_cast<long long>(frames_.size()));
    }

    const Settings& settings_;
    std::mutex mutex_;
    std::vector<long long> counts_;
    std::string noise_;
    std::vector<Comm::Capture::FrameInfo> frames_;
    Quorvane::RPC::Server server_;
    std::thread thread_;
};

// The server in a child process, forked before this process makes any thread. The child tells
// its port through a pipe and serves until the parent closes the other pipe (or ends).
class ServerProcess {
public:
    ServerProcess(long long frames, const Settings& settings) {
        int toChild[2], toParent[2];
        Check(::pipe(toChild) == 0 && ::pipe(toParent) == 0, "cannot make the pipes to the server's process");
        child_ = ::fork();
        Check(child_ >= 0, "cannot fork the server's process");
        if (child_ == 0) {
            ::close(toChild[1]);
            ::close(toParent[0]);
            // The server keeps the memory of its replies for the next ones: with the allocator's
            // defaults it gave the buffers of a 1 MiB reply back to the system after each reply
            // and faulted fresh pages in for the next, and the server, not the client, set the
            // pace of every dump and of its floor (about 100 MB/s here).
            ::mallopt(M_MMAP_THRESHOLD, 64 << 20);
            ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
            // An error here ends the child: it must not unwind into the parent's code.
            try {
                BenchServer server(frames, settings);
                const unsigned short port = server.port();
                Check(::write(toParent[1], &port, sizeof port) == sizeof port, "cannot tell the server's port");
                char end;
                while (::read(toChild[0], &end, 1) > 0) {
                }
            } catch (const std::exception& error) {
                std::fprintf(stderr, "capture_bench: the server's process: %s\n", error.what());
                ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(toChild[0]);
        ::close(toParent[1]);
        stop_ = toChild[1];
        pollfd ready{toParent[0], POLLIN, 0};
        Check(::poll(&ready, 1, 60000) == 1 && ::read(toParent[0], &port_, sizeof port_) == sizeof port_,
              "the server's process did not start");
        ::close(toParent[0]);
    }
    ~ServerProcess() {
        ::close(stop_);
        int status = 0;
        ::waitpid(child_, &status, 0);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    unsigned short port() const { return port_; }

private:
    pid_t child_ = -1;
    int stop_ = -1;
    unsigned short port_ = 0;
};

// The frames of capture `id` fetched with the RPC client alone, as the result's refresh asks for
// them.
double RawFetch(unsigned short port, const RemoteId& id, long long frames) {
    Quorvane::RPC::Client client("127.0.0.1", port, 5);
    const auto start = Clock::now();
    long long held = 0;
    client.do_send<Comm::Capture::GetStatus>({id});
    while (held < frames) {
        const long long count = std::min(frames - held, API::CaptureResultSnapshot::FramesPerRequest);
        held += static_cast<long long>(client.do_send<Comm::Capture::GetFrames>({id, held, count}).frames.size());
    }
    client.do_send<Comm::Capture::GetStatus>({id});
    return Seconds(start);
}

// The shortest of `rounds` runs of each of `first` and `second`, run in alternation (and which of
// them goes first alternates too), so that both meet the same states of the machine. `before`
// runs, untimed, before each run.
std::pair<double, double> BestOfAlternating(const std::function<void()>& first, const std::function<void()>& second,
                                            const std::function<void()>& before, int rounds) {
    double bestFirst = 1e30, bestSecond = 1e30;
    auto timed = [&](const std::function<void()>& work, double& best) {
        before();
        const auto start = Clock::now();
        work();
        best = std::min(best, Seconds(start));
    };
    for (int i = 0; i < rounds; ++i) {
        if (i % 2 == 0) {
            timed(first, bestFirst);
            timed(second, bestSecond);
        } else {
            timed(second, bestSecond);
            timed(first, bestFirst);
        }
    }
    return {bestFirst, bestSecond};
}

constexpr int SaveRounds = 9;

// Writes `bytes` (held in memory) into a new file, a piece at a time.
void PlainWrite(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Check(file != nullptr, "cannot write the plain file");
    for (std::size_t at = 0; at < bytes.size(); at += static_cast<std::size_t>(MiB))
        std::fwrite(bytes.data() + at, 1, std::min(bytes.size() - at, static_cast<std::size_t>(MiB)), file);
    std::fclose(file);
}

double RawDownload(unsigned short port, long long total) {
    Quorvane::RPC::Client client("127.0.0.1", port, 5);
    const auto start = Clock::now();
    long long offset = 0;
    while (offset < total)
        offset += static_cast<long long>(
            client.do_send<Comm::PacketDump::DownloadPart>({RemoteId(30LL), offset, API::PacketDump::PieceSize}).size());
    return Seconds(start);
}

// A run of the dump into `path` until the file holds `total` bytes; the time to that point.
double ApiDownload(API::PacketDump& dump, const std::string& path, long long total) {
    const auto start = Clock::now();
    dump.Start(path);
    while (dump.FileSizeGet() < total) std::this_thread::sleep_for(std::chrono::microseconds(200));
    const double seconds = Seconds(start);
    dump.Stop();
    return seconds;
}

constexpr int DumpTurns = 3;
constexpr int DumpMemoryKiB = 4780;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

long long FileSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return static_cast<long long>(in.tellg());
}

}  // namespace

int main(int argc, char** argv) {
    Benchmark::Rounds rounds(argc, argv, "capture_bench");
    const long long frames = argc > 1 ? std::atoll(argv[1]) : 200000;
    const long long dumpBytes = (argc > 2 ? std::atoll(argv[2]) : 512) * MiB;
    if (argc > 3) FrameSize = static_cast<std::size_t>(std::atoll(argv[3]));
    Check(frames >= 100 && dumpBytes > 0 && FrameSize >= 1 && FrameSize <= 65536,
          "usage: capture_bench [frames, at least 100] [dump MiB, more than 0] [frame bytes, 1 to 65536] [--rounds N]");
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    const std::string pcap = folder + "/capture_bench.pcap", plain = folder + "/capture_bench.plain",
                      dumpFile = folder + "/capture_bench.dump";

    void* shared = ::mmap(nullptr, sizeof(Settings), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Check(shared != MAP_FAILED, "cannot map the memory shared with the server's process");
    auto* settings = new (shared) Settings();
    settings->dumpBytes = dumpBytes;
    ServerProcess bench(frames, *settings);
    API::Zephrodyne* root = API::Zephrodyne::InstanceGet();
    API::ZephrodyneServer* traffic = root->ServerAdd("127.0.0.1", bench.port(), 5000000000LL);
    API::ZephrodynePort* port = traffic->PortCreate("nontrunk-1");
    API::PacketDump* dump = traffic->PacketDumpCreate("nontrunk-1");

    // One dump of each kind on the first 16 MiB before any is timed, so that neither pays alone
    // for what the process sets up on first use (the download's thread, the allocator's first
    // large blocks).
    settings->dumpBytes = std::min(dumpBytes, 16 * MiB);
    RawDownload(bench.port(), settings->dumpBytes);
    ApiDownload(*dump, dumpFile, settings->dumpBytes);
    settings->dumpBytes = dumpBytes;

    for (int round = 0; round < rounds.count(); ++round) {
        rounds.begin(round);
        // 1. Fetching (the floor first: the capture holds every frame).
        settings->nextFrames = frames;
        API::CaptureRawPacket* capture = port->RxCaptureBasicAdd();
        const double rawFetch = RawFetch(bench.port(), capture->getRemoteId(), frames);
        auto start = Clock::now();
        API::CaptureResultSnapshot* result = capture->ResultGet();
        const double apiFetch = Seconds(start);
        Check(static_cast<long long>(result->FramesGet().size()) == frames, "frames missing");

        // 2. Saving, and writing the saved file's bytes from memory. Each writes a new file: the
        // time the file system takes to truncate an earlier file of this size varies from run to
        // run by more than a save costs over a plain write.
        result->PcapSave(pcap);
        const long long pcapBytes = FileSize(pcap);
        std::string saved;
        {
            std::ifstream in(pcap, std::ios::binary);
            saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const auto [save, plainWrite] = BestOfAlternating(
            [&] { result->PcapSave(pcap); }, [&] { PlainWrite(plain, saved); },
            [&] {
                std::remove(pcap.c_str());
                std::remove(plain.c_str());
            },
            SaveRounds);

        // 3. The memory of a save as the frames grow.
        std::vector<std::pair<long long, long long>> saveGrowth;
        for (const long long n : {frames / 4, frames / 2, frames}) {
            settings->nextFrames = n;
            API::CaptureResultSnapshot* r = port->RxCaptureBasicAdd()->ResultGet();
            saveGrowth.emplace_back(n, PeakGrowth([&] { r->PcapSave(pcap); }));
        }

        // 4. The dump, in turns with its floor. The file of the last run is removed before each
        // run, untimed: a run that truncated it would wait for the system to finish writing it.
        std::vector<double> rawDumps, apiDumps;
        for (int turn = 0; turn < DumpTurns; ++turn) {
            rawDumps.push_back(RawDownload(bench.port(), dumpBytes));
            std::remove(dumpFile.c_str());
            apiDumps.push_back(ApiDownload(*dump, dumpFile, dumpBytes));
            Check(FileSize(dumpFile) == dumpBytes, "the dump's file is incomplete");
        }
        const double rawDump = Median(rawDumps), apiDump = Median(apiDumps);
        // Its memory, in a run of its own: the allocator first gives back what it holds free, so
        // that what the run takes shows as growth even where earlier runs left it room.
        std::remove(dumpFile.c_str());
        ::malloc_trim(0);
        const long long dumpGrowth = PeakGrowth([&] { ApiDownload(*dump, dumpFile, dumpBytes); });

        std::printf("1. fetch %lld frames of %zu bytes:  %10.0f frames/s;  RPC client alone %10.0f frames/s;  ratio %.2f"
                    "  (target: at most 2)\n",
                    frames, FrameSize, frames / apiFetch, frames / rawFetch, apiFetch / rawFetch);
        const double mb = pcapBytes / 1e6;
        std::printf("2. pcap save of %.1f MB:            %10.1f MB/s;      plain write     %10.1f MB/s;      ratio %.2f"
                    "  (target: at most 1.5)\n",
                    mb, mb / save, mb / plainWrite, save / plainWrite);
        std::printf("3. memory taken by a save:");
        for (const auto& [n, growth] : saveGrowth) std::printf("  %lld frames: %lld KiB;", n, growth / 1024);
        std::printf("  (target: flat)\n");
        const double dumpMb = dumpBytes / 1e6;
        std::printf("4. dump of %.0f MB:                  %10.1f MB/s;      RPC client alone %9.1f MB/s;      ratio %.2f;"
                    "  memory taken %lld KiB (one piece: %d KiB)  (target: at most 1.5, %d KiB)\n",
                    dumpMb, dumpMb / apiDump, dumpMb / rawDump, apiDump / rawDump, dumpGrowth / 1024,
                    API::PacketDump::PieceSize / 1024, DumpMemoryKiB);
        std::printf("   dump turns, MB/s of the dump/of the RPC client alone:");
        for (std::size_t i = 0; i < rawDumps.size(); ++i) std::printf(" %.0f/%.0f", dumpMb / apiDumps[i], dumpMb / rawDumps[i]);
        std::printf("\n");
        rounds.add("capture_fetch_over_rpc", apiFetch / rawFetch, "x", Benchmark::AtMost(2));
        rounds.add("pcap_save_over_write", save / plainWrite, "x", Benchmark::AtMost(1.5));
        rounds.add("pcap_save_memory_kib", saveGrowth.back().second / 1024, "KiB");
        rounds.add("dump_over_rpc", apiDump / rawDump, "x", Benchmark::AtMost(1.5));
        rounds.add("dump_memory_kib", dumpGrowth / 1024, "KiB", Benchmark::AtMost(DumpMemoryKiB));
    }

    root->ServerRemove(*traffic);
    std::remove(pcap.c_str());
    std::remove(plain.c_str());
    std::remove(dumpFile.c_str());
    rounds.print();
    return 0;
}
