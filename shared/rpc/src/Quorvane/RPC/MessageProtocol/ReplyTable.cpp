/*
 * Matches replies to callbacks by message id and keeps the awaited count of each slot in step with
 * both maps: registering counts an id up, and taking a callback out counts it down once. Callbacks
 * run only in Deliver and Fail, which are static and touch no table state, so a callback may
 * itself change the table.
 */
#include "Quorvane/RPC/MessageProtocol/ReplyTable.h"

#include "Quorvane/Logging/Logging.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

unsigned int ReplyTable::add(Message& message, Callback callback, bool persistent) {
    while (oneShot_.count(message.id()) != 0 || persistent_.count(message.id()) != 0) message.renumber();
    // Read after the loop, because renumbering changes the id that the reply will carry.
    const unsigned int id = message.id();
    (persistent ? persistent_ : oneShot_).emplace(id, std::move(callback));
    awaitId(id);
    return id;
}

bool ReplyTable::takeOneShot(unsigned int id, Callback& callback) {
    const auto found = oneShot_.find(id);
    if (found == oneShot_.end()) return false;
    callback = std::move(found->second);
    oneShot_.erase(found);
    answerId(id);
    return true;
}

bool ReplyTable::findPersistent(unsigned int id, Callback& callback) const {
    const auto found = persistent_.find(id);
    if (found == persistent_.end()) return false;
    callback = found->second;
    return true;
}

void ReplyTable::forget(unsigned int id) {
    // An id already taken erases nothing and must not be counted down again: ids 5 and 4101 share
    // slot 5, so an extra decrement would hide the other's wait from mayAwait.
    if (oneShot_.erase(id) != 0) answerId(id);
}

void ReplyTable::removePersistent(unsigned int id) {
    if (persistent_.erase(id) != 0) answerId(id);
}

void ReplyTable::Deliver(Callback& callback, std::string body) {
    try {
        callback(Expected<std::string>(std::move(body)));
    } catch (const std::exception& e) {
        QUORVANE_LOG(Logging::ERROR) << "Caught exception from the client callback: " << e.what();
    } catch (...) {
        QUORVANE_LOG(Logging::ERROR) << "Caught exception from the client callback: unknown exception.";
    }
}

ReplyTable::Pending ReplyTable::takeAllOneShot() {
    Pending taken;
    // The swap empties the table before any callback runs, so one registered during Fail is not
    // part of the map being walked.
    taken.swap(oneShot_);
    for (const auto& entry : taken) answerId(entry.first);
    return taken;
}

void ReplyTable::Fail(Pending& taken, const std::function<std::exception_ptr()>& error, const char* logPrefix) {
    for (auto& entry : taken) {
        try {
            entry.second(Expected<std::string>::fromExceptionPtr(error()));
        } catch (const std::exception& e) {
            if (logPrefix) {
                QUORVANE_LOG(Logging::ERROR) << logPrefix << e.what();
            }
        } catch (...) {
            if (logPrefix) {
                QUORVANE_LOG(Logging::ERROR) << logPrefix << "unknown exception.";
            }
        }
    }
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
