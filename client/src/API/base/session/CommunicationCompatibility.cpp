#include "session/CommunicationCompatibility.h"

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/system/system_error.hpp>
#include <exception>

namespace API {
namespace CommunicationCompatibility {
namespace {

std::atomic<int> sServer1xPort{9001};

}  // namespace

bool CheckServer(const std::string& host, int port) {
    try {
        boost::asio::io_context io;
        boost::asio::ip::tcp::resolver resolver(io);
        const auto endpoints =
            resolver.resolve(host, std::to_string(port), boost::asio::ip::tcp::resolver::address_configured);
        if (endpoints.empty()) return false;
        boost::asio::ip::tcp::socket socket(io);
        socket.connect(endpoints.begin()->endpoint());  // the first address only
        socket.close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool CheckServer1x(const std::string& host) { return CheckServer(host, sServer1xPort.load()); }

bool CheckServer2x(const std::string& host) { return CheckServer(host, 9002); }

int SetServer1xPort(int port) { return sServer1xPort.exchange(port); }

}  // namespace CommunicationCompatibility
}  // namespace API
