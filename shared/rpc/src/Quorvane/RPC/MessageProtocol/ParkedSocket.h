#pragma once
// A connection's socket while its I/O loop is parked (see HandOver): the loop watches nothing of
// it, so the socket leaves the loop's reactor, which would otherwise wake the loop's thread for
// every reply that a caller reads itself, and a work guard keeps the loop running meanwhile. The
// socket rejoins the reactor before anything of the loop touches it again: every way out of
// parking and every write. The loop's thread only.

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <optional>
#include <utility>

#include <unistd.h>

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

class ParkedSocket {
public:
    // The socket's descriptor is out of the reactor (the socket object holds none then).
    bool out() const { return fd_ >= 0; }

    void park(boost::asio::io_context& io, boost::asio::ip::tcp::socket& socket) {
        work_.emplace(io.get_executor());
        boost::system::error_code error;
        protocol_ = socket.local_endpoint(error).protocol();
        if (error) return;
        const int fd = socket.release(error);
        if (!error) fd_ = fd;
    }
    // The socket back in the reactor (true at once when it is in). False when the reactor refuses
    // it: then `refused` runs, and the descriptor is closed after it.
    template <class Refused> bool rejoin(boost::asio::ip::tcp::socket& socket, Refused refused) {
        if (fd_ < 0) return true;
        const int fd = std::exchange(fd_, -1);
        boost::system::error_code error;
        socket.assign(protocol_, fd, error);
        if (!error) return true;
        refused();
        ::close(fd);
        return false;
    }
    // The loop may run out of work again.
    void unpark() { work_.reset(); }

private:
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work_;
    int fd_ = -1;
    boost::asio::ip::tcp protocol_ = boost::asio::ip::tcp::v4();
};

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
