// How result replies are read: a record takes what its LIST holds and leaves the members that the
// LIST lacks (or whose value is missing) at their defaults; a value of the wrong kind, a map of
// unequal lists and a counter list beyond its capacity fail the whole reply with the value tree's
// own error, the last one also where it is a member of a record.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Quorvane/Communication/Capture.h"
#include "Quorvane/Communication/Commands/IGMP.h"
#include "Quorvane/Communication/Port.h"
#include "Quorvane/RPC/ResultReading.h"

namespace {

using Quorvane::RPC::RecursiveAttribute;
namespace Comm = Quorvane::Communication;

RecursiveAttribute I32(std::vector<int> v) { return RecursiveAttribute(std::move(v)); }
RecursiveAttribute I64(std::vector<long long> v) { return RecursiveAttribute(std::move(v)); }
RecursiveAttribute Str(std::vector<std::string> v) { return RecursiveAttribute(std::move(v)); }
RecursiveAttribute List(std::vector<RecursiveAttribute> v) { return RecursiveAttribute(std::move(v)); }

RecursiveAttribute Map() { return List({I32({100}), I64({5})}); }
RecursiveAttribute Seventeen() {
    std::vector<int> keys;
    for (int k = 0; k < 17; ++k) keys.push_back(100 + 10 * k);
    return List({I32(keys), I64(std::vector<long long>(17, 1))});
}

template <class R> R Read(const RecursiveAttribute& tree) {
    return Quorvane::RPC::UnpackingReply(
        [&tree] { return Quorvane::RPC::ReadResult(tree, Quorvane::RPC::Identity<R>()); });
}

// What a reading gave: "taken <summary>", or the dynamic type and text of the error it raised.
template <class R> std::string Outcome(const RecursiveAttribute& tree, std::function<std::string(const R&)> summary) {
    try {
        return "taken " + summary(Read<R>(tree));
    } catch (const std::exception& e) {
        return std::string(typeid(e) == typeid(std::out_of_range)     ? "out_of_range"
                           : typeid(e) == typeid(std::bad_cast)       ? "bad_cast"
                           : typeid(e) == typeid(std::runtime_error)  ? "runtime_error"
                                                                      : typeid(e).name()) +
               ": " + e.what();
    }
}

std::string PortResult(const RecursiveAttribute& tree) {
    return Outcome<Comm::Port::Result>(tree, [](const Comm::Port::Result& r) {
        return std::to_string(r.timestamp) + " " + std::to_string(r.counters.unicast.size()) + "/" +
               std::to_string(r.counters.broadcast.size());
    });
}

std::string PortHistory(const RecursiveAttribute& tree) {
    return Outcome<Comm::Port::History>(tree, [](const Comm::Port::History& h) {
        std::string text = std::to_string(h.timestamp) + " " + std::to_string(h.interval.size()) + "/" +
                           std::to_string(h.cumulative.size());
        for (const auto& sample : h.cumulative) text += " " + std::to_string(sample.unicast.size());
        return text;
    });
}

TEST(RecordReading, ShortRecordsKeepTheirDefaultsAndBrokenValuesFailTheWholeReply) {
    const std::string capacity = "out_of_range: StaticVector::assign: given range exceeds capacity.";
    const std::string unequal = "runtime_error: Deserialization failed for std::map: number of keys != number of values.";
    struct Case {
        const char* what;
        std::string outcome;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // A port reading: [time, [unicast map, broadcast map]].
        {"whole", PortResult(List({I64({1}), List({Map(), Map()})})), "taken 1 1/1"},
        {"extra members are ignored", PortResult(List({I64({1}), List({Map(), Map(), Map()}), I32({7})})),
         "taken 1 1/1"},
        {"empty list: every member at its default", PortResult(List({})), "taken 0 0/0"},
        {"short record", PortResult(List({I64({1})})), "taken 1 0/0"},
        {"short inner record", PortResult(List({I64({1}), List({Map()})})), "taken 1 1/0"},
        {"time without its value", PortResult(List({I64({}), List({Map(), Map()})})), "taken 0 1/1"},
        {"counter map without its values", PortResult(List({I64({1}), List({List({I32({100})}), Map()})})),
         "taken 1 0/1"},
        {"wrong kind", PortResult(Str({"x"})), "bad_cast: std::bad_cast"},
        {"time of another kind", PortResult(List({I32({1}), List({Map(), Map()})})), "bad_cast: std::bad_cast"},
        {"counter map of unequal lists", PortResult(List({I64({1}), List({List({I32({100, 110}), I64({5})}), Map()})})),
         unequal},
        {"counter map over its capacity", PortResult(List({I64({1}), List({Seventeen(), Map()})})), capacity},
        // A history: samples and lists alike.
        {"history", PortHistory(List({I64({1}), List({}), List({List({Map(), Map()})})})), "taken 1 0/1 1"},
        {"short sample", PortHistory(List({I64({1}), List({}), List({List({Map()}), List({})})})),
         "taken 1 0/2 1 0"},
        {"history without its cumulative list", PortHistory(List({I64({1}), List({})})), "taken 1 0/0"},
        {"sample over its capacity", PortHistory(List({I64({1}), List({}), List({List({Map()}), List({Seventeen()})})})),
         capacity},
        // A std::map member.
        {"membership counters without values",
         Outcome<Comm::IGMP::ProtocolInfo::Result>(List({I64({1}), List({I32({100})})}),
                                                   [](const auto& r) { return std::to_string(r.timestamp); }),
         "taken 1"},
        // Captured frames: a frame without bytes has none.
        {"frame without bytes",
         Outcome<Comm::Capture::CaptureResult>(List({I64({1}), List({List({I64({2})})})}),
                                               [](const Comm::Capture::CaptureResult& r) {
                                                   return std::to_string(r.frames.size()) + " " +
                                                          std::to_string(r.frames.at(0).bytes.size());
                                               }),
         "taken 1 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.outcome, c.expected) << c.what;
}

}  // namespace
