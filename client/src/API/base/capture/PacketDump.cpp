#include "capture/PacketDump.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <future>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>

#include "capture/OutputFile.h"
#include "core/CachedSetting.h"
#include "core/CallInProgress.h"
#include "core/DataSize.h"
#include "core/PublicExceptions.h"
#include "Quorvane/Communication/Commands/PacketDump.h"
#include "session/PhysicalInterface.h"
#include "session/ZephrodyneInterface.h"
#include "session/ZephrodyneServer.h"

namespace API {

namespace Commands = Quorvane::Communication::PacketDump;
using Clock = std::chrono::steady_clock;

namespace {

// One run of the download: the local file and the thread that fills it. Only the thread writes
// the file and the offset; the caller's thread reads the offset, asks for the stop, and closes
// the file after the join.
class DownloadHelper {
public:
    // Opens `path` (created or truncated); see OutputFile.h for its error.
    explicit DownloadHelper(const std::string& path) : file_(path) {}
    DownloadHelper(const DownloadHelper&) = delete;
    DownloadHelper& operator=(const DownloadHelper&) = delete;
    // Stops and joins a thread still running; the file is closed quietly.
    ~DownloadHelper() {
        RequestStop();
        Join();
    }

    // The connection and the dump's id are copied: the thread touches no API object.
    void Launch(const Quorvane::RPC::Client& client, const Quorvane::RPC::RemoteId& id) {
        thread_ = std::thread([this, &client, id] { run(client, id); });
    }

    // The bytes the file took so far.
    long long Offset() const noexcept { return offset_.load(); }

    // Ends the pause at once; from now on an empty reply ends the download, and a reply
    // missing StopWaitSeconds after this call is abandoned.
    void RequestStop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopRequested_) return;
            stopRequested_ = true;
            deadline_ = Clock::now() + std::chrono::seconds(PacketDump::StopWaitSeconds);
        }
        wake_.notify_all();
    }

    void Join() {
        if (thread_.joinable()) thread_.join();
    }

    // After Join: closes the file; the download's failure, else the close's, is raised.
    void Finish() {
        std::exception_ptr closing;
        try {
            file_.Close();
        } catch (...) {
            closing = std::current_exception();
        }
        if (failure_) std::rethrow_exception(failure_);
        if (closing) std::rethrow_exception(closing);
    }

private:
    bool StopRequested() {
        std::lock_guard<std::mutex> lock(mutex_);
        return stopRequested_;
    }

    bool PastDeadline() {
        std::lock_guard<std::mutex> lock(mutex_);
        return stopRequested_ && Clock::now() >= deadline_;
    }

    // A request for the bytes from an offset on, and whether it was made after the stop was
    // asked for (so that its reply sees every byte the server recorded).
    struct Request {
        Quorvane::RPC::PendingReply body;
        bool afterStop = false;
    };

    Request Ask(const Quorvane::RPC::Client& client, const Quorvane::RPC::RemoteId& id, long long offset) {
        Request request;
        request.afterStop = StopRequested();
        request.body = client.sendRequest(
            Quorvane::RPC::Request<Commands::DownloadPart>(std::make_tuple(id, offset, PacketDump::PieceSize)));
        return request;
    }

    // Waits for the request's reply; false when the stop's deadline passed first.
    bool Await(const Request& request) {
        for (;;) {
            if (request.body.wait_for(std::chrono::milliseconds(50)) == std::future_status::ready) return true;
            if (PastDeadline()) return false;
        }
    }

    // The offset counts what the file took, also when it refused the rest. A file that takes
    // bytes only as a reader reads them (a pipe) is given up once the stop's deadline passed.
    void Write(std::string_view bytes) {
        try {
            file_.Write(bytes.data(), bytes.size(), [this] {
                if (!PastDeadline()) return;
                throw TechnicalError("Could not write " + file_.Path() + ": the file took no more bytes within " +
                                     std::to_string(PacketDump::StopWaitSeconds) +
                                     " s of the stop; it ends at offset " + std::to_string(file_.Written()));
            });
        } catch (...) {
            offset_ = file_.Written();
            throw;
        }
        offset_ = file_.Written();
    }

    // While the file takes a piece, the request for the next one is out already: the server makes
    // its reply and the connection reads it meanwhile, so that a backlog drains at the pace of the
    // slower of the two instead of their sum. The requests are the same, in the same order; only
    // a piece that the file refuses leaves the request after it unread. The pieces' bytes are
    // written from the reply's body where they lie.
    void run(const Quorvane::RPC::Client& client, const Quorvane::RPC::RemoteId& id) {
        try {
            Request request = Ask(client, id, 0);
            for (;;) {
                if (!Await(request)) {
                    throw TechnicalError(
                        "PacketDump.DownloadPart: no reply within " + std::to_string(PacketDump::StopWaitSeconds) +
                        " s of the stop; the file ends at offset " + std::to_string(offset_.load()));
                }
                const std::string body = request.body.take();
                std::string copy;
                const std::string_view bytes = client.replyBytes(body, copy);
                // A reply longer than asked for is written whole, and the next request follows on
                // from its end.
                if (!bytes.empty()) {
                    request = Ask(client, id, offset_.load() + static_cast<long long>(bytes.size()));
                    Write(bytes);
                    // A server that never runs dry (one that keeps recording) does not hold the stop.
                    if (PastDeadline()) {
                        throw TechnicalError("PacketDump.DownloadPart: still receiving bytes " +
                                             std::to_string(PacketDump::StopWaitSeconds) +
                                             " s after the stop; the file ends at offset " +
                                             std::to_string(offset_.load()));
                    }
                    continue;
                }
                if (request.afterStop) return;
                {
                    std::unique_lock<std::mutex> lock(mutex_);
                    wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stopRequested_; });
                }
                request = Ask(client, id, offset_.load());
            }
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    Detail::OutputFile file_;
    std::atomic<long long> offset_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopRequested_ = false;
    Clock::time_point deadline_;
    std::exception_ptr failure_;  // written by the thread, read after the join
    std::thread thread_;
};

constexpr char StartingRefusal[] = "this packet dump is being started";

}  // namespace

class PacketDump::Impl {
public:
    Impl(std::string filter, int snapshotLength) : filter(std::move(filter)), snapshotLength(snapshotLength) {}

    mutable long long fileSize = 0;
    CachedSetting<std::string, GetterRule::Cache> filter;
    CachedSetting<int, GetterRule::Cache> snapshotLength;
    std::string fileName;
    std::unique_ptr<DownloadHelper> download;
    // Whether a Start is under way (its waits may run script code).
    bool starting = false;
};

PacketDump::PacketDump(ZephrodyneInterface& interface)
    : InterfaceObject(interface, "PacketDump") {
    std::string filter = send<Commands::GetFilter>();
    const int snapshotLength = send<Commands::GetSnapshotLength>();
    impl_ = std::make_unique<Impl>(std::move(filter), snapshotLength);
}

PacketDump::~PacketDump() = default;

void PacketDump::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("SnapshotLength", &PacketDump::SnapshotLengthGet);
    RegisterAttribute("Filter", &PacketDump::FilterGet);
    RegisterAttributeImpl("Status", [this] { return std::string(impl_->download ? "Active" : "Inactive"); });
    RegisterAttributeImpl("Size", [this] { return ToStringImpl(DataSize(FileSizeGet()), Identity<DataSize>()); });
    RegisterAttribute("File", &PacketDump::FileNameGet);
}

void PacketDump::Finalize() {
    std::exception_ptr failure;
    if (impl_) {
        try {
            stopDownload();
        } catch (...) {
            failure = std::current_exception();
        }
        impl_.reset();
    }
    releaseRemote();
    AbstractObject::Finalize();
    if (failure) std::rethrow_exception(failure);
}

std::string PacketDump::FilterGet() const { return impl_->filter.get(); }

void PacketDump::FilterSet(const std::string& filter) {
    impl_->filter.set(filter, [&] { send<Commands::SetFilter>(filter); });
}

int PacketDump::SnapshotLengthGet() const { return impl_->snapshotLength.get(); }

void PacketDump::SnapshotLengthSet(int length) {
    impl_->snapshotLength.set(length, [&] { send<Commands::SetSnapshotLength>(length); });
}

void PacketDump::Start(const std::string& path) {
    Impl& i = *impl_;
    if (i.download) return;
    // The file's opening and the server's reply wait, and their waits may run script code: a
    // start of this dump made there would send Start a second time, and the waiting start's
    // download would then replace its run. It is refused before it opens or sends anything; the
    // mark goes on every way out, unless the dump went meanwhile.
    const CallInProgress starting(
        *this, [](PacketDump& dump) { return dump.impl_ ? &dump.impl_->starting : nullptr; },
        StartingRefusal);
    auto download = std::make_unique<DownloadHelper>(path);
    send<Commands::Start>();
    try {
        download->Launch(*getClient(), getRemoteId());
    } catch (...) {
        getClient()->send_no_return<Commands::Stop>(getRemoteId());
        throw;
    }
    i.download = std::move(download);
    i.fileName = path;
    i.fileSize = 0;
}

void PacketDump::Stop() {
    // A start that waits has no download yet, and would begin one once its wait ends: a stop that
    // did nothing then would leave the dump running.
    if (impl_->starting) throw InProgressError(StartingRefusal);
    stopDownload();
}

void PacketDump::stopDownload() {
    Impl& i = *impl_;
    if (!i.download) return;
    std::unique_ptr<DownloadHelper> download = std::move(i.download);
    getClient()->send_no_return<Commands::Stop>(getRemoteId());
    download->RequestStop();
    download->Join();
    i.fileSize = download->Offset();
    download->Finish();
}

std::string PacketDump::FileNameGet() const { return impl_->fileName; }

long long PacketDump::FileSizeGet() const {
    Impl& i = *impl_;
    if (i.download) i.fileSize = i.download->Offset();
    return i.fileSize;
}

ZephrodyneServer* PacketDump::ServerGet() { return &interface_.GetPhysicalInterface().GetZephrodyneServer(); }

}  // namespace API
