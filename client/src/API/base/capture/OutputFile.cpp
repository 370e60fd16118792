#include "capture/OutputFile.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "core/PrivateExceptions.h"
#include "Quorvane/RPC/Wait.h"

namespace API {
namespace Detail {

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
    // The system would take the name up to its first NUL: another file than the one named. The
    // error shows each NUL as \0 (a message ends at its first NUL).
    if (path_.find('\0') != std::string::npos) {
        std::string shown;
        for (char c : path_) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
        throw PrivateExceptions::InvalidArgumentException("Could not open " + shown);
    }
    // Opening a pipe waits for a reader: a signal that interrupts the wait lets the wait check
    // run (the script's Ctrl-C ends it) before the next try. Nothing has been written yet.
    for (;;) {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd_ >= 0 || errno != EINTR) break;
        Quorvane::RPC::RunWaitCheck();
    }
    if (fd_ < 0) throw PrivateExceptions::InvalidArgumentException("Could not open " + path_);
}

OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
}

void OutputFile::Write(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(n < 0 ? errno : ENOSPC);
        written_ += n;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

void OutputFile::Write(const void* data, std::size_t size, const std::function<void()>& check) {
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ((flags & O_NONBLOCK) == 0 && ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) < 0)) fail(errno);
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            check();
            pollfd ready{fd_, POLLOUT, 0};
            ::poll(&ready, 1, WaitSliceMilliseconds);
            continue;
        }
        if (n <= 0) fail(n < 0 ? errno : ENOSPC);
        written_ += n;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

void OutputFile::Close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) fail(errno);
}

void OutputFile::fail(int error) const {
    throw PrivateExceptions::SystemError("Could not write " + path_ + ": " + std::strerror(error));
}

}  // namespace Detail
}  // namespace API
