/*
 * Exercises the level names, the log statement and the replaceable sink of the process-wide
 * logger. Since that logger is shared by the whole process, the fixture removes the sink and
 * resets the threshold to WARNING after each of its tests, and the tests rely on starting from
 * that state. Most of them install a collecting sink, write lines and compare what arrived; the
 * last ones cover a failing sink, replacement under load and logging while the process exits.
 */
#include "Quorvane/Logging/Logging.h"
#include "Quorvane/Logging/Logger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Quorvane::Logging::CRITICAL;
using Quorvane::Logging::ERROR;
using Quorvane::Logging::INFO;
using Quorvane::Logging::LogLevel;
using Quorvane::Logging::LogLine;
using Quorvane::Logging::Logger;
using Quorvane::Logging::TRACE;
using Quorvane::Logging::WARNING;
namespace Detail = Quorvane::Logging::Detail;

// LogLevel has int as its fixed underlying type, so a cast from any int, -1 included, is well
// defined.
LogLevel Level(int value) { return static_cast<LogLevel>(value); }

TEST(LogLevel, NamesComeFromTheTableWithUnknownForOtherValues) {
    const struct {
        int value;
        const char* name;
    } cases[] = {{0, "TRACE"},   {1, "INFO"},    {2, "WARNING"}, {3, "ERROR"},  {4, "CRITICAL"},
                 {5, "UNKNOWN"}, {6, "UNKNOWN"}, {-1, "UNKNOWN"}, {1 << 30, "UNKNOWN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Quorvane::Logging::ToString(Level(c.value)), c.name);
        // An unscoped enum converts to int and would print as a number without the logger's own
        // operator, so the stream is checked apart from ToString.
        std::ostringstream os;
        os << Level(c.value);
        EXPECT_EQ(os.str(), c.name);
    }
}

TEST(LogLevel, ParseAcceptsOnlyTheExactNames) {
    for (int value = 0; value <= 4; ++value) {
        const std::string name = Quorvane::Logging::ToString(Level(value));
        EXPECT_EQ(Quorvane::Logging::ParseLogLevel(name), Level(value));
    }
    // "UNKNOWN" is what ToString gives for 5, but it must not parse: the round trip holds for 0 to
    // 4 only.
    for (const std::string text : {"critical", "Warning", "", "UNKNOWN", " INFO", "INFO "}) {
        SCOPED_TRACE(text);
        try {
            Quorvane::Logging::ParseLogLevel(text);
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), "invalid enumerator: " + text);
        }
    }
}

// Collects the lines a sink receives; restores the default state afterwards.
class LoggingTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The collecting sink captures this fixture, while the logger outlives it; a sink left
        // installed would write into a destroyed object at the next line.
        Logger::Instance().setFlushFunction({});
        Detail::SetTreshold(WARNING);
    }
    void installSink() {
        Logger::Instance().setFlushFunction([this](const LogLine& line) {
            // The logger calls the sink outside its own lock, so the sink must guard the lines
            // itself.
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
        });
    }
    std::vector<LogLine> lines() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }

private:
    std::mutex mutex_;
    std::vector<LogLine> lines_;
};

// Counts how often it is formatted.
struct Probe {
    // A pointer, so that a const Probe can still count in the test's own variable.
    int* formatted;
};
std::ostream& operator<<(std::ostream& os, const Probe& p) {
    ++*p.formatted;
    return os << "probe";
}

TEST_F(LoggingTest, ThresholdIsSharedByDetailAndTheLoggerAndComparesSigned) {
    EXPECT_EQ(Detail::GetTreshold(), WARNING);
    EXPECT_FALSE(Detail::IsAllowed(INFO));
    EXPECT_TRUE(Detail::IsAllowed(WARNING));
    EXPECT_TRUE(Detail::IsAllowed(CRITICAL));

    Detail::SetTreshold(TRACE);
    EXPECT_EQ(Logger::Instance().getTreshold(), TRACE);
    for (LogLevel level : {TRACE, INFO, WARNING, ERROR, CRITICAL}) EXPECT_TRUE(Detail::IsAllowed(level));
    // Compared as unsigned, -1 would be the highest level and pass; as signed it lies below TRACE,
    // which is 0.
    EXPECT_FALSE(Detail::IsAllowed(Level(-1)));

    Logger::Instance().setTreshold(CRITICAL);
    EXPECT_EQ(Detail::GetTreshold(), CRITICAL);
    EXPECT_FALSE(Detail::IsAllowed(ERROR));
    EXPECT_TRUE(Logger::Instance().isAllowed(CRITICAL));
    EXPECT_TRUE(Detail::IsAllowed(Level(5)));
}

TEST_F(LoggingTest, StatementHandsLevelAndBareTextToTheSink) {
    QUORVANE_LOG(ERROR) << "no sink yet";  // dropped without effect
    installSink();

    QUORVANE_LOG(ERROR) << "lost " << 42 << " replies";
    // The line is emitted when the helper is destroyed, whatever was streamed, so an empty text
    // still arrives as a line.
    QUORVANE_LOG(WARNING) << "";

    const std::vector<LogLine> got = lines();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], LogLine(ERROR, "lost 42 replies"));
    EXPECT_EQ(got[1], LogLine(WARNING, ""));
}

TEST_F(LoggingTest, StatementBelowThresholdFormatsAndEvaluatesNothing) {
    installSink();
    int formatted = 0;
    int evaluated = 0;
    auto sideEffect = [&evaluated] { return ++evaluated; };

    // INFO is 1 and the threshold WARNING is 2, so the macro takes its empty branch; the helper
    // and all that is streamed into it stand in the else branch and never run.
    QUORVANE_LOG(INFO) << Probe{&formatted} << sideEffect();
    QUORVANE_LOG(TRACE) << Probe{&formatted};
    EXPECT_EQ(formatted, 0);
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(lines().empty());

    QUORVANE_LOG(CRITICAL) << Probe{&formatted} << sideEffect();
    EXPECT_EQ(formatted, 1);
    EXPECT_EQ(evaluated, 1);
    ASSERT_EQ(lines().size(), 1u);
    // The call of sideEffect returns the counter after its first increment, hence the 1 behind the
    // probe's text.
    EXPECT_EQ(lines()[0].second, "probe1");
}

TEST_F(LoggingTest, MacroIsOneStatementAndEvaluatesTheLevelOnce) {
    installSink();
    int levelReads = 0;
    auto level = [&levelReads] {
        ++levelReads;
        return ERROR;
    };
    for (bool flag : {true, false}) {
        // The braces are left out on purpose: the macro brings an if and else of its own, and the
        // else written here must still belong to the test of flag.
        if (flag)
            QUORVANE_LOG(level()) << "then";
        else
            QUORVANE_LOG(level()) << "else";
    }
    // Two passes with one read each. A macro that used its argument both for the test and for the
    // helper would give 4.
    EXPECT_EQ(levelReads, 2);
    const std::vector<LogLine> got = lines();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].second, "then");
    EXPECT_EQ(got[1].second, "else");
}

TEST_F(LoggingTest, LoggerLogAndFlushIgnoreTheThreshold) {
    installSink();
    // The threshold is now 4, so log statements at levels 0 and 1 would be dropped; the direct
    // calls below must deliver both.
    Detail::SetTreshold(CRITICAL);
    Logger::Instance().log(TRACE, "direct");
    Logger::Instance().flush(LogLine(INFO, "pair"));
    const std::vector<LogLine> got = lines();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], LogLine(TRACE, "direct"));
    EXPECT_EQ(got[1], LogLine(INFO, "pair"));
}

TEST_F(LoggingTest, ReplacingTheSinkDestroysThePreviousOne) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    // The sink holds a share of token. After the reset below, the installed copy is the sole
    // owner, so watch expires exactly when the logger lets go of that sink.
    Logger::Instance().setFlushFunction([token](const LogLine&) { ++*token; });
    token.reset();

    QUORVANE_LOG(ERROR) << "first";
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(*watch.lock(), 1);

    installSink();
    // No other thread is calling the old sink, so the swap drops its last reference and it is gone
    // before installSink returns.
    EXPECT_TRUE(watch.expired());
    QUORVANE_LOG(ERROR) << "second";
    EXPECT_EQ(lines().size(), 1u);

    Logger::Instance().setFlushFunction({});  // an empty function removes the sink
    QUORVANE_LOG(ERROR) << "third";
    EXPECT_EQ(lines().size(), 1u);
}

TEST_F(LoggingTest, ThrowingSinkDoesNotEscapeTheStatement) {
    Logger::Instance().setFlushFunction([](const LogLine&) { throw std::runtime_error("sink failed"); });
    // Destructors are noexcept by default: an exception leaving the helper's destructor would end
    // the process instead of reaching this check.
    EXPECT_NO_THROW({ QUORVANE_LOG(ERROR) << "dropped"; });
}

TEST_F(LoggingTest, SinkCanBeReplacedWhileOtherThreadsLog) {
    constexpr int kThreads = 4;
    constexpr int kLinesPerThread = 2000;
    std::atomic<int> delivered{0};
    std::atomic<bool> stop{false};

    // Each sink owns heap state, so a sink destroyed while still being called would be caught
    // by the address sanitizer.
    auto makeSink = [&delivered] {
        // Allocated anew for each sink, so its lifetime ends with the last copy of that sink.
        auto own = std::make_shared<std::string>("sink");
        return [own, &delivered](const LogLine& line) {
            if (!own->empty() && !line.second.empty()) delivered.fetch_add(1);
        };
    };
    Logger::Instance().setFlushFunction(makeSink());

    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < kLinesPerThread; ++i) QUORVANE_LOG(WARNING) << "thread " << t << " line " << i;
        });
    }
    std::thread replacer([&] {
        while (!stop.load()) Logger::Instance().setFlushFunction(makeSink());
    });
    // The writers are joined before stop is set, so replacement goes on for as long as any line is
    // being written.
    for (std::thread& w : writers) w.join();
    stop.store(true);
    replacer.join();

    // One sink is swapped directly for the next, with no moment without one, so all 4 * 2000 =
    // 8000 lines must be counted.
    EXPECT_EQ(delivered.load(), kThreads * kLinesPerThread);
}

// Registered before the logger's first use, so it runs after any clean-up that use might have
// registered.
void LogAtExit() { QUORVANE_LOG(ERROR) << "logged at exit"; }

TEST(LoggingAtExit, LoggerOutlivesTearDown) {
    // A fresh process, in which the logger is first used inside the statement below.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the child, std::exit runs LogAtExit, and the sink writes its line to stderr, where the
    // expected text is looked for. The check needs both the logger and its sink to be still usable
    // at that point, as well as exit code 0.
    EXPECT_EXIT(
        {
            std::atexit(LogAtExit);
            Logger::Instance().setFlushFunction([](const LogLine& line) {
                std::fputs(line.second.c_str(), stderr);
                std::fflush(stderr);
            });
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "logged at exit");
}

}  // namespace
