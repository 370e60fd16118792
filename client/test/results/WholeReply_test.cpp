// The shape check of result replies: whatever the tolerant record reader would fill in with a
// default (a missing member, a number without its value, a counter map without its lists) is
// refused with the value tree's own error; what the reader reads as it comes passes.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Quorvane/Communication/Capture.h"
#include "Quorvane/Communication/Commands/IGMP.h"
#include "Quorvane/Communication/Port.h"
#include "results/WholeReply.h"

namespace {

using Quorvane::RPC::RecursiveAttribute;
namespace Comm = Quorvane::Communication;

RecursiveAttribute I32(std::vector<int> v) { return RecursiveAttribute(std::move(v)); }
RecursiveAttribute I64(std::vector<long long> v) { return RecursiveAttribute(std::move(v)); }
RecursiveAttribute Str(std::vector<std::string> v) { return RecursiveAttribute(std::move(v)); }
RecursiveAttribute List(std::vector<RecursiveAttribute> v) { return RecursiveAttribute(std::move(v)); }

RecursiveAttribute Map() { return List({I32({100}), I64({5})}); }

enum class Verdict { Taken, OutOfRange, BadCast };

template <class R> Verdict Read(const RecursiveAttribute& tree) {
    try {
        API::Detail::ReadWhole<R>(tree);
        return Verdict::Taken;
    } catch (const std::out_of_range&) {
        return Verdict::OutOfRange;
    } catch (const std::bad_cast&) {
        return Verdict::BadCast;
    }
}

TEST(WholeReply, RefusesWhatTheTolerantReaderWouldFillInAndTakesTheRest) {
    struct Case {
        const char* what;
        std::function<Verdict()> read;
        Verdict expected;
    };
    const std::vector<Case> cases = {
        // A port reading: [time, [unicast map, broadcast map]].
        {"whole", [] { return Read<Comm::Port::Result>(List({I64({1}), List({Map(), Map()})})); }, Verdict::Taken},
        {"extra members are ignored",
         [] { return Read<Comm::Port::Result>(List({I64({1}), List({Map(), Map(), Map()}), I32({7})})); },
         Verdict::Taken},
        {"empty list", [] { return Read<Comm::Port::Result>(List({})); }, Verdict::OutOfRange},
        {"wrong kind", [] { return Read<Comm::Port::Result>(Str({"x"})); }, Verdict::BadCast},
        {"short record", [] { return Read<Comm::Port::Result>(List({I64({1})})); }, Verdict::OutOfRange},
        {"time without its value", [] { return Read<Comm::Port::Result>(List({I64({}), List({Map(), Map()})})); },
         Verdict::OutOfRange},
        {"time of another kind", [] { return Read<Comm::Port::Result>(List({I32({1}), List({Map(), Map()})})); },
         Verdict::BadCast},
        {"short inner record", [] { return Read<Comm::Port::Result>(List({I64({1}), List({Map()})})); },
         Verdict::OutOfRange},
        {"counter map without its values",
         [] { return Read<Comm::Port::Result>(List({I64({1}), List({List({I32({100})}), Map()})})); },
         Verdict::OutOfRange},
        // A history: every sample of both lists is whole.
        {"history", [] { return Read<Comm::Port::History>(List({I64({1}), List({List({Map(), Map()})}), List({})})); },
         Verdict::Taken},
        {"short sample",
         [] { return Read<Comm::Port::History>(List({I64({1}), List({}), List({List({Map()})})})); },
         Verdict::OutOfRange},
        {"history without its cumulative list",
         [] { return Read<Comm::Port::History>(List({I64({1}), List({})})); }, Verdict::OutOfRange},
        // A std::map member needs its two lists.
        {"membership counters", [] { return Read<Comm::IGMP::ProtocolInfo::Result>(List({I64({1}), Map()})); },
         Verdict::Taken},
        {"membership counters without values",
         [] { return Read<Comm::IGMP::ProtocolInfo::Result>(List({I64({1}), List({I32({100})})})); },
         Verdict::OutOfRange},
        // Captured frames: every frame has its time and its bytes.
        {"frames",
         [] { return Read<Comm::Capture::CaptureResult>(List({I64({1}), List({List({I64({2}), Str({"ab"})})})})); },
         Verdict::Taken},
        {"frame without bytes",
         [] { return Read<Comm::Capture::CaptureResult>(List({I64({1}), List({List({I64({2})})})})); },
         Verdict::OutOfRange},
    };
    for (const Case& c : cases) EXPECT_EQ(c.read(), c.expected) << c.what;
}

}  // namespace
