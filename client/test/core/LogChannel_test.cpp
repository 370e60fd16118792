#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/FileLogChannel.h"
#include "core/ZephrodyneLogger.h"

namespace {

using API::Logging::ZephrodyneLogger;
using API::Logging::Channel::FileLogChannel;
using API::Logging::Channel::LogChannel;

// Keeps every line it is handed.
class RecordingChannel : public LogChannel {
public:
    RecordingChannel() { disableTimestamp(); }
    bool isOpen() const override { return open; }

    bool open = true;
    std::vector<std::string> lines;

protected:
    void logToChannel(const std::string& line) override { lines.push_back(line); }
};

using Lines = std::vector<std::string>;

TEST(ZephrodyneLoggerTest, WritesLevelTaggedLinesToOpenChannelsInOrder) {
    ZephrodyneLogger logger;
    RecordingChannel first;
    RecordingChannel closed;
    closed.open = false;
    logger.addLogChannel(first);
    logger.addLogChannel(closed);

    const struct {
        ZephrodyneLogger::LogLevel level;
        const char* line;
    } cases[] = {
        {ZephrodyneLogger::DEPRECATED, "[DEPRECATED] x"}, {ZephrodyneLogger::ERROR, "[ERROR] x"},
        {ZephrodyneLogger::WARNING, "[WARNING] x"},       {ZephrodyneLogger::INFO, "[INFO] x"},
        {ZephrodyneLogger::DEBUG, "[DEBUG] x"},           {ZephrodyneLogger::TRACE, "[TRACE] x"},
        {static_cast<ZephrodyneLogger::LogLevel>(6), "[UNKNOWN] x"},
    };
    Lines expected;
    for (const auto& c : cases) {
        logger.log(c.level, "x");
        expected.push_back(c.line);
    }
    EXPECT_EQ(first.lines, expected);
    EXPECT_TRUE(closed.lines.empty());
}

TEST(ZephrodyneLoggerTest, EnableFlagsDoNotFilterLog) {
    ZephrodyneLogger logger;
    const bool initiallyOn[] = {true, true, true, false, false, false};
    for (int level = 0; level < 6; ++level) {
        EXPECT_EQ(logger.isEnabled(static_cast<ZephrodyneLogger::LogLevel>(level)), initiallyOn[level]) << level;
    }
    EXPECT_FALSE(logger.isEnabled(static_cast<ZephrodyneLogger::LogLevel>(6)));

    logger.disable(ZephrodyneLogger::ERROR);
    logger.enable(ZephrodyneLogger::TRACE);
    EXPECT_FALSE(logger.isEnabled(ZephrodyneLogger::ERROR));
    EXPECT_TRUE(logger.isEnabled(ZephrodyneLogger::TRACE));

    RecordingChannel channel;
    logger.addLogChannel(channel);
    logger.log(ZephrodyneLogger::ERROR, "still written");
    EXPECT_EQ(channel.lines, Lines{"[ERROR] still written"});
}

TEST(ZephrodyneLoggerTest, RemovingAChannelTakesOutEveryEntry) {
    ZephrodyneLogger logger;
    RecordingChannel twice;
    RecordingChannel once;
    RecordingChannel never;
    logger.addLogChannel(twice);
    logger.addLogChannel(once);
    logger.addLogChannel(twice);

    logger.log(ZephrodyneLogger::INFO, "a");
    EXPECT_EQ(twice.lines, (Lines{"[INFO] a", "[INFO] a"}));

    logger.removeLogChannel(never);
    logger.removeLogChannel(twice);
    logger.log(ZephrodyneLogger::INFO, "b");
    EXPECT_EQ(twice.lines.size(), 2u);
    EXPECT_EQ(once.lines, (Lines{"[INFO] a", "[INFO] b"}));
}

TEST(ZephrodyneLoggerTest, ProcessWideLoggerHasNoChannels) {
    ZephrodyneLogger& logger = ZephrodyneLogger::getInstance();
    EXPECT_EQ(&logger, &ZephrodyneLogger::getInstance());
    EXPECT_TRUE(logger.isEnabled(ZephrodyneLogger::WARNING));
    EXPECT_FALSE(logger.isEnabled(ZephrodyneLogger::INFO));
}

class FileLogChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/logchannel_test.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        directory = pattern;
    }
    void TearDown() override {
        for (const std::string& name : {first(), second()}) {
            std::remove(name.c_str());
        }
        ::rmdir(directory.c_str());
    }

    std::string first() const { return directory + "/first.log"; }
    std::string second() const { return directory + "/second.log"; }

    static std::string Read(const std::string& name) {
        std::ifstream in(name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string directory;
};

TEST_F(FileLogChannelTest, AppendsLinesAndDropsThemWhileClosed) {
    {
        std::ofstream existing(first());
        existing << "kept\n";
    }
    ZephrodyneLogger logger;
    FileLogChannel channel(first());
    channel.disableTimestamp();
    ASSERT_TRUE(channel.isOpen());
    EXPECT_EQ(channel.getFileName(), first());
    logger.addLogChannel(channel);

    logger.log(ZephrodyneLogger::INFO, "one");
    EXPECT_EQ(Read(first()), "kept\n[INFO] one\n");  // flushed after every line

    channel.close();
    EXPECT_FALSE(channel.isOpen());
    EXPECT_EQ(channel.getFileName(), "");
    logger.log(ZephrodyneLogger::INFO, "dropped");

    channel.openLogFile(second());
    logger.log(ZephrodyneLogger::WARNING, "two");
    channel.openLogFile("");
    EXPECT_FALSE(channel.isOpen());
    EXPECT_EQ(channel.getFileName(), "");
    logger.log(ZephrodyneLogger::WARNING, "dropped");
    logger.removeLogChannel(channel);

    EXPECT_EQ(Read(first()), "kept\n[INFO] one\n");
    EXPECT_EQ(Read(second()), "[WARNING] two\n");
}

TEST_F(FileLogChannelTest, TimeStampComesFirst) {
    FileLogChannel channel(first());
    const std::string before = channel.getLocalTime();
    channel.log("[ERROR] text");
    channel.close();

    const std::string line = Read(first());
    ASSERT_FALSE(before.empty());
    const std::string::size_type separator = line.find(" - [ERROR] text\n");
    ASSERT_NE(separator, std::string::npos) << line;
    EXPECT_EQ(separator + std::string(" - [ERROR] text\n").size(), line.size());
    EXPECT_EQ(separator, before.size()) << line;  // same format, same width
}

TEST_F(FileLogChannelTest, UnopenablePathLeavesTheChannelClosedButNamed) {
    const std::string missing = directory + "/no/such/dir/file.log";
    FileLogChannel constructed(missing);
    EXPECT_FALSE(constructed.isOpen());
    EXPECT_EQ(constructed.getFileName(), missing);

    FileLogChannel reopened(first());
    reopened.setFileName(missing);
    EXPECT_FALSE(reopened.isOpen());
    EXPECT_EQ(reopened.getFileName(), missing);

    // The system would take the name up to its NUL: another file than the one named.
    const std::string cut = directory + "/cut";
    for (const std::string& withNul : {cut + std::string(1, '\0') + ".log", cut + std::string(1, '\0')}) {
        FileLogChannel named(withNul);
        EXPECT_FALSE(named.isOpen());
        EXPECT_EQ(named.getFileName(), withNul);
        reopened.setFileName(withNul);
        EXPECT_FALSE(reopened.isOpen());
    }
    EXPECT_NE(::access(cut.c_str(), F_OK), 0);

    FileLogChannel unnamed;
    EXPECT_FALSE(unnamed.isOpen());
    EXPECT_EQ(unnamed.getFileName(), "");
    unnamed.log("nowhere");
}

// The system takes only the first bytes of the file for a while (SIGXFSZ ignored, so the
// write fails), as a full disk would: the line that did not fit is cut short, once, and the
// lines after the system takes bytes again reach the file, each on a line of its own.
TEST_F(FileLogChannelTest, LinesAfterAFailedWriteReachTheFileOnceEach) {
    FileLogChannel channel(first());
    channel.disableTimestamp();
    channel.log("first");

    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previousLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    rlimit limit = previousLimit;
    limit.rlim_cur = 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    channel.log("a line beyond the limit");
    channel.log("dropped as well");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(channel.isOpen());
    channel.log("after");
    channel.log("again");
    EXPECT_EQ(Read(first()), "first\na li\nafter\nagain\n");
    channel.close();
    EXPECT_EQ(Read(first()), "first\na li\nafter\nagain\n");
}

}  // namespace
