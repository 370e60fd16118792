/*
 * Keeps the record of who reads a connection and the two descriptors a reading caller waits on.
 * State changes go through move(), which asks the table in Next(). A recall or stop marks a
 * reading caller as Recalled and signals the eventfd, which ends that caller's poll in
 * AwaitInput(); the caller then goes through leave(), which clears the signal and sends reading
 * back towards the loop.
 */
#include "Quorvane/RPC/MessageProtocol/ReadHandOver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>

#include "Quorvane/RPC/Wait.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

std::optional<ReadHandOver::State> ReadHandOver::Next(State from, Event event) noexcept {
    using S = State;
    switch (event) {
        case Event::Park:
            if (from == S::Loop) return S::Parked;
            break;
        case Event::Borrow:
            if (from == S::Parked) return S::Caller;
            break;
        case Event::Recall:
            // Accepting Recalled too makes a repeated recall harmless: the state stays as it is.
            if (from == S::Caller || from == S::Recalled) return S::Recalled;
            break;
        case Event::Keep:
            if (from == S::Caller) return S::Parked;
            break;
        case Event::GiveBack:
            if (from == S::Parked || from == S::Caller || from == S::Recalled) return S::Returning;
            break;
        case Event::Resume:
            if (from == S::Parked || from == S::Returning) return S::Loop;
            break;
        case Event::Stop:
            // A reading caller still owns the input buffer, so stopping cannot hand reading to the
            // loop until that caller has left.
            if (from == S::Caller || from == S::Recalled) return S::Recalled;
            return S::Loop;
    }
    return std::nullopt;
}

void ReadHandOver::move(Event event) noexcept {
    const std::optional<State> next = Next(state_, event);
    assert(next && "impossible read hand-over transition");
    if (next) state_ = *next;
}

ReadHandOver::~ReadHandOver() {
    if (readFd_ >= 0) ::close(readFd_);
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

void ReadHandOver::recall() {
    // Looked up before the move, which turns Caller into Recalled; a second recall therefore
    // writes no second signal.
    const bool signal = state_ == State::Caller;
    move(Event::Recall);
    if (signal) signalWake();
}

bool ReadHandOver::leave(bool giveBack) {
    const bool recalled = state_ == State::Recalled;
    if (recalled) drainWake();  // a wake-up meant for this caller must not wake the next one
    if (readFdOrphaned_) {
        ::close(readFd_);
        readFd_ = -1;
        readFdOrphaned_ = false;
    }
    // A recall overrides the caller's wish, as Keep is impossible from Recalled: leave(false)
    // there moves to Returning and returns true.
    giveBack = giveBack || recalled;
    move(giveBack ? Event::GiveBack : Event::Keep);
    return giveBack;
}

void ReadHandOver::stop() {
    const bool signal = state_ == State::Caller;
    move(Event::Stop);
    if (signal) signalWake();
}

bool ReadHandOver::open(int fd) {
    readFd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (readFd_ >= 0 && wakeFd_ >= 0) return true;
    if (readFd_ >= 0) ::close(readFd_);
    if (wakeFd_ >= 0) ::close(wakeFd_);
    // Both or neither: readable() looks at readFd_ alone, so it must not stay set without a
    // wake-up descriptor.
    readFd_ = wakeFd_ = -1;
    return false;
}

void ReadHandOver::closeReadFd() {
    if (readFd_ < 0) return;
    // The caller may be polling this number right now; closing it could let the system give the
    // number to another file. leave() closes it instead.
    if (callerReads()) {
        readFdOrphaned_ = true;
    } else {
        ::close(readFd_);
        readFd_ = -1;
    }
}

void ReadHandOver::signalWake() {
    const std::uint64_t one = 1;
    const ssize_t ignored = ::write(wakeFd_, &one, sizeof one);
    (void)ignored;
}

void ReadHandOver::drainWake() {
    std::uint64_t count;
    // One read resets the eventfd's counter to zero, and being non-blocking it returns at once
    // when nothing was signalled.
    const ssize_t ignored = ::read(wakeFd_, &count, sizeof count);
    (void)ignored;
}

InputWait AwaitInput(int fd, int wake, std::chrono::steady_clock::time_point begun,
                     std::chrono::steady_clock::time_point deadline, bool& spun) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return InputWait::Deadline;
    if (now - begun >= WaitSlice) return InputWait::CheckDue;
    // True as soon as `fd` has bytes to read, false after a short while without sleeping: a reply
    // on a fast connection then costs no wake-up of its reading caller.
    const auto inputSoon = [fd] {
        return Detail::SpinUntil([fd] {
            pollfd ready{fd, POLLIN, 0};
            return ::poll(&ready, 1, 0) > 0;
        });
    };
    // The flag is set before the spin, so later calls with it go straight to the poll. The spin
    // watches `fd` only; a recall is noticed in the poll below.
    if (!std::exchange(spun, true) && inputSoon()) return InputWait::Ready;
    const auto slice = std::min<std::chrono::steady_clock::duration>(deadline - now, WaitSlice);
    // The cast cuts fractions off, so one is added: 0.4 ms left gives 1, not a zero timeout that
    // would return at once.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(slice).count() + 1;
    pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
    const int ready = ::poll(fds, 2, static_cast<int>(ms));
    if (ready == 0) return InputWait::CheckDue;
    if (ready < 0) return InputWait::Interrupted;
    // Does not tell which descriptor fired; a hang-up or error on either counts as well.
    return InputWait::Ready;
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
