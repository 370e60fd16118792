/*
 * Ties a session to its socket's lifetime: construction takes the next process-wide id and opens
 * nothing, destruction closes the socket.
 */
#include "Quorvane/RPC/MessageProtocol/AbstractMessageSession.h"

#include "Quorvane/Logging/Logging.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

namespace {
// Plain, not atomic, and shared by every session: two threads taking ids at once would race.
std::uint64_t fId = 0;
}

std::uint64_t AbstractMessageSession::getId() { return fId++; }

AbstractMessageSession::AbstractMessageSession(boost::asio::io_context& io, MessageHandler& handler)
    : io_(io), socket_(io), handler_(handler), id_(getId()) {
    QUORVANE_LOG(Logging::INFO) << "Session " << id_ << " created";
}

AbstractMessageSession::~AbstractMessageSession() {
    QUORVANE_LOG(Logging::INFO) << "Session " << id_ << " destroyed";
    boost::system::error_code ignored;
    socket_.close(ignored);
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
