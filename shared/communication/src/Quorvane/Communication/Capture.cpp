/*
 * Gives capture status ids their text from one constant table, and streams an id through the same
 * conversion so both texts agree.
 */
#include "Quorvane/Communication/Capture.h"

#include "Quorvane/Communication/IdNames.h"

namespace Quorvane {
namespace Communication {
namespace Capture {

namespace {
// A new id needs a row here, or it prints in the numbered form, such as StatusInfoId(150).
constexpr IdName<StatusInfoId> kNames[] = {
    {StatusInfoId::PacketCount, "PacketCount"},
    {StatusInfoId::ByteCount, "ByteCount"},
    {StatusInfoId::ErrorCount, "ErrorCount"},
    {StatusInfoId::Duration, "Duration"},
    {StatusInfoId::State, "State"},
};
}  // namespace

std::string ConvertStatusInfoId(StatusInfoId id) { return NameOrNumber(kNames, id, "StatusInfoId"); }
std::ostream& operator<<(std::ostream& os, StatusInfoId id) { return os << ConvertStatusInfoId(id); }

}  // namespace Capture
}  // namespace Communication
}  // namespace Quorvane
