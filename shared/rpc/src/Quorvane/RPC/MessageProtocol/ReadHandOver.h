#pragma once
// Who reads a connection's socket: its I/O loop, or a caller that waits for the reply of the one
// request it sent from its own thread (MessageClient::readReply). Whoever reads owns the input
// buffer.
//
//   Loop       the loop reads (or nobody does: the connection has ended);
//   Parked     the loop reads nothing: it awaits no reply, unless it be that of the one request
//              a caller sent itself (DirectSend's Sent), whose caller may take reading;
//   Caller     a caller reads;
//   Recalled   a caller reads and the loop wants reading back: the wake-up descriptor is signalled
//              (in this state only), and the caller gives reading back as soon as it sees it;
//   Returning  reading is on its way back to the loop (a step posted to the loop resumes it);
//              no caller takes it meanwhile.
//
// Every change of state is one of the transitions below (Next holds them as a table); each
// checks the state it leaves, and an impossible one is a logic error (an assertion in debug
// builds; otherwise the state stays).
//
// The object also owns the caller's descriptors: a duplicate of the socket's descriptor, so that a
// reading caller never meets a number that was closed and given out again, and an eventfd that
// tells it to give reading back. Both threads touch it under the client's hand-over lock only; the
// descriptors are read outside it by the caller that reads.

#include <chrono>
#include <optional>

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

class ReadHandOver {
public:
    enum class State { Loop, Parked, Caller, Recalled, Returning };
    enum class Event {
        Park,      // loop: the connection is idle, a caller may read
        Borrow,    // caller: takes reading
        Recall,    // loop: wants reading back from the caller (signals the wake-up once)
        Keep,      // caller: leaves, the connection idle again and the loop still parked
        GiveBack,  // caller or loop: reading goes back to the loop (see leave and giveBack)
        Resume,    // loop: reads again
        Stop,      // loop: the connection ends; a reading caller is recalled
    };
    // The state that `event` leads to from `from`; none when the transition is impossible.
    static std::optional<State> Next(State from, Event event) noexcept;

    ReadHandOver() = default;
    ~ReadHandOver();
    ReadHandOver(const ReadHandOver&) = delete;
    ReadHandOver& operator=(const ReadHandOver&) = delete;

    State state() const { return state_; }
    bool parked() const { return state_ == State::Parked; }
    bool callerReads() const { return state_ == State::Caller || state_ == State::Recalled; }
    // The loop reads, or is parked with nobody reading: a reply that a caller does not read
    // itself is the loop's to read.
    bool loopOrNobodyReads() const { return state_ == State::Loop || state_ == State::Parked; }

    void park() { move(Event::Park); }
    void borrow() { move(Event::Borrow); }
    void recall();
    // The reading caller leaves: reading stays parked (Keep) unless `giveBack` or the loop recalled
    // it (GiveBack). Drains the wake-up meant for this caller. Returns whether reading went back.
    bool leave(bool giveBack);
    // Parked: reading goes back to the loop with no caller reading (GiveBack): a caller leaves
    // the reply of its request to the loop (HandOver::leaveRepliesToLoop) or its request went out
    // in part (HandOver::trySend), or the loop takes a request that is out over
    // (HandOver::takeOver).
    void giveBack() { move(Event::GiveBack); }
    void resume() { move(Event::Resume); }
    void stop();

    // Loop thread, once connected: the caller's descriptors for the socket `fd`. False when the
    // system gives none (then the loop reads every reply and never parks).
    bool open(int fd);
    bool readable() const { return readFd_ >= 0; }
    int readFd() const { return readFd_; }
    int wakeFd() const { return wakeFd_; }
    // Loop thread, once the socket is closed: the duplicate is closed now, or by the reading caller
    // as it leaves.
    void closeReadFd();

private:
    void move(Event event) noexcept;
    void signalWake();
    void drainWake();

    State state_ = State::Loop;
    int readFd_ = -1;
    int wakeFd_ = -1;
    bool readFdOrphaned_ = false;  // the socket was closed while a caller read
};

// Caller's thread: waits until `fd` has bytes to read or `wake` is signalled (Ready), from now for
// one WaitSlice, or until `deadline` when that comes first (in whole milliseconds: up to one
// more). Deadline, at once, when `deadline` has passed; CheckDue, at once, when the slice that
// started at `begun` is over, and when the wait ends with neither; Interrupted when the poll
// fails (a signal). Looks for input without sleeping first, the first time only (`spun`), so
// that a quick reply costs no wake-up of the caller.
enum class InputWait { Ready, Deadline, CheckDue, Interrupted };
InputWait AwaitInput(int fd, int wake, std::chrono::steady_clock::time_point begun,
                     std::chrono::steady_clock::time_point deadline, bool& spun);

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
