#pragma once
// The result of a frame capture, on the client: the server's status counters of the capture and
// the frames fetched so far, in capture order. Made by the capture on its first ResultGet (with
// a first refresh) and owned by it; it is not among the capture's description children, but its
// frames are among its own.
//
// A refresh brings the frame list level with the server: it reads the status, asks for the
// frames the client does not hold yet, at most 1000 a request, until they are all there (or the
// server delivers none), and reads the status again, whose counters it keeps. A batched refresh
// (Zephrodyne::ResultsRefresh) asks once per snapshot for the next 1000 frames and leaves the
// counters alone; a snapshot listed more than once takes each frame once. A failed request keeps what came before it.
// A reply with more frames than its request asked for is taken whole.
// A reply asked for before a Clear that ran while it was awaited (a signal handler's) is not
// taken: its frames are of the run that the Clear ended, and the fetching of a plain refresh
// stops there.
//
// The counters read the last status; one that the server did not report raises
// PrivateExceptions::CounterUnavailable with its name. Frames handed out stay valid until the
// next Clear (also the one the capture's Start performs) or the snapshot's tear-down.
//
// A fetched frame is held as its time stamp and its bytes, as the reply decoded them; its
// CapturedFrame object is made the first time it is asked for (FramesGet, FramesGetByIndex, a
// description), so that fetching and saving thousands of frames makes no API object per frame.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "Quorvane/Communication/Commands/Capture.h"
#include "results/AbstractRefreshableResult.h"
#include "results/RefreshableResultImpl.h"

namespace API {

class CaptureRawPacket;
class CapturedFrame;

class CaptureResultSnapshot
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<CaptureResultSnapshot, Quorvane::Communication::Capture::GetFrames>,
      public proxy::Proxiable<CaptureResultSnapshot> {
    friend class API::RefreshableResultImpl<CaptureResultSnapshot, Quorvane::Communication::Capture::GetFrames>;

public:
    // Frames asked for in one request.
    static constexpr long long FramesPerRequest = 1000;

    // Object name "CaptureResult" below the capture, which does not list it; refreshes once (an
    // error leaves the constructor).
    explicit CaptureResultSnapshot(CaptureRawPacket& capture);
    ~CaptureResultSnapshot() override;

    // "Active for", "ByteCount", "ErrorCount", "PacketCount", "Pcap.LastFileName",
    // "Refresh.Timestamp" and "State".
    void RegisterAttributes() override;
    // Clears the server's frames ("Capture.Clear", waited for), then releases the frames; a
    // failed clear is raised after the release.
    void Finalize() override;
    void RefreshImpl() override;

    long long PacketCountGet() const;
    long long ByteCountGet() const;
    long long ErrorCountGet() const;
    // Nanoseconds.
    long long CaptureDurationGet() const;
    // "unknown", "unavailable", "inactive", "active" for 0 to 3; "invalid" for any other value.
    std::string StateNameGet() const;

    std::vector<CapturedFrame*> FramesGet();
    // OutOfRange past the last frame.
    CapturedFrame* FramesGetByIndex(std::size_t index);
    // Whether `frame` is one of the frames this snapshot holds.
    bool Holds(const CapturedFrame& frame) const;

    const std::string& PcapLastFileNameGet() const;
    // The server's time of the last frames reply taken; 0 before the first.
    long long RefreshTimestampGet() const;

    // Releases the frames (last first), clears the server's ("Capture.Clear") and forgets the
    // status counters; the last pcap file name and the refresh time stamp stay.
    void Clear();

    // Write the frames held (no refresh) as a pcap file with microsecond (nanosecond) time
    // stamps, creating or truncating it; see PCAPRecords.h for the errors. The last pcap file
    // name changes only when the file was written completely; a write that fails or is
    // interrupted on the file it names (which is then cut short) makes it "".
    void PcapSave(const std::string& fileName);
    void PcapNanoSave(const std::string& fileName);

private:
    class Impl;
    // A batch's entry is written by AppendToBatch.
    struct RefreshTraits : API::RefreshTraits {
        static constexpr BatchEntry Entry = BatchEntry::Arguments;
    };
    void AppendToBatch(Batch& batch) const;
    // Makes the objects of every frame, and lists them in capture order.
    void PrepareDescription() override;
    void setResult(const Record& record);

    PrivateState<CaptureResultSnapshot, Impl> impl_;
};

}  // namespace API
