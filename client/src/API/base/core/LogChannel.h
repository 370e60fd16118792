#pragma once
// An output of the API logger. Each line gets the local time in front unless time stamps are
// turned off; subclasses decide where the line goes.

#include <string>

namespace API {
namespace Logging {
namespace Channel {

class LogChannel {
public:
    LogChannel() = default;
    LogChannel(const LogChannel&) = delete;
    LogChannel& operator=(const LogChannel&) = delete;

    virtual bool IsOpen() const = 0;
    virtual ~LogChannel();

    // Hands "<local time> - <text>" (or the text alone without time stamps) to LogToChannel.
    void Log(const std::string& text);

    void EnableTimestamp() { timestamps_ = true; }
    void DisableTimestamp() { timestamps_ = false; }

    // The current local time in the time stamp format ("%x %X": the locale's date and time).
    std::string getLocalTime() const;

protected:
    virtual void LogToChannel(const std::string& line) = 0;

private:
    bool timestamps_ = true;
    std::string timestampFormat_ = "%x %X";
};

}  // namespace Channel
}  // namespace Logging
}  // namespace API
