#pragma once
// The way of a synchronous call through an idle connection on the caller's own thread, and the
// one lock that it shares with the connection's I/O loop.
//
// A synchronous call on an idle connection otherwise costs two thread wake-ups besides the round
// trip itself: the loop's, to write the request and again for the reply, and then the caller's.
// So while the connection is idle (nothing written or awaited) and nobody but the loop reads, one
// request at a time may go out from a caller's thread (trySend; DirectSend says whether one may,
// and holds it until its caller has its reply or the loop takes it over), and while it is idle
// and has no persistent callback the loop stops reading ("parks"): the caller of that request
// then reads its reply itself (readReply; ReadHandOver says who reads), and hands
// reading back to the loop for anything else: another message first, the end or a fault of the
// connection, its deadline, a wait check that is due, or a recall by the loop (a send through the
// loop, a close), which it learns at once through a wake-up descriptor. A request of trySend
// whose caller does not read its reply must be left to the loop (leaveRepliesToLoop).
//
// The rule that every transition keeps: while a reply is awaited, the loop reads, or the caller of
// the one direct request may read it. So reading is parked only while the loop awaits nothing
// (DirectSend's Idle) or the direct request's caller may borrow it (Sent; its caller reads it or
// leaves it to the loop); a request that went out in part is the loop's from the start (Partial:
// reading goes back to the loop as the loop is asked to write the rest); and whatever takes a
// direct request over while reading is parked gives reading back to the loop in the same step
// (takeOver), so its reply never waits in the socket for a loop that does not read. A caller
// that reads when its request is taken over hands back all that it reads, its own reply too
// (takeOwnReply: the request is no longer the caller's), and the loop delivers that reply through
// the callback it adopted.
//
// Callers' threads use the first group of functions, the loop the second; each takes the lock
// (but busy, and takeOver when the loop is busy).
// The input buffer and the awaited-id count are shared with the client: the caller that reads
// owns the input buffer until it leaves.

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

#include "Quorvane/RPC/MessageProtocol/DirectSend.h"
#include "Quorvane/RPC/MessageProtocol/InputBuffer.h"
#include "Quorvane/RPC/MessageProtocol/Message.h"
#include "Quorvane/RPC/MessageProtocol/PausePoints.h"
#include "Quorvane/RPC/MessageProtocol/ReadHandOver.h"
#include "Quorvane/RPC/MessageProtocol/ReplyTable.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

class HandOver {
public:
    using Callback = DirectSend::Callback;

    // `giveBack` posts to the loop a step that takes the request of trySend over (and writes the
    // rest of its message) and reads again.
    HandOver(InputBuffer& in, ReplyTable& replies, std::function<void()> giveBack)
        : in_(in), replies_(replies), giveBack_(std::move(giveBack)) {}

    // ---- callers' threads (see MessageClient for each)
    bool trySend(Message& message, Callback& callback);
    bool readReply(unsigned int id, std::chrono::steady_clock::time_point deadline);
    void leaveRepliesToLoop();
    void reserve();

    // ---- the loop
    // Once connected: callers send on `fd`, and read on a duplicate of it.
    void open(int fd);
    // Nothing is written or awaited and the connection is open: callers may send directly
    // (DirectSend's Idle) while nobody but the loop reads and no send through the loop is reserved.
    void allow();
    // Without the lock: there is no direct request to take over, and callers send nothing
    // directly until allow (only the loop's own steps enter and leave DirectSend's Busy).
    bool busy() const { return direct_.busy(); }
    // Takes direct sending back and a direct request over, if any (DirectSend::takeOver). Its
    // reply is the loop's to read then: when reading is parked, it goes back to the loop at once
    // (Returning, and the give-back step posted; a step of the loop that reads again itself
    // resumes it sooner, and the posted step then finds the loop reading).
    template <class Adopt, class Requeue> void takeOver(Adopt adopt, Requeue requeue) {
        if (busy()) return;
        bool giveBack;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            giveBack = direct_.takeOver(adopt, requeue) && reading_.parked();
            if (giveBack) reading_.giveBack();
        }
        if (giveBack) giveBack_();
        PauseAt(PausePoint::LoopTookOver);
    }
    // A send through the loop has been made: the sends still reserved.
    std::size_t release();
    // Parks reading when a caller can read, the connection is idle (DirectSend's Idle) and no
    // send through the loop is reserved; false otherwise.
    bool park();
    enum class Resumed { AlreadyReading, CallerRecalled, Resumed };
    // The loop wants to read: resumes at once unless a caller reads (it is recalled then).
    Resumed resume();
    // The connection ends: the loop reads nothing more; a reading caller is recalled.
    void stop();
    // The socket is closed: the caller's duplicate goes too (at once, or as its caller leaves).
    void closeReadFd();

private:
    enum class OwnRead { Reply, GiveBack, CheckDue };
    OwnRead readOwnReply(int fd, int wake, std::chrono::steady_clock::time_point deadline, Message& reply);
    bool takeOwnReply(Message& reply);
    void leave();

    InputBuffer& in_;
    ReplyTable& replies_;
    std::function<void()> giveBack_;
    std::mutex mutex_;
    DirectSend direct_;     // guarded by mutex_ (busy: see there)
    ReadHandOver reading_;  // guarded by mutex_
};

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
