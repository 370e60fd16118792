// The download thread of a packet dump against a server whose recorded bytes grow, also after
// the stop: what reaches the file, in which order, and how the stop ends the download. Run
// under ThreadSanitizer too (scripts/test.sh).
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "capture/PacketDump.h"
#include "core/PublicExceptions.h"
#include "Quorvane/Communication/Commands/PacketDump.h"
#include "session/ZephrodyneInterface.h"
#include "support/TrafficServerTestSupport.h"

namespace {

using namespace ServerTest;
namespace Dump = Quorvane::Communication::PacketDump;
using Clock = std::chrono::steady_clock;

// The server's recorded bytes: byte i is i modulo 251; a download returns the bytes from the
// offset to the end of the piece that holds it. Pieces added when "PacketDump.Stop" arrives are
// there only for a download that drains.
class Recording {
public:
    // The sizes are turned into running end offsets: {MiB, MiB, 10} leaves ends_ at 1048576,
    // 2097152 and 2097162. The sizes in afterStop stay plain sizes until the stop adds them the
    // same way.
    explicit Recording(std::vector<long long> pieces, std::vector<long long> afterStop = {})
        : afterStop_(std::move(afterStop)) {
        for (long long size : pieces) add(size);
    }

    // The handlers keep a pointer to this object, so a Recording must outlive the server. The
    // tests therefore declare it before the session, which makes it the last of the two to be
    // destroyed.
    void install(Quorvane::RPC::Server& server) {
        server.add<Dump::Create>([](const RemoteId&) { return RemoteId(77LL); });
        server.add<Dump::GetFilter>([](const RemoteId&) { return std::string("tcp"); });
        server.add<Dump::GetSnapshotLength>([](const RemoteId&) { return 1500; });
        server.add<Dump::Start>([this](const RemoteId&) { log("Start"); });
        server.add<Dump::Stop>([this](const RemoteId&) {
            // Logged before the lock is taken, because log() locks the same non-recursive mutex
            // and would deadlock inside it.
            log("Stop");
            std::lock_guard<std::mutex> lock(mutex_);
            for (long long size : afterStop_) add(size);
        });
        server.add<Dump::Destroy>([this](const RemoteId&) { log("Destroy"); });
        server.add<Dump::DownloadPart>([this](const RemoteId&, long long offset, int maximum) -> std::string {
            // Logged before the outcome is decided, so a refused download and an empty one count
            // as requests too.
            log("DownloadPart " + std::to_string(offset));
            if (failAt >= 0 && offset >= failAt) throw Comm::ConfigError("no more parts");
            if (endless) return Bytes(offset, 16);
            std::lock_guard<std::mutex> lock(mutex_);
            // The first end beyond the offset belongs to the piece that holds it. With the ends
            // 1048576, 2097152 and 2097162, offset 2097152 gets the 10 bytes of the third piece. A
            // piece longer than the maximum is cut, and its rest goes out with the next request.
            for (long long end : ends_)
                if (offset < end) return Bytes(offset, std::min<long long>(end - offset, maximum));
            // An empty reply means that nothing is recorded from this offset on at the moment;
            // pieces added later can still follow.
            return std::string();
        });
    }

    // The content depends on the absolute offset alone, so a file joined from many downloads can
    // be compared with one call from 0. As 251 does not divide a MiB, the second piece starts with
    // 149 and not with 0, and a repeated or swapped piece shows.
    static std::string Bytes(long long offset, long long size) {
        std::string out(static_cast<std::size_t>(size), '\0');
        for (long long i = 0; i < size; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>((offset + i) % 251);
        return out;
    }

    // Returns a copy, so that a test can walk through the list while the server goes on logging.
    std::vector<std::string> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

    // Downloads from this offset on are refused; a negative value refuses none.
    std::atomic<long long> failAt{-1};
    // Every download gets 16 more bytes, as from a dump that never stops recording.
    std::atomic<bool> endless{false};

private:
    // Takes no lock itself: the constructor runs before any server knows the object, and the stop
    // handler already holds the mutex. After 2097162, the sizes 700 and 3 give the ends 2097862
    // and 2097865.
    void add(long long size) { ends_.push_back((ends_.empty() ? 0 : ends_.back()) + size); }
    void log(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(line);
    }

    mutable std::mutex mutex_;
    // Ascending for positive sizes, which the search for the first end beyond an offset relies on.
    std::vector<long long> ends_;
    std::vector<long long> afterStop_;
    std::vector<std::string> requests_;
};

ServerOptions Options(Recording& recording) {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
    options.moreCommands = [&recording](Quorvane::RPC::Server& server) { recording.install(server); };
    return options;
}

// The base is built first, so api is ready when the interface is looked up in the initializer
// list.
struct DumpSession : Session {
    explicit DumpSession(Recording& recording)
        : Session(Options(recording)), interface(api->InterfaceGetByName("nontrunk-1")) {}
    API::ZephrodyneInterface* interface;
};

// The process id keeps test processes that run at the same time from writing to the same file;
// within one process each test passes its own name.
std::string TempPath(const char* name) {
    return ::testing::TempDir() + name + std::to_string(::getpid());
}

// Reads in binary mode so that no byte is translated. A file that cannot be opened reads as an
// empty string.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

constexpr long long MiB = 1048576;

// Waits (bounded) until the server has received `count` requests, or one equal to `line`.
bool Received(const Recording& recording, std::size_t count) {
    // The count covers all requests since the recording was made, not those since the last call,
    // so a second run has to add the first run's requests.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (recording.requests().size() < count)
        if (Clock::now() >= deadline) return false;
    return true;
}
// Matches the whole text at any position in the list, so a line logged before this call also
// counts.
bool Received(const Recording& recording, const std::string& line) {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    for (;;) {
        for (const std::string& r : recording.requests())
            if (r == line) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(PacketDump, DownloadsThePiecesInOrderAndDrainsWhatTheServerHoldsAfterTheStop) {
    Recording recording({MiB, MiB, 10}, {700, 3});
    DumpSession s(recording);
    API::PacketDump* dump = s.interface->PacketDumpCreate();
    EXPECT_EQ(dump->FilterGet(), "tcp");
    EXPECT_EQ(dump->SnapshotLengthGet(), 1500);
    const std::string path = TempPath("dump-drain");

    dump->Start(path);
    // The caller reads the size while the thread adds to it.
    long long seen = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    // Only the bytes recorded before the stop can arrive here, since the 700 and the 3 are added
    // by the stop. The deadline keeps a stalled download from hanging the test.
    while (seen < 2 * MiB + 10 && Clock::now() < deadline) {
        const long long size = dump->FileSizeGet();
        EXPECT_GE(size, seen);
        seen = size;
    }
    EXPECT_EQ(seen, 2 * MiB + 10);
    dump->Stop();

    const long long total = 2 * MiB + 10 + 700 + 3;
    // Checked right after Stop returns, with no further wait: the drain has to be finished by
    // then.
    EXPECT_EQ(dump->FileSizeGet(), total);
    EXPECT_EQ(Contents(path), Recording::Bytes(0, total));
    const std::vector<std::string> requests = recording.requests();
    // Only the head and the tail of the list are compared. Between them lie as many empty polls at
    // 2097162 as the timing of the run allows.
    const std::vector<std::string> start(requests.begin(), requests.begin() + 4);
    EXPECT_EQ(start, (std::vector<std::string>{"Start", "DownloadPart 0", "DownloadPart 1048576", "DownloadPart 2097152"}));
    // After the stop: the new pieces, one request each, then the empty reply that ends it.
    const std::vector<std::string> end(requests.end() - 4, requests.end());
    EXPECT_EQ(end, (std::vector<std::string>{"Stop", "DownloadPart 2097162", "DownloadPart 2097862",
                                             "DownloadPart 2097865"}));
    std::remove(path.c_str());
}

TEST(PacketDump, StopEndsThePauseAtOnceAndAnotherStartBeginsAgainAtZero) {
    Recording recording({5});
    DumpSession s(recording);
    API::PacketDump* dump = s.interface->PacketDumpCreate();
    const std::string path = TempPath("dump-pause");
    for (int run = 0; run < 2; ++run) {
        dump->Start(path);
        // The first run waits for Start, offset 0 and the empty reply at 5, which makes 3. Its
        // stop adds Stop and one more download at 5, so the second run waits for 5 + 3 = 8.
        ASSERT_TRUE(Received(recording, static_cast<std::size_t>(3 + 5 * run)));
        // The thread now sleeps after an empty reply.
        const auto before = Clock::now();
        dump->Stop();
        EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(500));
        // Still 5 and not 10 after the second run: a new start resets the size and replaces the
        // file's content.
        EXPECT_EQ(dump->FileSizeGet(), 5);
        EXPECT_EQ(Contents(path), Recording::Bytes(0, 5));
    }
    // The full list can be compared here because the pause after an empty reply is longer than the
    // time this thread takes to see the third request and call Stop.
    EXPECT_EQ(recording.requests(),
              (std::vector<std::string>{"Start", "DownloadPart 0", "DownloadPart 5", "Stop", "DownloadPart 5", "Start",
                                        "DownloadPart 0", "DownloadPart 5", "Stop", "DownloadPart 5"}));
    std::remove(path.c_str());
}

TEST(PacketDump, AFailedDownloadEndsItAndTheStopRaisesItOnceTheFileIsClosed) {
    Recording recording({MiB, MiB});
    // The first piece arrives whole and the request at offset 1048576 is refused, so the third
    // request is the one that fails.
    recording.failAt = MiB;
    DumpSession s(recording);
    API::PacketDump* dump = s.interface->PacketDumpCreate();
    const std::string path = TempPath("dump-fail");
    dump->Start(path);
    ASSERT_TRUE(Received(recording, 3));
    // The error arises in the download thread but reaches the caller here, as the public type and
    // not as the server's own.
    EXPECT_THROW(dump->Stop(), API::ConfigError);
    EXPECT_EQ(dump->FileSizeGet(), MiB);
    EXPECT_EQ(Contents(path).size(), static_cast<std::size_t>(MiB));
    // Stopped: nothing more is asked, and another Stop does nothing.
    dump->Stop();
    // The wait makes sure the Stop request is in the list before its last entry is compared. Stop
    // being last shows that no drain was tried after the failure.
    ASSERT_TRUE(Received(recording, "Stop"));
    EXPECT_EQ(recording.requests().back(), "Stop");
    std::remove(path.c_str());
}

TEST(PacketDump, AStopEndsADrainThatNeverRunsDryTenSecondsAfterTheStop) {
    Recording recording({});
    recording.endless = true;
    DumpSession s(recording);
    API::PacketDump* dump = s.interface->PacketDumpCreate();
    const std::string path = TempPath("dump-endless");
    dump->Start(path);
    // Start and the downloads at 0 and 16 show that the dump is running and getting data before it
    // is stopped.
    ASSERT_TRUE(Received(recording, 3));
    // Bounds the test should the stop wait on: the server runs dry 30 s from now.
    std::atomic<bool> stopped{false};
    std::thread dry([&recording, &stopped] {
        const auto until = Clock::now() + std::chrono::seconds(30);
        while (!stopped && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        recording.endless = false;
    });
    const auto before = Clock::now();
    EXPECT_THROW(dump->Stop(), API::TechnicalError);
    const auto took = Clock::now() - before;
    // Lets the helper thread leave its loop within about 10 ms, so the join does not wait for the
    // rest of the 30 s.
    stopped = true;
    dry.join();
    // The lower bound leaves half a second of tolerance below the ten seconds and shows that the
    // drain was given its time; the upper one shows that it was cut off.
    EXPECT_GE(took, std::chrono::milliseconds(9500));
    EXPECT_LT(took, std::chrono::seconds(13));
    // Even after a drain that was cut off, the reported size and the file agree, with no gap in
    // the bytes.
    EXPECT_EQ(Contents(path), Recording::Bytes(0, dump->FileSizeGet()));
    std::remove(path.c_str());
}

TEST(PacketDump, DestroyingARunningDumpStopsItBeforeItDestroysTheServerObject) {
    Recording recording({100});
    DumpSession s(recording);
    API::PacketDump* dump = s.interface->PacketDumpCreate();
    const std::string path = TempPath("dump-destroy");
    dump->Start(path);
    // Start, the 100 bytes and the empty reply at 100: the thread is then idle but still running
    // when the dump is destroyed.
    ASSERT_TRUE(Received(recording, 3));
    s.interface->PacketDumpDestroy(*dump);
    ASSERT_TRUE(Received(recording, "Destroy"));
    const std::vector<std::string> requests = recording.requests();
    // The range of the last three entries below would start before the list if it were shorter.
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(requests.end() - 3, requests.end()),
              (std::vector<std::string>{"Stop", "DownloadPart 100", "Destroy"}));
    EXPECT_EQ(Contents(path), Recording::Bytes(0, 100));
    std::remove(path.c_str());
}

}  // namespace
