#include "core/FileLogChannel.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace API {
namespace Logging {
namespace Channel {

namespace {

// Opens the file for appending, created when missing; -1 when it cannot be opened. A name with
// a NUL names no file (the system would take it up to the NUL: another file).
int OpenForAppending(const std::string& fileName) {
    if (fileName.find('\0') != std::string::npos) {
        return -1;
    }
    int fd;
    do {
        fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

FileLogChannel::FileLogChannel(const std::string& fileName) : fileName_(fileName), fd_(OpenForAppending(fileName)) {}

FileLogChannel::~FileLogChannel() { Close(); }

void FileLogChannel::OpenLogFile(const std::string& fileName) {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    midLine_ = false;
    fileName_ = fileName;
    if (fileName.empty()) {
        return;
    }
    fd_ = OpenForAppending(fileName);
}

void FileLogChannel::Close() {
    if (fd_ < 0) {
        return;
    }
    ::close(fd_);
    fd_ = -1;
    midLine_ = false;
    fileName_.clear();
}

void FileLogChannel::LogToChannel(const std::string& line) {
    if (fd_ < 0) {
        return;
    }
    std::string text;
    text.reserve(line.size() + 2);
    if (midLine_) {
        text += '\n';
    }
    text += line;
    text += '\n';
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    if (written > 0) {
        midLine_ = text[written - 1] != '\n';
    }
}

}  // namespace Channel
}  // namespace Logging
}  // namespace API
