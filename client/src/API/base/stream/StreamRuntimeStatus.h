#pragma once
// Whether a transmit stream is transmitting, whether it ran into an error and where the error
// came from, as the server last reported, with the server's time of that report. Made by the
// stream on first request (Stream::StatusGet) and read from the server then; refreshed like a
// result: alone (Refresh, the stream's Refresh or description) or batched with the status
// objects of its server (Zephrodyne::ResultsRefresh). The getters send nothing and never raise.
//
// A report that leaves a key out reads as "not transmitting, no error" for it; a wire value
// outside the table of its key reads as UNKNOWN. A reply is taken whole or not at all.

#include <ostream>
#include <string>

#include "core/Proxy.h"
#include "Quorvane/Communication/Commands/Stream.h"
#include "results/AbstractRefreshableResult.h"
#include "results/RefreshableResultImpl.h"

namespace API {

class Stream;

class StreamRuntimeStatus
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<StreamRuntimeStatus, Quorvane::Communication::Stream::GetRuntimeStatus>,
      public proxy::Proxiable<StreamRuntimeStatus> {
    friend class API::RefreshableResultImpl<StreamRuntimeStatus, Quorvane::Communication::Stream::GetRuntimeStatus>;
    using Refresher = RefreshableResultImpl<StreamRuntimeStatus, Quorvane::Communication::Stream::GetRuntimeStatus>;

public:
    using Record = Quorvane::Communication::Stream::RuntimeStatusResult;
    using Batch = Refresher::Batch;

    enum class transmit_status : int { UNKNOWN = -1, INACTIVE = 0, ACTIVE = 1 };
    enum class transmit_error_status : int { UNKNOWN = -1, NONE = 0, OUT_OF_RESOURCES = 1 };
    enum class transmit_error_source : int {
        UNKNOWN = -1,
        NONE = 0,
        INTERFACE_HARDWARE = 1,
        SCHEDULING_CONFLICT = 2,
        TXUSER = 3
    };

    // Object name "StreamRuntimeStatus", below `stream`; reads the status once (an error leaves
    // the constructor).
    explicit StreamRuntimeStatus(Stream& stream);
    ~StreamRuntimeStatus() override;

    // Registers "Refresh timestamp", "Status", "ErrorStatus" and "ErrorSource" (the converters'
    // texts).
    void RegisterAttributes() override;
    void Finalize() override;
    // One request, then the reply is taken (see AcceptResult).
    void RefreshImpl() override;

    transmit_status StatusGet() const;
    transmit_error_status ErrorStatusGet() const;
    transmit_error_source ErrorSourceGet() const;
    // The server's time of the last report taken.
    long long RefreshTimestampGet() const;

    // Takes one report: its time and its keys replace the held ones (keys it leaves out read as
    // the record's defaults).
    void AcceptResult(const Record& record);
    // Adds the stream's remote id to a batched request.
    void AppendToBatch(Batch& batch) const;

private:
    // A batch's entry is written by AppendToBatch.
    struct RefreshTraits : API::RefreshTraits {
        static constexpr BatchEntry Entry = BatchEntry::Arguments;
    };
    void setResult(const Record& record);
    int wireValue(Quorvane::Communication::Stream::RuntimeStatusId id) const;

    Stream& stream_;
    Record record_;
};

// "UnknownTransmitStatus", "Inactive", "Active".
std::string ConvertRuntimeTransmitStatus(StreamRuntimeStatus::transmit_status status);
// "UnknownErrorStatus", "None", "OutOfResources".
std::string ConvertRuntimeTransmitErrorStatus(StreamRuntimeStatus::transmit_error_status status);
// "UnknownErrorSource", "None", "Interface", "SchedulingConflict", "TxUser".
std::string ConvertRuntimeTransmitErrorSource(StreamRuntimeStatus::transmit_error_source source);
// The converters raise API::InvalidEnumException for a value outside their table; so do these.
std::ostream& operator<<(std::ostream& os, StreamRuntimeStatus::transmit_status status);
std::ostream& operator<<(std::ostream& os, StreamRuntimeStatus::transmit_error_status status);
std::ostream& operator<<(std::ostream& os, StreamRuntimeStatus::transmit_error_source source);

}  // namespace API
