/*
 * Runs a connection's clean-up functions as a stack and forwards ticks to its registered
 * listeners. The two collections are independent: cleanup leaves the listeners registered.
 */
#include "Quorvane/RPC/ClientSession.h"

#include <exception>
#include <utility>

#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/TickListeners.h"

namespace Quorvane {
namespace RPC {

ClientSession::~ClientSession() { QUORVANE_LOG(Logging::TRACE) << "Destroying RPC::ClientSession"; }

void ClientSession::addCleanupFunction(std::function<void()> function) {
    cleanupFunctions_.push_back(std::move(function));
}

// The set holds the bare address, so a listener must be removed before it is destroyed.
void ClientSession::addTimerTickListener(TimerTickListener& listener) { tickListeners_.insert(&listener); }

void ClientSession::removeTimerTickListener(TimerTickListener& listener) { tickListeners_.erase(&listener); }

void ClientSession::cleanup() {
    QUORVANE_LOG(Logging::TRACE) << "RPC::ClientSession::cleanup";
    // Emptiness is tested afresh each round: with A and B held, and B adding C, the order is B, C,
    // A.
    while (!cleanupFunctions_.empty()) {
        // Taken out before it runs, so that it may add further clean-up functions.
        std::function<void()> function = std::move(cleanupFunctions_.back());
        cleanupFunctions_.pop_back();
        try {
            // Calling an empty std::function would throw std::bad_function_call.
            if (function) function();
        } catch (const std::exception& e) {
            QUORVANE_LOG(Logging::WARNING) << "Exception caught during session cleanup: " << e.what();
        }
    }
    QUORVANE_LOG(Logging::TRACE) << "RPC::ClientSession::cleanup finished";
}

void ClientSession::tick() { TickAll(tickListeners_); }

}  // namespace RPC
}  // namespace Quorvane
