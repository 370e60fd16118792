/*
 * Keeps the last runtime status report of a stream and translates it when it is read. A refresh,
 * alone or batched, ends in AcceptResult, which stores the raw record; the getters then look up a
 * key and map its wire value to an enumerator through the row tables. A second set of tables turns
 * enumerators into the texts used by the converters and stream operators. Reading therefore sends
 * nothing, and a new enumerator needs a row in both its wire table and its name table.
 */
#include "stream/StreamRuntimeStatus.h"

#include <utility>

#include "core/InvalidEnumException.h"
#include "Quorvane/Communication/IdNames.h"
#include "stream/Stream.h"

namespace API {

namespace Wire = Quorvane::Communication::Stream;
using Quorvane::Communication::FindIdName;
using Quorvane::Communication::IdName;
using Status = StreamRuntimeStatus::transmit_status;
using ErrorStatus = StreamRuntimeStatus::transmit_error_status;
using ErrorSource = StreamRuntimeStatus::transmit_error_source;

namespace {

// Wire value to API value, per key; a wire value without a row is UNKNOWN.
template <class E> struct WireRow {
    int wire;
    E value;
};

// The wire numbers are one above the enumerators here (wire 1 is INACTIVE = 0, wire 2 is ACTIVE =
// 1), so a plain cast would report an inactive stream as active.
constexpr WireRow<Status> kStatusRows[] = {{1, Status::INACTIVE}, {2, Status::ACTIVE}};
constexpr WireRow<ErrorStatus> kErrorStatusRows[] = {{0, ErrorStatus::NONE}, {1, ErrorStatus::OUT_OF_RESOURCES}};
constexpr WireRow<ErrorSource> kErrorSourceRows[] = {{0, ErrorSource::NONE},
                                                     {1, ErrorSource::INTERFACE_HARDWARE},
                                                     {2, ErrorSource::SCHEDULING_CONFLICT},
                                                     {3, ErrorSource::TXUSER}};

// Returns the first row that matches, so a wire value must appear once per table. With the error
// status rows, 1 gives OUT_OF_RESOURCES and 7 finds no row and gives UNKNOWN. The array length is
// deduced, so rows can be added without changing this.
template <class E, std::size_t N> E FromWire(const WireRow<E> (&rows)[N], int wire) {
    for (const WireRow<E>& row : rows)
        if (row.wire == wire) return row.value;
    return E::UNKNOWN;
}

// UNKNOWN has a row in each name table because FromWire can return it; without that row, printing
// such a status would throw.
constexpr IdName<Status> kStatusNames[] = {
    {Status::UNKNOWN, "UnknownTransmitStatus"}, {Status::INACTIVE, "Inactive"}, {Status::ACTIVE, "Active"}};
constexpr IdName<ErrorStatus> kErrorStatusNames[] = {{ErrorStatus::UNKNOWN, "UnknownErrorStatus"},
                                                     {ErrorStatus::NONE, "None"},
                                                     {ErrorStatus::OUT_OF_RESOURCES, "OutOfResources"}};
constexpr IdName<ErrorSource> kErrorSourceNames[] = {{ErrorSource::UNKNOWN, "UnknownErrorSource"},
                                                     {ErrorSource::NONE, "None"},
                                                     {ErrorSource::INTERFACE_HARDWARE, "Interface"},
                                                     {ErrorSource::SCHEDULING_CONFLICT, "SchedulingConflict"},
                                                     {ErrorSource::TXUSER, "TxUser"}};

// Throws for a value without a row instead of making up a text, for example for an integer cast to
// the enum that matches no enumerator.
template <class Table, class E> std::string NameOf(const Table& table, E value) {
    if (const IdName<E>* row = FindIdName(table, value)) return std::string(row->name);
    throw InvalidEnumerator(value);
}

}  // namespace

std::string ConvertRuntimeTransmitStatus(Status status) { return NameOf(kStatusNames, status); }
std::string ConvertRuntimeTransmitErrorStatus(ErrorStatus status) { return NameOf(kErrorStatusNames, status); }
std::string ConvertRuntimeTransmitErrorSource(ErrorSource source) { return NameOf(kErrorSourceNames, source); }

std::ostream& operator<<(std::ostream& os, Status status) { return os << ConvertRuntimeTransmitStatus(status); }
std::ostream& operator<<(std::ostream& os, ErrorStatus status) { return os << ConvertRuntimeTransmitErrorStatus(status); }
std::ostream& operator<<(std::ostream& os, ErrorSource source) { return os << ConvertRuntimeTransmitErrorSource(source); }

// stream_ is bound before the body runs, as RefreshImpl needs it for the client and AppendToBatch
// for the remote id. If this first read throws, no status object is made.
StreamRuntimeStatus::StreamRuntimeStatus(Stream& stream)
    : AbstractRefreshableResult(stream, "StreamRuntimeStatus"), stream_(stream) {
    RefreshImpl();
}

StreamRuntimeStatus::~StreamRuntimeStatus() = default;

void StreamRuntimeStatus::RegisterAttributes() {
    AbstractRefreshableResult::RegisterAttributes();
    RegisterAttributeImpl("Refresh timestamp", [this] { return std::to_string(RefreshTimestampGet()); });
    RegisterAttribute("Status", &StreamRuntimeStatus::StatusGet);
    RegisterAttribute("ErrorStatus", &StreamRuntimeStatus::ErrorStatusGet);
    RegisterAttribute("ErrorSource", &StreamRuntimeStatus::ErrorSourceGet);
}

void StreamRuntimeStatus::Finalize() { AbstractObject::Finalize(); }

// Sends over the client the stream has at this moment, looked up again on each refresh and not
// kept here.
void StreamRuntimeStatus::RefreshImpl() { Refresher::RefreshAlone(*this, *stream_.getClient()); }

// An absent key counts as 0, which both error tables map to NONE. The lookup uses find, since
// operator[] would insert the key and cannot be used on a const map.
int StreamRuntimeStatus::wireValue(Wire::RuntimeStatusId id) const {
    const auto found = record_.status.find(id);
    return found == record_.status.end() ? 0 : found->second;
}

Status StreamRuntimeStatus::StatusGet() const {
    return FromWire(kStatusRows, wireValue(Wire::RuntimeStatusId::TransmitState));
}

ErrorStatus StreamRuntimeStatus::ErrorStatusGet() const {
    return FromWire(kErrorStatusRows, wireValue(Wire::RuntimeStatusId::ErrorStatus));
}

ErrorSource StreamRuntimeStatus::ErrorSourceGet() const {
    return FromWire(kErrorSourceRows, wireValue(Wire::RuntimeStatusId::ErrorSource));
}

long long StreamRuntimeStatus::RefreshTimestampGet() const { return record_.timestamp; }

// The whole record is replaced, not merged, so no key of an earlier report lingers: if ErrorStatus
// was 1 and the new record has no such key, ErrorStatusGet goes from OUT_OF_RESOURCES to NONE.
void StreamRuntimeStatus::AcceptResult(const Record& record) { setResult(record); }

// The entry consists of the stream's remote id alone, read when the batch is put together.
void StreamRuntimeStatus::AppendToBatch(Batch& batch) const { batch.Emplace(stream_.getRemoteId()); }

void StreamRuntimeStatus::setResult(const Record& record) { record_ = record; }

}  // namespace API
