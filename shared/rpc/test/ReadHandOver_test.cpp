// Who reads a connection, alone: every transition of the state, the wake-up that a recalled
// caller sees, the duplicate descriptor of a socket closed under a reading caller, and a
// caller's wait for input. The threads that use it together are in ClientOwnReply_test.
#include "Quorvane/RPC/MessageProtocol/ReadHandOver.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "Quorvane/RPC/Wait.h"

namespace {

using Quorvane::RPC::MessageProtocol::AwaitInput;
using Quorvane::RPC::MessageProtocol::InputWait;
using Quorvane::RPC::MessageProtocol::ReadHandOver;
using Turn = ReadHandOver::State;
using TurnEvent = ReadHandOver::Event;
using SteadyClock = std::chrono::steady_clock;

// The name is picked by the numeric value of the state, so this list has to follow the order in
// which the enumeration declares its values. An enumerator appended there without a name here
// would index past the end.
const char* TurnName(Turn s) {
    static const char* names[] = {"Loop", "Parked", "Caller", "Recalled", "Returning"};
    return names[static_cast<int>(s)];
}

// The same rule holds for the seven events: position in the list is the enumerator's value.
const char* TurnName(TurnEvent e) {
    static const char* names[] = {"Park", "Borrow", "Recall", "Keep", "GiveBack", "Resume", "Stop"};
    return names[static_cast<int>(e)];
}

// The zero timeout makes poll answer at once, and nothing is read, so a pending wake-up is still
// there for the next look.
bool WakeSignalled(int fd) {
    pollfd ready{fd, POLLIN, 0};
    return ::poll(&ready, 1, 0) > 0;
}

// F_GETFD changes nothing and fails on a closed number. A number that another open has taken again
// would count as open, so a test must look before it opens anything else.
bool DescriptorOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

// Both ends are closed at the end of the scope. Tests declare the pair before the object that uses
// it, so that object is destroyed first. A copy would close the same numbers twice.
struct ConnectedPair {
    ConnectedPair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0); }
    ~ConnectedPair() {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    int fds[2] = {-1, -1};
};

// Crosses five states with seven events: 15 of the 35 pairs lead to a state, and the other 20 must
// give no value. A new state or event has to be added to the arrays below as well as to the map,
// or its pairs go untested.
TEST(ReadHandOver, EveryTransition) {
    // The possible transitions; every other pair of state and event is impossible.
    const std::map<std::pair<Turn, TurnEvent>, Turn> possible = {
        {{Turn::Loop, TurnEvent::Park}, Turn::Parked},
        {{Turn::Loop, TurnEvent::Stop}, Turn::Loop},
        {{Turn::Parked, TurnEvent::Borrow}, Turn::Caller},
        {{Turn::Parked, TurnEvent::GiveBack}, Turn::Returning},
        {{Turn::Parked, TurnEvent::Resume}, Turn::Loop},
        {{Turn::Parked, TurnEvent::Stop}, Turn::Loop},
        {{Turn::Caller, TurnEvent::Recall}, Turn::Recalled},
        {{Turn::Caller, TurnEvent::Keep}, Turn::Parked},
        {{Turn::Caller, TurnEvent::GiveBack}, Turn::Returning},
        {{Turn::Caller, TurnEvent::Stop}, Turn::Recalled},
        {{Turn::Recalled, TurnEvent::Recall}, Turn::Recalled},
        {{Turn::Recalled, TurnEvent::GiveBack}, Turn::Returning},
        {{Turn::Recalled, TurnEvent::Stop}, Turn::Recalled},
        {{Turn::Returning, TurnEvent::Resume}, Turn::Loop},
        {{Turn::Returning, TurnEvent::Stop}, Turn::Loop},
    };
    const Turn states[] = {Turn::Loop, Turn::Parked, Turn::Caller, Turn::Recalled, Turn::Returning};
    const TurnEvent events[] = {TurnEvent::Park,     TurnEvent::Borrow, TurnEvent::Recall, TurnEvent::Keep,
                            TurnEvent::GiveBack, TurnEvent::Resume, TurnEvent::Stop};
    for (const Turn from : states) {
        for (const TurnEvent event : events) {
            const auto found = possible.find({from, event});
            const std::optional<Turn> expected =
                found == possible.end() ? std::nullopt : std::optional<Turn>(found->second);
            // Next is a pure function of state and event, so the whole table can be checked
            // without a socket or an open object.
            const std::optional<Turn> next = ReadHandOver::Next(from, event);
            EXPECT_EQ(next.has_value(), expected.has_value()) << TurnName(from) << " + " << TurnName(event);
            // This compares pointers, which works because both names come from the same static
            // table. The guard keeps an empty optional from being dereferenced; a difference in
            // presence was already reported by the line above.
            if (next && expected) EXPECT_EQ(TurnName(*next), TurnName(*expected)) << TurnName(from) << " + " << TurnName(event);
        }
    }
}

TEST(ReadHandOver, AReadingCallerIsWokenOnceAndTheWakeUpEndsWithItsReading) {
    // The paths a reading caller takes, from the connection parked: the state after each step,
    // whether the wake-up is signalled then, and whether the caller's leave gave reading back.
    enum Step { Borrow, Recall, Stop, Leave, LeaveGivingBack, Resume };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // The states and signals hold one entry for each step and are read by the step's index, so
        // they must be as long as the steps. Only the leaves add to the last list.
        std::vector<Turn> states;
        std::vector<bool> signalled;
        std::vector<bool> gaveBack;  // of each leave, in order
    };
    // In "the connection ends", Stop moves the reading caller to Recalled and raises the wake-up,
    // and the later Recall changes neither. Leave, though called with false, then gives reading
    // back, because the caller was recalled. Without a recall, as in "takes its reply", the same
    // call returns false and the connection stays parked.
    const Case cases[] = {
        {"takes its reply", {Borrow, Leave}, {Turn::Caller, Turn::Parked}, {false, false}, {false}},
        {"gives back on its own",
         {Borrow, LeaveGivingBack, Resume},
         {Turn::Caller, Turn::Returning, Turn::Loop},
         {false, false, false},
         {true}},
        {"recalled twice",
         {Borrow, Recall, Recall, Leave, Resume},
         {Turn::Caller, Turn::Recalled, Turn::Recalled, Turn::Returning, Turn::Loop},
         {false, true, true, false, false},
         {true}},
        {"the connection ends",
         {Borrow, Stop, Recall, Leave, Resume},
         {Turn::Caller, Turn::Recalled, Turn::Recalled, Turn::Returning, Turn::Loop},
         {false, true, true, false, false},
         {true}},
        {"a second caller after the first",
         {Borrow, Leave, Borrow, Recall, Leave},
         {Turn::Caller, Turn::Parked, Turn::Caller, Turn::Recalled, Turn::Returning},
         {false, false, false, true, false},
         {false, true}},
    };
    for (const Case& c : cases) {
        ConnectedPair socket;
        ReadHandOver reading;
        ASSERT_TRUE(reading.open(socket.fds[0]));
        // Borrow is possible only from Parked, so every path has to start here.
        reading.park();
        std::vector<bool> gaveBack;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            switch (c.steps[i]) {
                case Borrow: reading.borrow(); break;
                case Recall: reading.recall(); break;
                case Stop: reading.stop(); break;
                // With false the result depends on whether a recall or stop came first; with true,
                // below, the caller gives reading back of its own accord.
                case Leave: gaveBack.push_back(reading.leave(false)); break;
                case LeaveGivingBack: gaveBack.push_back(reading.leave(true)); break;
                case Resume: reading.resume(); break;
            }
            EXPECT_STREQ(TurnName(reading.state()), TurnName(c.states[i])) << c.name << ", step " << i;
            // Leaving must clear the signal. In the last case the second Borrow would otherwise
            // start with a wake-up left over from an earlier caller.
            EXPECT_EQ(WakeSignalled(reading.wakeFd()), c.signalled[i]) << c.name << ", step " << i;
        }
        EXPECT_EQ(gaveBack, c.gaveBack) << c.name;
    }
    // Recalled again and stopped: still one wake-up.
    ConnectedPair socket;
    ReadHandOver reading;
    ASSERT_TRUE(reading.open(socket.fds[0]));
    reading.park();
    reading.borrow();
    reading.recall();
    reading.recall();
    reading.stop();
    std::uint64_t wakeUps = 0;
    // The descriptor yields an eight-byte count, so repeated signals would add up: one for each of
    // the two recalls and the stop would read as 3. A count of 1 shows that only the first raised
    // it.
    ASSERT_EQ(::read(reading.wakeFd(), &wakeUps, sizeof wakeUps), static_cast<ssize_t>(sizeof wakeUps));
    EXPECT_EQ(wakeUps, 1u);
}

// Closing the descriptor while a caller polls or reads it would free its number for the next open,
// and the caller could then read a stranger's connection. The close therefore waits for the
// caller's leave.
TEST(ReadHandOver, TheCallersDuplicateOfAClosedSocketGoesWhenItsCallerLeaves) {
    ConnectedPair socket;
    ReadHandOver reading;
    ASSERT_TRUE(reading.open(socket.fds[0]));
    const int duplicate = reading.readFd();
    // A different number shows that reading goes through a duplicate, which stays valid when the
    // socket's own descriptor is closed.
    ASSERT_NE(duplicate, socket.fds[0]);
    reading.park();
    reading.borrow();
    reading.closeReadFd();
    EXPECT_TRUE(DescriptorOpen(duplicate)) << "closed under the reading caller";
    reading.leave(false);
    EXPECT_FALSE(DescriptorOpen(duplicate));
    EXPECT_FALSE(reading.readable());

    // With no caller reading there is nobody to wait for, and the close takes effect at once.
    ReadHandOver idle;
    ASSERT_TRUE(idle.open(socket.fds[0]));
    const int other = idle.readFd();
    idle.closeReadFd();
    EXPECT_FALSE(DescriptorOpen(other));
}

TEST(ReadHandOver, ACallersWaitForInput) {
    using namespace std::chrono_literals;
    struct Case {
        const char* name;
        bool input, woken;
        // Both are offsets from one reading of the clock; a negative deadline lies in the past.
        SteadyClock::duration begunAgo, deadlineIn;
        InputWait expected;
    };
    // The deadline and slice cases both have input waiting and still do not answer Ready, so those
    // checks come before the input. In the last case the 20 ms run out inside the wait and the
    // answer is CheckDue; Deadline is what a call gets when the deadline has passed before it
    // starts.
    const Case cases[] = {
        {"input", true, false, 0ms, 10s, InputWait::Ready},
        {"woken", false, true, 0ms, 10s, InputWait::Ready},
        {"the deadline has passed", true, false, 0ms, -1ms, InputWait::Deadline},
        {"a slice has passed", true, false, Quorvane::RPC::WaitSlice, 10s, InputWait::CheckDue},
        {"nothing comes before the deadline", false, false, 0ms, 20ms, InputWait::CheckDue},
    };
    for (const Case& c : cases) {
        ConnectedPair socket, wake;
        if (c.input) ASSERT_EQ(::write(socket.fds[1], "x", 1), 1);
        if (c.woken) ASSERT_EQ(::write(wake.fds[1], "x", 1), 1);
        bool spun = false;
        // One clock reading serves both offsets, so the slice case is a full slice old by the time
        // AwaitInput looks.
        const auto now = SteadyClock::now();
        EXPECT_EQ(AwaitInput(socket.fds[0], wake.fds[0], now - c.begunAgo, now + c.deadlineIn, spun), c.expected)
            << c.name;
    }
}

}  // namespace
