#include "Quorvane/RPC/MessageProtocol/HandOver.h"

#include <sys/socket.h>
#include <sys/uio.h>

#include "Quorvane/RPC/MessageProtocol/PausePoints.h"
#include "Quorvane/RPC/Wait.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

// ---- callers' threads ------------------------------------------------------------------------

bool HandOver::trySend(Message& message, Callback& callback) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!direct_.claim(reading_.loopOrNobodyReads())) {
        lock.unlock();
        PauseAt(PausePoint::Reserved);
        return false;
    }
    iovec pieces[2] = {{message.data(), message.size()},
                       {const_cast<char*>(message.tailData()), message.tailSize()}};
    msghdr header{};
    header.msg_iov = pieces;
    header.msg_iovlen = message.tailSize() == 0 ? 1 : 2;
    const ssize_t n = ::sendmsg(direct_.fd, &header, MSG_DONTWAIT | MSG_NOSIGNAL);
    const std::size_t sent = n > 0 ? static_cast<std::size_t>(n) : 0;
    const unsigned int id = message.id();
    replies_.awaitId(id);
    if (sent == message.wireSize()) {
        direct_.sent(id, std::move(callback));
        lock.unlock();
        PauseAt(PausePoint::Sent);
        return true;
    }
    // The loop writes the rest before anything else (or meets the socket's error doing so), and
    // reads the reply: reading goes back to it now.
    direct_.sentInPart(id, std::move(callback), std::move(message), sent);
    if (reading_.parked()) reading_.giveBack();
    lock.unlock();
    PauseAt(PausePoint::Sent);
    giveBack_();
    return true;
}

void HandOver::leaveRepliesToLoop() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!reading_.parked() || !direct_.out()) return;
        reading_.giveBack();
    }
    giveBack_();
}

void HandOver::reserve() {
    const std::lock_guard<std::mutex> lock(mutex_);
    direct_.reserve();
}

std::size_t HandOver::release() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return direct_.release();
}

bool HandOver::readReply(unsigned int id, std::chrono::steady_clock::time_point deadline) {
    int fd, wake;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!reading_.parked() || !reading_.readable() || direct_.state() != DirectSend::State::Sent ||
            direct_.id() != id) {
            return false;
        }
        reading_.borrow();
        fd = reading_.readFd();
        wake = reading_.wakeFd();
    }
    PauseAt(PausePoint::Borrowed);
    // From here until leave, this thread owns the input buffer.
    Message reply;
    OwnRead outcome;
    bool whole;
    try {
        outcome = readOwnReply(fd, wake, deadline, reply);
        whole = outcome == OwnRead::Reply && reply.decode_body();
    } catch (...) {
        leave();
        throw;
    }
    if (whole) return takeOwnReply(reply);
    leave();
    // The wait check may call on this connection (a script's signal handler): its reply must not
    // wait for this thread's reading, so the loop reads from here on, and the caller goes on
    // waiting as for a reply that the loop reads.
    if (outcome == OwnRead::CheckDue) RunWaitCheck();
    return false;
}

// Reads until the buffer holds a whole message (Reply, in `reply`, a read buffer), or reading
// must go back to the loop: anything the loop would refuse or a message larger than the buffer,
// the end or a fault of the connection, a recall, the request taken over, the deadline; or the
// wait check is due (CheckDue).
HandOver::OwnRead HandOver::readOwnReply(int fd, int wake, std::chrono::steady_clock::time_point deadline,
                                         Message& reply) {
    const auto begun = std::chrono::steady_clock::now();
    bool wait = true;  // the request has just gone out: wait before reading
    bool spun = false;
    for (;;) {
        switch (in_.peekWhole(reply)) {
            case InputBuffer::Peek::Whole: return OwnRead::Reply;
            case InputBuffer::Peek::Refused: return OwnRead::GiveBack;
            case InputBuffer::Peek::Partial: break;
        }
        in_.compactWhenFull();
        if (wait) {
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                if (reading_.state() == ReadHandOver::State::Recalled || !direct_.out()) return OwnRead::GiveBack;
            }
            switch (AwaitInput(fd, wake, begun, deadline, spun)) {
                case InputWait::Ready: break;
                case InputWait::Deadline: return OwnRead::GiveBack;
                case InputWait::CheckDue: return OwnRead::CheckDue;
                case InputWait::Interrupted: continue;  // the deadline and the check come next
            }
        }
        switch (in_.readFrom(fd)) {
            case InputBuffer::Read::Bytes: wait = false; break;
            case InputBuffer::Read::Interrupted: break;
            case InputBuffer::Read::Again: wait = true; break;
            // The end of the connection, or its failure: the loop reads it again and fails the
            // requests.
            case InputBuffer::Read::Ended: return OwnRead::GiveBack;
        }
    }
}

// The whole reply that a caller read: its callback runs on this thread when it is the reply to
// the caller's request and that request is still the caller's (DirectSend's Sent); anything else
// goes back to the loop, the caller's own reply too once the loop has taken its request over (the
// loop then delivers it through the callback it adopted). The caller leaves reading together
// with taking its reply, under one lock: while it still reads, no other caller may send itself
// (DirectSend::claim), and once it has left with nothing else buffered the connection is idle
// again for the next one.
bool HandOver::takeOwnReply(Message& reply) {
    Callback callback;
    bool giveBack;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const bool own = direct_.takeReply(reply.id(), callback);
        if (own) {
            replies_.answerId(reply.id());
            in_.consume(reply.totalLength());
        }
        giveBack = reading_.leave(!own || in_.buffered() != 0);
    }
    if (giveBack) giveBack_();
    if (!callback) {
        PauseAt(PausePoint::Left);
        return false;
    }
    PauseAt(PausePoint::ReplyTaken);
    ReplyTable::Deliver(callback, reply.releaseBody());
    return true;
}

// The reading caller leaves without its reply; reading goes back to the loop.
void HandOver::leave() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        reading_.leave(true);
    }
    giveBack_();
    PauseAt(PausePoint::Left);
}

// ---- the loop --------------------------------------------------------------------------------

void HandOver::open(int fd) {
    const std::lock_guard<std::mutex> lock(mutex_);
    direct_.fd = fd;
    reading_.open(fd);  // without its descriptors the loop reads every reply
}

void HandOver::allow() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        direct_.idle();
    }
    PauseAt(PausePoint::LoopIdle);
}

bool HandOver::park() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!reading_.readable() || direct_.state() != DirectSend::State::Idle || direct_.reserved() != 0) return false;
        reading_.park();
    }
    PauseAt(PausePoint::LoopParked);
    return true;
}

HandOver::Resumed HandOver::resume() {
    Resumed resumed;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (reading_.state() == ReadHandOver::State::Loop) return Resumed::AlreadyReading;
        if (reading_.callerReads()) {
            reading_.recall();
            resumed = Resumed::CallerRecalled;
        } else {
            reading_.resume();
            resumed = Resumed::Resumed;
        }
    }
    PauseAt(PausePoint::LoopResumed);
    return resumed;
}

void HandOver::stop() {
    const std::lock_guard<std::mutex> lock(mutex_);
    reading_.stop();
}

void HandOver::closeReadFd() {
    const std::lock_guard<std::mutex> lock(mutex_);
    reading_.closeReadFd();
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
