// The three parts of a tunnel's relayed connection, alone: every pair of state and event of each
// part's state, with the state it leads to or none. What the parts do together, over a real
// listener and the "TCP.Socket" stand-in, is in TCPTunnel_test.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "tcp/TCPTunnelLocalToRemote.h"
#include "tcp/TCPTunnelRemoteToLocal.h"
#include "tcp/TCPTunnelSetUp.h"

namespace {

// Checks Part::Next for every state and event against `possible`: the transitions that lead
// somewhere; every other pair must be refused. The names are the enumerators' in order, up to
// the last of each.
template <class Part>
void ExpectTransitions(const std::map<std::pair<typename Part::State, typename Part::Event>, typename Part::State>& possible,
                       const std::vector<const char*>& states, typename Part::State lastState,
                       const std::vector<const char*>& events, typename Part::Event lastEvent) {
    using State = typename Part::State;
    using Event = typename Part::Event;
    // The enumerators must run from 0 without gaps, because the loops below cast plain indexes to
    // them. With Ended as the last of the set-up's states, number 5, six names are needed. The
    // assertion leaves the helper on a mismatch, before a wrong list is indexed. An enumerator
    // added after the one passed as last stays untested until the caller's arguments follow.
    ASSERT_EQ(states.size(), static_cast<std::size_t>(lastState) + 1);
    ASSERT_EQ(events.size(), static_cast<std::size_t>(lastEvent) + 1);
    for (std::size_t s = 0; s < states.size(); ++s) {
        for (std::size_t e = 0; e < events.size(); ++e) {
            const State from = static_cast<State>(s);
            const Event event = static_cast<Event>(e);
            const auto found = possible.find({from, event});
            // A pair left out of `possible` is itself an expectation: Next must then return no
            // state. Staying in the same state is different and has to be listed.
            const std::optional<State> expected =
                found == possible.end() ? std::nullopt : std::optional<State>(found->second);
            const std::optional<State> next = Part::Next(from, event);
            EXPECT_EQ(next.has_value(), expected.has_value()) << states[s] << " + " << events[e];
            // Both are dereferenced only when both hold a state; a difference in presence has been
            // reported just above.
            if (next && expected) {
                EXPECT_EQ(*next, *expected) << states[s] << " + " << events[e] << ": " << states[static_cast<int>(*next)]
                                            << " instead of " << states[static_cast<int>(*expected)];
            }
        }
    }
}

// Four answers lead from Creating to Relaying, one step each, and a Fail or End on the way goes
// straight to Ended. Relaying takes End alone, and Ended takes nothing, so even a second End is
// refused. Of the 18 pairs, 13 are possible.
TEST(TCPTunnelSetUp, EveryTransition) {
    using S = API::TCPTunnelSetUp::State;
    using E = API::TCPTunnelSetUp::Event;
    ExpectTransitions<API::TCPTunnelSetUp>(
        {
            {{S::Creating, E::Answer}, S::SettingPort},
            {{S::SettingPort, E::Answer}, S::SettingAddress},
            {{S::SettingAddress, E::Answer}, S::Opening},
            {{S::Opening, E::Answer}, S::Relaying},
            {{S::Creating, E::Fail}, S::Ended},
            {{S::SettingPort, E::Fail}, S::Ended},
            {{S::SettingAddress, E::Fail}, S::Ended},
            {{S::Opening, E::Fail}, S::Ended},
            {{S::Creating, E::End}, S::Ended},
            {{S::SettingPort, E::End}, S::Ended},
            {{S::SettingAddress, E::End}, S::Ended},
            {{S::Opening, E::End}, S::Ended},
            {{S::Relaying, E::End}, S::Ended},
        },
        {"Creating", "SettingPort", "SettingAddress", "Opening", "Relaying", "Ended"}, S::Ended, {"Answer", "Fail", "End"},
        E::End);
}

// Reading, AwaitingRoom and Ended each have a counterpart for after a Refuse: RefusedReading,
// Refused and RefusedEnded. No transition leads back from those three, and none of them takes Arm,
// so reading is not taken up again after a refusal.
TEST(TCPTunnelLocalToRemote, EveryTransition) {
    using S = API::TCPTunnelLocalToRemote::State;
    using E = API::TCPTunnelLocalToRemote::Event;
    // Close does not end a state that is reading: Reading and RefusedReading stay as they are
    // until End comes. AwaitingRoom and Refused take no End, so there Close itself finishes the
    // direction. For example Start, Fill, Refuse, Close goes through Reading, AwaitingRoom and
    // Refused to RefusedEnded. 19 of the 42 pairs are possible.
    ExpectTransitions<API::TCPTunnelLocalToRemote>(
        {
            {{S::Idle, E::Start}, S::Reading},
            {{S::Reading, E::Arm}, S::Reading},
            {{S::Reading, E::Fill}, S::AwaitingRoom},
            {{S::Reading, E::End}, S::Ended},
            {{S::Reading, E::Refuse}, S::RefusedReading},
            {{S::Reading, E::Close}, S::Reading},
            {{S::AwaitingRoom, E::Arm}, S::Reading},
            {{S::AwaitingRoom, E::Fill}, S::AwaitingRoom},
            {{S::AwaitingRoom, E::Refuse}, S::Refused},
            {{S::AwaitingRoom, E::Close}, S::Ended},
            {{S::Ended, E::Refuse}, S::RefusedEnded},
            {{S::Ended, E::Close}, S::Ended},
            {{S::RefusedReading, E::End}, S::RefusedEnded},
            {{S::RefusedReading, E::Refuse}, S::RefusedReading},
            {{S::RefusedReading, E::Close}, S::RefusedReading},
            {{S::Refused, E::Refuse}, S::Refused},
            {{S::Refused, E::Close}, S::RefusedEnded},
            {{S::RefusedEnded, E::Refuse}, S::RefusedEnded},
            {{S::RefusedEnded, E::Close}, S::RefusedEnded},
        },
        {"Idle", "Reading", "AwaitingRoom", "Ended", "RefusedReading", "Refused", "RefusedEnded"}, S::RefusedEnded,
        {"Start", "Arm", "Fill", "End", "Refuse", "Close"}, E::Close);
}

// At most one further block is held during a write: WritingHeld accepts no Bytes, End or Fail
// until Written brings it back to Writing. A failure or refusal during a write does not reset at
// once but waits in Failing or FailingHeld for the writes to finish.
TEST(TCPTunnelRemoteToLocal, EveryTransition) {
    using S = API::TCPTunnelRemoteToLocal::State;
    using E = API::TCPTunnelRemoteToLocal::Event;
    // With one block held, a Refuse goes from WritingHeld to FailingHeld, two Written events lead
    // through Failing to Resetting, and Reset ends in Failed. A WriteFailed skips the reset and
    // goes to Ended, or to Failed if a failure was already pending. Ended is not quite final, as a
    // Refuse still moves it to Resetting; Failed is. 31 of the 90 pairs are possible.
    ExpectTransitions<API::TCPTunnelRemoteToLocal>(
        {
            {{S::Idle, E::Start}, S::Receiving},
            {{S::Receiving, E::Bytes}, S::Writing},
            {{S::Receiving, E::End}, S::Ended},
            {{S::Receiving, E::Fail}, S::Resetting},
            {{S::Receiving, E::Refuse}, S::Resetting},
            {{S::Writing, E::Bytes}, S::WritingHeld},
            {{S::Writing, E::End}, S::Ending},
            {{S::Writing, E::Fail}, S::Failing},
            {{S::Writing, E::Refuse}, S::Failing},
            {{S::Writing, E::Written}, S::Receiving},
            {{S::Writing, E::WriteFailed}, S::Ended},
            {{S::WritingHeld, E::Refuse}, S::FailingHeld},
            {{S::WritingHeld, E::Written}, S::Writing},
            {{S::WritingHeld, E::WriteFailed}, S::Ended},
            {{S::Ending, E::Refuse}, S::Failing},
            {{S::Ending, E::Written}, S::Ended},
            {{S::Ending, E::WriteFailed}, S::Ended},
            {{S::Failing, E::Late}, S::Failing},
            {{S::Failing, E::Refuse}, S::Failing},
            {{S::Failing, E::Written}, S::Resetting},
            {{S::Failing, E::WriteFailed}, S::Failed},
            {{S::FailingHeld, E::Refuse}, S::FailingHeld},
            {{S::FailingHeld, E::Written}, S::Failing},
            {{S::FailingHeld, E::WriteFailed}, S::Failed},
            {{S::Resetting, E::Late}, S::Resetting},
            {{S::Resetting, E::Refuse}, S::Resetting},
            {{S::Resetting, E::Reset}, S::Failed},
            {{S::Ended, E::Late}, S::Ended},
            {{S::Ended, E::Refuse}, S::Resetting},
            {{S::Failed, E::Late}, S::Failed},
            {{S::Failed, E::Refuse}, S::Failed},
        },
        {"Idle", "Receiving", "Writing", "WritingHeld", "Ending", "Failing", "FailingHeld", "Resetting", "Ended",
         "Failed"},
        S::Failed, {"Start", "Bytes", "End", "Fail", "Late", "Refuse", "Written", "WriteFailed", "Reset"}, E::Reset);
}

}  // namespace
