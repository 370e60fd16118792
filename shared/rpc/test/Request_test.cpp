// What a request's description asks beside its command and arguments (a deadline, a borrowed
// tail, a ready notice, what becomes of a late reply) and whether the server lists the command:
// what the caller gets, how often its notice runs, and what reaches the server, the late reply's
// own consequences included.
#include "Quorvane/RPC/Request.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Quorvane/RPC/Client.h"
#include "ClientTestSupport.h"
#include "TestTrees.h"

namespace Quorvane {
namespace Communication {
namespace Described {
struct Make : RPC::CommandType<RPC::RemoteId, std::string> {};
struct Unlisted : RPC::CommandType<RPC::RemoteId, std::string> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};
}  // namespace Described
}  // namespace Communication
}  // namespace Quorvane

namespace {

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;
namespace Described = Quorvane::Communication::Described;

// How the caller's wait for the reply ends.
enum class Ends {
    Answered,        // the reply comes while it waits
    DeadlinePasses,  // its deadline passes first; the reply comes after
    Interrupted,     // the wait check raises first; the reply comes after
    Dropped,         // it sends without waiting and drops the Future; the reply comes after
};

struct Interrupted : std::runtime_error {
    Interrupted() : std::runtime_error("interrupted") {}
};

// Set by the server once it holds a request that the caller's wait check is to end.
std::atomic<bool> sInterruptNow{false};
void InterruptWhenAsked() {
    if (sInterruptNow.exchange(false)) throw Interrupted();
}

std::atomic<int> sNotices{0};
void CountNotice() { ++sNotices; }

// The description of one row: the command Make (or one the server did not list) with the text
// "row", the wants of the row set one by one.
template <class C> Request<C> RowRequest(bool deadline, Ends ends, bool tail, bool notice, WhenLate late,
                                        std::weak_ptr<const std::string>& lent) {
    auto bytes = std::make_shared<const std::string>("row");
    lent = bytes;
    Request<C> request = tail ? Request<C>::borrowing(std::tuple<>(), BorrowedBytes{bytes->data(), bytes->size(), bytes})
                              : Request<C>(*bytes);
    request.mapper = std::make_shared<const ExceptionMapper>(&MapToLogicError);
    if (deadline) request.deadline = Clock::now() + (ends == Ends::DeadlinePasses ? std::chrono::milliseconds(60)
                                                                                  : std::chrono::milliseconds(10000));
    if (notice) request.ready = &CountNotice;
    request.late = late;
    return request;
}

TEST(Request, EachWantChangesWhatTheCallerGetsAndNoneChangesTheRequestOnTheWire) {
    const std::string made = "LIST[STRING[Described.Make],LIST[STRING[row]]]";
    const std::string destroyed = "LIST[STRING[Described.Destroy],LIST[STRING[made]]]";
    const std::string last = "LIST[STRING[Described.Make],LIST[STRING[last]]]";
    const WhenLate awaited = WhenLate::awaited();
    const WhenLate dropped = WhenLate::dropped();
    const WhenLate handled = WhenLate::handled(&DestroyLateObject<Described::Make, Described::Destroy>);
    struct Case {
        const char* name;
        bool listed, deadline, tail, notice;
        WhenLate late;
        Ends ends;
        std::string got;                // the id made, or what() of what the caller met
        int notices;                    // runs of the ready notice, the late reply's included
        std::vector<std::string> wire;  // what the server read, in order
    };
    const std::vector<Case> cases = {
        {"plain", true, false, false, false, awaited, Ends::Answered, "made", 0, {made}},
        {"borrowed, told", true, false, true, true, awaited, Ends::Answered, "made", 1, {made}},
        {"deadline met, borrowed, handler unused", true, true, true, false, handled, Ends::Answered, "made", 0, {made}},
        {"deadline met, told, dropped unused", true, true, false, true, dropped, Ends::Answered, "made", 1, {made}},
        // A late reply still completes an awaited request (its notice runs), is dropped unseen,
        // or goes to its handler (the object it names is destroyed) instead of the notice.
        {"deadline passes, awaited", true, true, false, true, awaited, Ends::DeadlinePasses, "mapped ConnectionTimeout", 1, {made}},
        {"deadline passes, dropped", true, true, false, true, dropped, Ends::DeadlinePasses, "mapped ConnectionTimeout", 0, {made}},
        {"deadline passes, handled", true, true, true, true, handled, Ends::DeadlinePasses, "mapped ConnectionTimeout", 0,
         {made, destroyed}},
        {"interrupted, handled", true, false, false, false, handled, Ends::Interrupted, "interrupted", 0, {made, destroyed}},
        {"interrupted, borrowed, dropped", true, false, true, true, dropped, Ends::Interrupted, "interrupted", 0, {made}},
        {"interrupted, awaited", true, false, false, true, awaited, Ends::Interrupted, "interrupted", 1, {made}},
        {"Future dropped, handled", true, false, false, true, handled, Ends::Dropped, "", 0, {made, destroyed}},
        {"Future dropped, dropped", true, false, true, true, dropped, Ends::Dropped, "", 0, {made}},
        {"Future dropped, awaited", true, false, false, true, awaited, Ends::Dropped, "", 1, {made}},
        // Refused before anything goes out, through the request's own mapper; the notice runs.
        {"unlisted", false, false, false, false, awaited, Ends::Answered, "mapped UnknownCommand", 0, {}},
        {"unlisted, deadline, borrowed, told, handled", false, true, true, true, handled, Ends::Answered,
         "mapped UnknownCommand", 1, {}},
        {"unlisted, Future dropped, told, dropped", false, false, false, true, dropped, Ends::Dropped, "", 1, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::string> wire;
        std::weak_ptr<const std::string> lent;
        std::string got;
        sNotices = 0;
        {
            Signal gaveUp;  // the caller stopped waiting: the server may answer
            TestPeer peer([&](PeerConnection& c) {
                c.serveCommandList({"Described.Destroy", "Described.Make"});
                Testing::Frame r;
                while (c.tryRead(r)) {  // until the client closes
                    const std::string request = Describe(PeerConnection::Tree(r));
                    if (request == made && k.ends != Ends::Answered) {
                        if (k.ends == Ends::Interrupted) sInterruptNow = true;
                        EXPECT_TRUE(gaveUp.wait());
                    }
                    // The last request only makes sure that the late reply was taken in.
                    if (request != last) wire.push_back(request);
                    c.reply(r.id, 100, CommandName(r) == "Described.Destroy" ? I32({}) : Str({"made"}));
                }
            });
            auto client = Connect(peer);
            const WaitCheck previous = SetWaitCheck(&InterruptWhenAsked);
            const auto send = [&](auto described) {
                if (k.ends == Ends::Dropped) {
                    const Future<RemoteId> unread = client->callAsync(std::move(described));
                } else {
                    got = client->call(std::move(described)).asString();
                }
            };
            try {
                if (k.listed) {
                    send(RowRequest<Described::Make>(k.deadline, k.ends, k.tail, k.notice, k.late, lent));
                } else {
                    send(RowRequest<Described::Unlisted>(k.deadline, k.ends, k.tail, k.notice, k.late, lent));
                }
            } catch (const std::exception& e) {
                got = e.what();
            }
            SetWaitCheck(previous);
            gaveUp.notify();
            // Its reply comes after the late one: every consequence of that one has run.
            EXPECT_EQ(client->do_send<Described::Make>("last").asString(), "made");
        }
        EXPECT_EQ(got, k.got);
        EXPECT_EQ(sNotices.load(), k.notices);
        EXPECT_EQ(wire, k.wire);
        EXPECT_TRUE(lent.expired()) << "the borrowed bytes are let go once written or refused";
    }
}

}  // namespace
