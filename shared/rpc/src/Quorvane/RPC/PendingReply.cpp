#include "Quorvane/RPC/PendingReply.h"

#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/Wait.h"

namespace Quorvane {
namespace RPC {
namespace {

// What a late reply's handler gets once the reply is in: its body, unless an error took its
// place (refused before it went out, or lost: nothing was made).
std::function<void()> LateHandling(const Client& client, WhenLate::Handler handler, std::future<std::string> pending) {
    return [&client, handler, reply = std::make_shared<std::future<std::string>>(std::move(pending))] {
        std::string body;
        try {
            body = reply->get();  // in already: returns at once
        } catch (...) {
            return;  // refused or lost: no reply to handle
        }
        try {
            handler(client, body);
        } catch (...) {
            // Nobody waits any more to be told; the handler's contract is to raise nothing.
        }
    };
}

}  // namespace

PendingReply::PendingReply(PendingReply&& other) noexcept
    : pending_(std::move(other.pending_)),
      client_(other.client_),
      mapper_(std::move(other.mapper_)),
      deadline_(other.deadline_),
      late_(other.late_),
      lateReply_(std::move(other.lateReply_)),
      id_(other.id_),
      sent_(other.sent_),
      own_(std::exchange(other.own_, false)) {}

PendingReply& PendingReply::operator=(PendingReply&& other) noexcept {
    if (this != &other) {
        abandon();
        pending_ = std::move(other.pending_);
        client_ = other.client_;
        mapper_ = std::move(other.mapper_);
        deadline_ = other.deadline_;
        late_ = other.late_;
        lateReply_ = std::move(other.lateReply_);
        id_ = other.id_;
        sent_ = other.sent_;
        own_ = std::exchange(other.own_, false);
    }
    return *this;
}

PendingReply::~PendingReply() { abandon(); }

std::string PendingReply::get() {
    if (!pending_.valid()) throw std::future_error(std::future_errc::no_state);
    bool came;
    try {
        came = await();
    } catch (...) {
        abandon();  // the wait check raised
        throw;
    }
    if (!came) {
        const Client& client = *client_;
        const ExceptionMapperPtr mapper = mapper_;
        abandon();
        client.raiseTimeout(mapper);
    }
    std::future<std::string> pending = std::move(pending_);
    return pending.get();
}

bool PendingReply::await() {
    // Every wait polls the check before it begins, also one whose reply is in already: a call
    // made of many quick requests lets a signal handler run between them, and a reply that is in
    // is not taken before it has.
    // The poll comes before this thread takes the right to read its own reply (own_): a check
    // that raises here leaves own_ set, so the abandon that follows in get() gives reading back
    // to the I/O thread (leave), which reads the reply, in or not, and the request's WhenLate
    // applies to it. Polled after the exchange, a check that raises would leave the reply unread
    // in the socket, and the loop parked, until another request passed the loop.
    PollWaitCheck();
    // Reading its own reply gives reading back to the I/O thread whenever it returns false or
    // raises: the reply is not this thread's to read after it either way.
    const bool own = std::exchange(own_, false);
    constexpr auto Unbounded = std::chrono::steady_clock::time_point::max();
    if (deadline_ != Unbounded) {
        // A bounded wait ends in WaitUntil, whatever came before: as every bounded wait of the
        // library does.
        if (own) client_->readOwnReply(id_, deadline_);
        return Detail::WaitUntil(pending_, deadline_) == std::future_status::ready;
    }
    if (own && client_->readOwnReply(id_, Unbounded)) return true;
    if (!Detail::SpinUntil([this] { return pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }))
        Detail::Wait(pending_);
    return true;
}

void PendingReply::wait() const {
    leave();
    Detail::Wait(pending_);
}

std::string PendingReply::take() {
    leave();
    std::future<std::string> pending = std::move(pending_);
    return pending.get();
}

void PendingReply::leave() const noexcept {
    if (std::exchange(own_, false) && pending_.valid()) client_->leaveOwnReply();
}

void PendingReply::abandon() noexcept {
    leave();
    if (!pending_.valid()) return;
    std::future<std::string> pending = std::move(pending_);
    try {
        if (late_.kind == WhenLate::Kind::Dropped && sent_) client_->forgetReply(id_);
        if (late_.kind == WhenLate::Kind::Handled) lateReply_->leave(LateHandling(*client_, late_.handler, std::move(pending)));
    } catch (...) {
        // Only a failed allocation or lock: the reply is then dropped when it comes, as an
        // awaited one is.
    }
}

}  // namespace RPC
}  // namespace Quorvane
