/*
 * Probes whether a host accepts TCP connections by connecting once and closing the socket.
 * CheckServer does the work on a private io_context, running it in short slices so that the wait
 * check gets its turn; the two version-specific functions only choose the port.
 */
#include "session/CommunicationCompatibility.h"

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/system/system_error.hpp>
#include <chrono>
#include <exception>

#include "Quorvane/RPC/Wait.h"

namespace API {
namespace CommunicationCompatibility {
namespace {

// Atomic, so that changing the port and probing from different threads do not race.
std::atomic<int> sServer1xPort{9001};

}  // namespace

// The connect is bounded by the library's default connection time-out, and its wait runs the
// wait check (Quorvane/RPC/Wait.h), whose exception leaves.
bool CheckServer(const std::string& host, int port) {
    try {
        boost::asio::io_context io;
        boost::asio::ip::tcp::resolver resolver(io);
        const auto endpoints =
            resolver.resolve(host, std::to_string(port), boost::asio::ip::tcp::resolver::address_configured);
        if (endpoints.empty()) return false;
        boost::asio::ip::tcp::socket socket(io);
        bool done = false;
        boost::system::error_code result = boost::asio::error::timed_out;
        // The handler refers to locals of this function. That holds because io runs only in the
        // loop below and is destroyed here, which discards a handler that has not run.
        socket.async_connect(endpoints.begin()->endpoint(),  // the first address only
                             [&done, &result](const boost::system::error_code& ec) {
                                 done = true;
                                 result = ec;
                             });
        // The clock starts after the name has been resolved, so the resolver's time does not count
        // towards the 10 seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            // Zero means the slice passed without the connect finishing. The deadline is tested
            // between slices, so the wait can overrun it slightly.
            if (io.run_one_for(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    Quorvane::RPC::WaitSlice)) == 0) {
                Quorvane::RPC::RunWaitCheck();
            }
        }
        boost::system::error_code ignored;
        // The overload with an error code does not throw; a failing close would otherwise turn a
        // successful connect into false.
        socket.close(ignored);
        return done && !result;
    } catch (const std::exception&) {
        return false;
    }
}

bool CheckServer1x(const std::string& host) { return CheckServer(host, sServer1xPort.load()); }

bool CheckServer2x(const std::string& host) { return CheckServer(host, 9002); }

int SetServer1xPort(int port) { return sServer1xPort.exchange(port); }

}  // namespace CommunicationCompatibility
}  // namespace API
