/*
 * Converts retransmission policies between enumeration, text and wire number by searching one
 * small table, which keeps the three forms in step. Failure depends on the direction: an unmatched
 * wire number becomes Unknown, while the other conversions throw.
 */
#include "access/RetransmissionPolicy.h"

#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"
#include "core/TextUtilities.h"

namespace API {
namespace {

struct PolicyRow {
    RetransmissionPolicy policy;
    const char* text;
    int wire;
};

const PolicyRow Policies[] = {
    {RetransmissionPolicy::Unknown, "Unknown", 100},
    {RetransmissionPolicy::RfcSuggested, "RfcSuggested", 110},
    {RetransmissionPolicy::FixedTiming, "FixedTiming", 120},
};

const PolicyRow* RowOf(RetransmissionPolicy policy) {
    for (const PolicyRow& row : Policies)
        if (row.policy == policy) return &row;
    // Null leaves the choice of exception to the caller: the text and wire conversions raise
    // different ones.
    return nullptr;
}

}  // namespace

std::string ConvertRetransmissionPolicyToString(RetransmissionPolicy policy) {
    if (const PolicyRow* row = RowOf(policy)) return row->text;
    throw InvalidEnumerator(policy);
}

RetransmissionPolicy ConvertRetransmissionPolicyFromString(const std::string& text) {
    // Both sides are lowered, so "FIXEDTIMING" finds the FixedTiming row.
    const std::string lower = StringToLower(text);
    for (const PolicyRow& row : Policies)
        if (lower == StringToLower(row.text)) return row.policy;
    throw PrivateExceptions::ParseEnumException("RetransmissionPolicy: " + text);
}

namespace Detail {

RetransmissionPolicy RetransmissionPolicyFromWire(int wire) {
    for (const PolicyRow& row : Policies)
        if (row.wire == wire) return row.policy;
    return RetransmissionPolicy::Unknown;
}

int RetransmissionPolicyToWire(RetransmissionPolicy policy) {
    // Unknown has a row of its own, so without this check the lookup below would succeed and
    // return 100.
    if (policy == RetransmissionPolicy::Unknown)
        throw PrivateExceptions::InvalidArgumentException("Unknown policy cannot be set");
    if (const PolicyRow* row = RowOf(policy)) return row->wire;
    throw PrivateExceptions::InvalidArgumentException("Unknown policy!");
}

}  // namespace Detail
}  // namespace API
