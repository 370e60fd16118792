#pragma once
// A log channel that appends lines to a file. It writes only to a file that its caller names;
// while no file is open, lines are dropped. A file that cannot be opened (also a name with a NUL
// byte, which names no file) leaves the channel closed; nothing is thrown.

#include <string>

#include "core/LogChannel.h"

namespace API {
namespace Logging {
namespace Channel {

class FileLogChannel : public LogChannel {
public:
    FileLogChannel() = default;
    // Opens `fileName` for appending (created when missing).
    explicit FileLogChannel(const std::string& fileName);
    ~FileLogChannel() override;

    // Closes the current file, then opens `fileName` for appending; an empty name only closes.
    // The name is kept even when the file cannot be opened.
    void OpenLogFile(const std::string& fileName);
    void SetFileName(std::string fileName) { OpenLogFile(fileName); }
    // The name given last; empty after Close.
    const std::string& GetFileName() const { return fileName_; }

    void Close();
    void CloseLogFile() { Close(); }

    bool IsOpen() const override { return fd_ >= 0; }

    // Writes the line and a line end straight to the file; does nothing while no file is open.
    // What the file does not take (a full disk) is dropped, and the next line starts on a line
    // of its own.
    void LogToChannel(const std::string& line) override;

private:
    std::string fileName_;
    int fd_ = -1;
    bool midLine_ = false;  // the file ends inside a line that was cut short
};

}  // namespace Channel
}  // namespace Logging
}  // namespace API
