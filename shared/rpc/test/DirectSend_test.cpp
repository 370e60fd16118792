// Whether a caller may send itself, and the request it sent, alone: every transition of the
// state, who may claim a send, and where the request goes (its caller's reply, or the loop).
// The threads that use it together are in HandOver_test, ClientOwnReply_test and
// ClientInterleavings_test.
#include "Quorvane/RPC/MessageProtocol/DirectSend.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

using Quorvane::RPC::Expected;
using Quorvane::RPC::MessageProtocol::DirectSend;
using Quorvane::RPC::MessageProtocol::Message;
using Sending = DirectSend::State;
using SendEvent = DirectSend::Event;

// The enumerator's value is the index, so the names must stay in the order in which the enum
// declares its states.
const char* SendingName(Sending s) {
    static const char* names[] = {"Busy", "Idle", "Sent", "Partial"};
    return names[static_cast<int>(s)];
}

const char* SendingName(SendEvent e) {
    static const char* names[] = {"Idle", "TakeOver", "Send", "SendPart", "Answer"};
    return names[static_cast<int>(e)];
}

// Both exhaustive tests loop over this list; a state missing here would go untested without any
// failure.
const Sending kSendings[] = {Sending::Busy, Sending::Idle, Sending::Sent, Sending::Partial};

// A DirectSend brought into `state` by its own transitions, the request out (if any) being `id`.
void Reach(DirectSend& direct, Sending state, unsigned int id = 7) {
    // A new DirectSend is already Busy. Sent and Partial can be entered only from Idle, which is
    // why idle() comes first for the others.
    if (state == Sending::Busy) return;
    direct.idle();
    if (state == Sending::Sent) direct.sent(id, [](Expected<std::string>) {});
    if (state == Sending::Partial) direct.sentInPart(id, [](Expected<std::string>) {}, Message("body"), 5);
    // A fatal assertion leaves only this function; the calling test would run on with the wrong
    // state.
    ASSERT_EQ(direct.state(), state);
}

TEST(DirectSend, EveryTransition) {
    // The transitions; every other pair of state and event is refused.
    const std::map<std::pair<Sending, SendEvent>, Sending> possible = {
        {{Sending::Busy, SendEvent::Idle}, Sending::Idle},
        {{Sending::Idle, SendEvent::Idle}, Sending::Idle},
        {{Sending::Sent, SendEvent::Idle}, Sending::Sent},
        {{Sending::Partial, SendEvent::Idle}, Sending::Partial},
        {{Sending::Busy, SendEvent::TakeOver}, Sending::Busy},
        {{Sending::Idle, SendEvent::TakeOver}, Sending::Busy},
        {{Sending::Sent, SendEvent::TakeOver}, Sending::Busy},
        {{Sending::Partial, SendEvent::TakeOver}, Sending::Busy},
        {{Sending::Idle, SendEvent::Send}, Sending::Sent},
        {{Sending::Idle, SendEvent::SendPart}, Sending::Partial},
        {{Sending::Sent, SendEvent::Answer}, Sending::Idle},
    };
    // Four states and five events make 20 pairs: the 11 in the map must give their target state,
    // the other 9 must give nullopt. Next needs no object, so refused pairs can be asked about
    // without having to bring a DirectSend into each state.
    for (const Sending from : kSendings) {
        for (const SendEvent event :
             {SendEvent::Idle, SendEvent::TakeOver, SendEvent::Send, SendEvent::SendPart, SendEvent::Answer}) {
            SCOPED_TRACE(std::string(SendingName(from)) + " + " + SendingName(event));
            const auto found = possible.find({from, event});
            const std::optional<Sending> expected =
                found == possible.end() ? std::nullopt : std::optional<Sending>(found->second);
            EXPECT_EQ(DirectSend::Next(from, event), expected);
        }
    }
}

// Of the 16 combinations just one lets the caller send: Idle, nothing reserved, and no other
// caller reading.
TEST(DirectSend, ACallerSendsItselfOnlyOnAnIdleConnectionThatNobodyButTheLoopReadsWithNothingReserved) {
    for (const Sending state : kSendings) {
        for (const bool reserved : {false, true}) {
            for (const bool loopOrNobodyReads : {true, false}) {
                SCOPED_TRACE(std::string(SendingName(state)) + (reserved ? ", a send reserved" : "") +
                             (loopOrNobodyReads ? "" : ", a caller reads"));
                DirectSend direct;
                Reach(direct, state);
                if (reserved) direct.reserve();
                // Taken after the optional reserve(), so it is 0 or 1. A refused claim adds its
                // own reservation, for example 1 to 2, while a granted one leaves the count as it
                // was.
                const std::size_t before = direct.reserved();
                const bool may = state == Sending::Idle && !reserved && loopOrNobodyReads;
                EXPECT_EQ(direct.claim(loopOrNobodyReads), may);
                EXPECT_EQ(direct.reserved(), may ? before : before + 1) << "a refused send goes through the loop";
                // Even a granted claim leaves the state at Idle; it is sent() or sentInPart() that
                // moves it on.
                EXPECT_EQ(direct.state(), state) << "a claim alone changes nothing";
            }
        }
    }
}

// The state stays Idle throughout, so the count alone refuses the claims. It goes 1 by reserve(),
// 2 by the refused claim, 1 by release(), 2 by the next refused claim, then 1 and 0, and only then
// is a claim granted. release() returns what is still reserved.
TEST(DirectSend, ReservedSendsKeepCallersBackUntilEachIsReleased) {
    DirectSend direct;
    direct.idle();
    direct.reserve();
    EXPECT_FALSE(direct.claim(true)) << "reserved: this send is reserved as well";
    EXPECT_EQ(direct.reserved(), 2u);
    EXPECT_EQ(direct.release(), 1u);
    EXPECT_FALSE(direct.claim(true));
    EXPECT_EQ(direct.release(), 1u);
    EXPECT_EQ(direct.release(), 0u);
    EXPECT_TRUE(direct.claim(true));
}

TEST(DirectSend, TheRequestGoesToItsOwnReplyOrToTheLoopOnce) {
    std::string got;
    DirectSend direct;
    direct.idle();
    direct.sent(7, [&](Expected<std::string> reply) { got = reply.get(); });
    DirectSend::Callback taken;
    // A reply with another id leaves the request out, so the matching call that follows still
    // succeeds.
    EXPECT_FALSE(direct.takeReply(8, taken)) << "another message's reply";
    ASSERT_TRUE(direct.takeReply(7, taken));
    // Taking the reply is the Answer transition, from Sent back to Idle, which is what allows the
    // sentInPart() further down.
    EXPECT_EQ(direct.state(), Sending::Idle);
    EXPECT_FALSE(direct.takeReply(7, taken)) << "a reply taken twice";
    // takeReply hands the callback over to the reader, and the test runs it here itself.
    taken(Expected<std::string>(std::string("seven")));
    EXPECT_EQ(got, "seven");

    // Taken over by the loop, with the rest of its message; a reply read afterwards is the loop's.
    direct.sentInPart(9, [](Expected<std::string>) {}, Message("body"), 5);
    // The id matches, but the state is Partial, from which Answer is not possible.
    EXPECT_FALSE(direct.takeReply(9, taken)) << "the caller of a request written in part does not read its reply";
    unsigned int adopted = 0;
    std::size_t restFrom = 0;
    // takeOver splits a partly written request in two: adopt gets the id and the callback, so the
    // reply can still be answered, and requeue gets the message with the count already written,
    // here 5, from which the rest must go out.
    const auto adopt = [&](unsigned int id, DirectSend::Callback&&) { adopted = id; };
    const auto requeue = [&](Message&&, std::size_t written) { restFrom = written; };
    EXPECT_TRUE(direct.takeOver(adopt, requeue));
    EXPECT_EQ(adopted, 9u);
    EXPECT_EQ(restFrom, 5u);
    EXPECT_TRUE(direct.busy());
    // Nothing is out any more, so this take-over has nothing to pass on and returns false,
    // although TakeOver from Busy is a possible transition.
    EXPECT_FALSE(direct.takeOver(adopt, requeue));
    // No send is reserved at this point, so the refusal comes from the Busy state alone.
    EXPECT_FALSE(direct.claim(true)) << "the loop is busy";
}

}  // namespace
