#include "core/FileLogChannel.h"

#include <exception>
#include <iostream>

namespace API {
namespace Logging {
namespace Channel {

FileLogChannel::FileLogChannel(const std::string& fileName) : fileName_(fileName) {
    file_.open(fileName, std::ios::out | std::ios::app);
}

FileLogChannel::~FileLogChannel() {
    try {
        close();
    } catch (const std::exception& e) {
        std::cerr << "ZephrodyneLogger::Log() : Error while closing `" << fileName_ << "' : `" << e.what() << "'"
                  << std::endl;
    } catch (...) {
        std::cerr << "ZephrodyneLogger::Log() : Unknown Error while closing `" << fileName_ << "'" << std::endl;
    }
}

void FileLogChannel::openLogFile(const std::string& fileName) {
    if (file_.is_open()) {
        file_.close();  // a failure to flush or close sets the failed state
    }
    fileName_ = fileName;
    if (fileName.empty()) {
        return;
    }
    file_.open(fileName, std::ios::out | std::ios::app);
    if (file_.is_open()) {
        file_.clear();
    } else {
        file_.setstate(std::ios::failbit);
    }
}

void FileLogChannel::close() {
    if (!file_.is_open()) {
        return;
    }
    file_.close();
    fileName_.clear();
}

void FileLogChannel::logToChannel(const std::string& line) {
    if (file_.is_open()) {
        file_ << line << '\n';
        file_.flush();
    }
}

}  // namespace Channel
}  // namespace Logging
}  // namespace API
