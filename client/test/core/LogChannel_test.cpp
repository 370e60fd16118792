/*
 * Checks how the logger tags a message with its level and hands it to the attached channels, and
 * how a file channel turns such lines into file content. The logger tests use an in-memory channel
 * without timestamps, so whole lines can be compared. The file tests work in a temporary directory
 * made for each test and read the files back through a separate stream, which sees just what the
 * channel has already passed to the system. Their order of calls matters: the channel is closed,
 * reopened or starved of space between lines, and the final text shows which lines got through.
 */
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
    // Without a timestamp the recorded text is the tagged message alone and can be compared
    // literally.
    RecordingChannel() { DisableTimestamp(); }
    bool IsOpen() const override { return open; }

    // What IsOpen answers; a test clears it to have a closed channel with no file involved.
    bool open = true;
    std::vector<std::string> lines;

protected:
    void LogToChannel(const std::string& line) override { lines.push_back(line); }
};

using Lines = std::vector<std::string>;

TEST(ZephrodyneLoggerTest, WritesLevelTaggedLinesToOpenChannelsInOrder) {
    ZephrodyneLogger logger;
    RecordingChannel first;
    RecordingChannel closed;
    closed.open = false;
    logger.AddLogChannel(first);
    logger.AddLogChannel(closed);

    // The value 6 lies outside the six named levels; its line is still written, tagged [UNKNOWN].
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
        logger.Log(c.level, "x");
        expected.push_back(c.line);
    }
    EXPECT_EQ(first.lines, expected);
    EXPECT_TRUE(closed.lines.empty());
}

// The flags only inform callers who ask IsEnabled. Log does not consult them, so the ERROR line
// arrives although ERROR was just disabled.
TEST(ZephrodyneLoggerTest, EnableFlagsDoNotFilterLog) {
    ZephrodyneLogger logger;
    // Indexed by the numeric level: 0 to 2 start enabled, 3 to 5 disabled.
    const bool initiallyOn[] = {true, true, true, false, false, false};
    for (int level = 0; level < 6; ++level) {
        EXPECT_EQ(logger.IsEnabled(static_cast<ZephrodyneLogger::LogLevel>(level)), initiallyOn[level]) << level;
    }
    EXPECT_FALSE(logger.IsEnabled(static_cast<ZephrodyneLogger::LogLevel>(6)));

    logger.Disable(ZephrodyneLogger::ERROR);
    logger.Enable(ZephrodyneLogger::TRACE);
    EXPECT_FALSE(logger.IsEnabled(ZephrodyneLogger::ERROR));
    EXPECT_TRUE(logger.IsEnabled(ZephrodyneLogger::TRACE));

    RecordingChannel channel;
    logger.AddLogChannel(channel);
    logger.Log(ZephrodyneLogger::ERROR, "still written");
    EXPECT_EQ(channel.lines, Lines{"[ERROR] still written"});
}

// A channel attached twice gets each line twice, and one removal takes out both entries. The
// channel between them keeps its place and goes on receiving, and removing a channel that was
// never attached changes nothing.
TEST(ZephrodyneLoggerTest, RemovingAChannelTakesOutEveryEntry) {
    ZephrodyneLogger logger;
    RecordingChannel twice;
    RecordingChannel once;
    RecordingChannel never;
    logger.AddLogChannel(twice);
    logger.AddLogChannel(once);
    logger.AddLogChannel(twice);

    logger.Log(ZephrodyneLogger::INFO, "a");
    EXPECT_EQ(twice.lines, (Lines{"[INFO] a", "[INFO] a"}));

    logger.RemoveLogChannel(never);
    logger.RemoveLogChannel(twice);
    logger.Log(ZephrodyneLogger::INFO, "b");
    EXPECT_EQ(twice.lines.size(), 2u);
    EXPECT_EQ(once.lines, (Lines{"[INFO] a", "[INFO] b"}));
}

// The flags expected here are the starting ones, so this relies on no other test in the process
// changing the shared logger.
TEST(ZephrodyneLoggerTest, ProcessWideLoggerHasNoChannels) {
    ZephrodyneLogger& logger = ZephrodyneLogger::GetInstance();
    EXPECT_EQ(&logger, &ZephrodyneLogger::GetInstance());
    EXPECT_TRUE(logger.IsEnabled(ZephrodyneLogger::WARNING));
    EXPECT_FALSE(logger.IsEnabled(ZephrodyneLogger::INFO));
}

class FileLogChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/logchannel_test.XXXXXX";
        // mkdtemp replaces the X's in place, so the pattern must be a writable array and is copied
        // to the member only after the call.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        directory = pattern;
    }
    void TearDown() override {
        // rmdir takes only an empty directory, so the files go first. For a file the test never
        // made, remove just fails, which is ignored.
        for (const std::string& name : {first(), second()}) {
            std::remove(name.c_str());
        }
        ::rmdir(directory.c_str());
    }

    std::string first() const { return directory + "/first.log"; }
    std::string second() const { return directory + "/second.log"; }

    // Opens the file anew on each call, so it shows the content at that moment. A missing file
    // reads as an empty string.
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
        // The inner block closes this stream, so the earlier content is in the file before the
        // channel opens it.
        std::ofstream existing(first());
        existing << "kept\n";
    }
    ZephrodyneLogger logger;
    FileLogChannel channel(first());
    channel.DisableTimestamp();
    ASSERT_TRUE(channel.IsOpen());
    EXPECT_EQ(channel.GetFileName(), first());
    logger.AddLogChannel(channel);

    logger.Log(ZephrodyneLogger::INFO, "one");
    EXPECT_EQ(Read(first()), "kept\n[INFO] one\n");  // flushed after every line

    channel.Close();
    EXPECT_FALSE(channel.IsOpen());
    EXPECT_EQ(channel.GetFileName(), "");
    logger.Log(ZephrodyneLogger::INFO, "dropped");

    channel.OpenLogFile(second());
    logger.Log(ZephrodyneLogger::WARNING, "two");
    // An empty name gives up the current file and opens no other, which leaves the same state as
    // Close.
    channel.OpenLogFile("");
    EXPECT_FALSE(channel.IsOpen());
    EXPECT_EQ(channel.GetFileName(), "");
    logger.Log(ZephrodyneLogger::WARNING, "dropped");
    logger.RemoveLogChannel(channel);

    EXPECT_EQ(Read(first()), "kept\n[INFO] one\n");
    EXPECT_EQ(Read(second()), "[WARNING] two\n");
}

// The time itself cannot be predicted, so only its width is compared with that of a time taken
// just before.
TEST_F(FileLogChannelTest, TimeStampComesFirst) {
    FileLogChannel channel(first());
    const std::string before = channel.getLocalTime();
    channel.Log("[ERROR] text");
    channel.Close();

    const std::string line = Read(first());
    ASSERT_FALSE(before.empty());
    const std::string::size_type separator = line.find(" - [ERROR] text\n");
    ASSERT_NE(separator, std::string::npos) << line;
    EXPECT_EQ(separator + std::string(" - [ERROR] text\n").size(), line.size());
    EXPECT_EQ(separator, before.size()) << line;  // same format, same width
}

// A name that fails to open is kept, unlike after Close, which clears it. SetFileName also gives
// up the file that was open until then.
TEST_F(FileLogChannelTest, UnopenablePathLeavesTheChannelClosedButNamed) {
    const std::string missing = directory + "/no/such/dir/file.log";
    FileLogChannel constructed(missing);
    EXPECT_FALSE(constructed.IsOpen());
    EXPECT_EQ(constructed.GetFileName(), missing);

    FileLogChannel reopened(first());
    reopened.SetFileName(missing);
    EXPECT_FALSE(reopened.IsOpen());
    EXPECT_EQ(reopened.GetFileName(), missing);

    // The system would take the name up to its NUL: another file than the one named.
    const std::string cut = directory + "/cut";
    for (const std::string& withNul : {cut + std::string(1, '\0') + ".log", cut + std::string(1, '\0')}) {
        FileLogChannel named(withNul);
        EXPECT_FALSE(named.IsOpen());
        EXPECT_EQ(named.GetFileName(), withNul);
        reopened.SetFileName(withNul);
        EXPECT_FALSE(reopened.IsOpen());
    }
    EXPECT_NE(::access(cut.c_str(), F_OK), 0);

    FileLogChannel unnamed;
    EXPECT_FALSE(unnamed.IsOpen());
    EXPECT_EQ(unnamed.GetFileName(), "");
    unnamed.Log("nowhere");
}

// The system takes only the first bytes of the file for a while (SIGXFSZ ignored, so the
// write fails), as a full disk would: the line that did not fit is cut short, once, and the
// lines after the system takes bytes again reach the file, each on a line of its own.
TEST_F(FileLogChannelTest, LinesAfterAFailedWriteReachTheFileOnceEach) {
    FileLogChannel channel(first());
    channel.DisableTimestamp();
    channel.Log("first");

    // By default this signal ends the process; ignored, it lets the write beyond the limit return
    // to the channel as a failure.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previousLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    rlimit limit = previousLimit;
    // "first" and its line break fill 6 bytes, so a limit of 10 leaves room for 4 more: "a li".
    // Only the soft limit is lowered, which lets the process raise it again afterwards.
    limit.rlim_cur = 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    channel.Log("a line beyond the limit");
    channel.Log("dropped as well");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(channel.IsOpen());
    channel.Log("after");
    channel.Log("again");
    EXPECT_EQ(Read(first()), "first\na li\nafter\nagain\n");
    channel.Close();
    // Closing must not bring out text left over from the failed writes.
    EXPECT_EQ(Read(first()), "first\na li\nafter\nagain\n");
}

}  // namespace
