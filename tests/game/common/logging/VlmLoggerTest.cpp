// Log line format, tag filter, level prefixes, the log file and its flush routine.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/data/LoadContext.h"
#include "engine/data/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/common/logging/LoggerParameters.h"
#include "game/common/logging/VlmLogger.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;

// The placeholders are 0 for time, 1 for tag, 2 for message and 3 for frame. Zero patterns pad and
// round: 000.00 turns 0.006 into 000.01, while 1234.5 keeps its four digits. The pattern 0 turns
// 2.5 into 2, not 3. Ordinary fmt specs such as .1f work beside them, and doubled braces stay
// literal. The tag arrives here with its brackets already on.
TEST(VlmLoggerFormat, FillsTimeTagMessageAndFrame) {
    struct Case {
        std::string format;
        float time;
        std::string tag, message;
        long long frame;
        std::string expected;
    };
    const std::string standard = LoggerParameters::DEFAULT_LOG_FORMAT;
    const std::vector<Case> cases = {
        {standard, 2.5f, "[Net]", "up", 120, "[120]002.50: [Net]up"},
        {standard, 0.12f, "", "hello", 7, "[7]000.12: hello"},
        {standard, 1234.5f, "", "late", 1, "[1]1234.50: late"},
        {standard, 0.006f, "[A]", "", 0, "[0]000.01: [A]"},
        {"{3:00000} {0:0} {2}", 2.5f, "", "x", 42, "00042 2 x"},
        {"{3}|{0:.1f}|{1}{2}", 2.5f, "[T]", "m", 5, "5|2.5|[T]m"},
        {"{{{3}}} {2}", 0, "", "braces", 9, "{9} braces"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VlmLogger::FormatLine(c.format, c.time, c.tag, c.message, c.frame), c.expected) << c.format;

    // An unclosed placeholder and an index beyond 3 both throw out of FormatLine, so a caller that
    // takes patterns from data has to check them first.
    EXPECT_THROW(VlmLogger::FormatLine("[{3}]{0:000.00", 0, "", "", 0), fmt::format_error);
    EXPECT_THROW(VlmLogger::FormatLine("{7}", 0, "", "", 0), fmt::format_error);
}

// The text brings its own line break, which stays part of the logged message.
TEST(VlmLoggerFormat, ExceptionTextHasTheMessageAndALineBreak) {
    EXPECT_EQ(VlmLogger::FormatException(std::runtime_error("boom")), "Exception caught:boom\n");
}

class VlmLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep runs that happen at the same time out of each other's
        // files.
        _folder = fs::path(::testing::TempDir()) /
                  ("vlmlogger-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Log files are appended to, so leftovers from an earlier run would spoil the comparisons.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        engine::EngineConfig config;
        config.dataFolder = _folder;
        // A step of 1/32 s is exact in binary, so game times add up without rounding and can be
        // compared as text.
        _host = std::make_unique<engine::HeadlessHost>(config, 1.0 / 32);
        // AddParameters looks the settings type up in this registry and uses the result unchecked.
        RegisterLoggingTypes(_types);
    }
    void TearDown() override {
        // The engine uses the folder as its data folder, so it has to go before the folder is
        // removed.
        _host.reset();
        fs::remove_all(_folder);
    }

    // Runs 40 frames with time stopped, then 80 at 1/32 s: frame 120 at game time 2.5 s exactly.
    void RunToFrame120() {
        // The stopped frames pull frame number and time apart: 120 running frames would be 3.75 s,
        // not 2.5 s, so a clock derived from the frame count would be noticed.
        engine::Time& time = _host->GetEngine().GetTime();
        time.SetTimeScale(0);
        _host->RunFrames(40);
        time.SetTimeScale(1);
        _host->RunFrames(80);
    }

    // A LoggerParameters object read from its authored fields, then woken.
    LoggerParameters& AddParameters(const nlohmann::json& fields) {
        engine::SceneObject& object = _host->GetEngine().Scenes().CreateObject("Logger");
        // A component added to an active object wakes at once, before its fields are read. Keeping
        // the object inactive until the fields are in lets the settings wake with their authored
        // values.
        object.SetActive(false);
        auto& parameters = object.AddComponent<LoggerParameters>();
        engine::LoadContext ctx("test scene", _types, nullptr);
        const engine::TypeInfo* info = _types.Find(typeid(LoggerParameters));
        _types.ReadFields(*info, info->componentObject(&parameters), fields, ctx);
        object.SetActive(true);
        return parameters;
    }

    std::string ReadLogFile(const char* name) {
        // Binary mode keeps line breaks exactly as written. A missing file gives an empty string
        // here and no failure of its own.
        std::ifstream in(_folder / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path _folder;
    std::unique_ptr<engine::HeadlessHost> _host;
    engine::TypeRegistry _types;
};

TEST_F(VlmLoggerTest, WithoutParametersEveryTagLogsAndNothingIsKept) {
    // Captures from here to the end of the test, so it must be in place before the first log call.
    engine::ScopedLogCapture capture;
    RunToFrame120(); // without a settings object the logger has no clock: time 0, frame 0
    VlmLogger::Log("Net", "up");
    VlmLogger::LogWarning("slow");
    VlmLogger::LogError("Net", "down");
    VlmLogger::LogException("Net", std::runtime_error("boom"));
    VlmLogger::Log("Count", 3);
    // Without tag and context these do nothing.
    VlmLogger::Log("untagged");
    VlmLogger::Log(4);
    VlmLogger::LogException(std::runtime_error("untagged"));

    const std::vector<engine::MemoryLogSink::Entry> expected = {
        {engine::LogLevel::Log, "[0]000.00: [Net]up"},
        {engine::LogLevel::Warning, "[0]000.00: slow"},
        {engine::LogLevel::Error, "[0]000.00: [Net]down"},
        {engine::LogLevel::Error, "[0]000.00: [Net]Exception caught:boom\n"},
        {engine::LogLevel::Log, "[0]000.00: [Count]3"},
    };
    const auto& entries = capture.Sink().Entries();
    // The equal size also proves that the three untagged calls above added nothing; it guards the
    // indexing below as well.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].level, expected[i].level) << i;
        EXPECT_EQ(entries[i].message, expected[i].message) << i;
    }
    EXPECT_TRUE(VlmLogger::BufferedLines().empty());
}

TEST_F(VlmLoggerTest, FilteredTagsAreDroppedAndKeptLinesCarryTheirLevel) {
    // The filter lists the tags to drop, not those to keep. It applies to errors too, while lines
    // without a tag pass.
    AddParameters({{"_tagFilter", {"Net"}}, {"_logToFile", true}, {"_logFileName", "game.log"}});
    engine::ScopedLogCapture capture;
    RunToFrame120();
    engine::SceneObject& context = _host->GetEngine().Scenes().CreateObject("Ball");
    VlmLogger::Log("Net", "up");
    VlmLogger::LogError("Net", "down");
    // The context object does not show in the text of the line.
    VlmLogger::Log("Ui", "open", &context);
    VlmLogger::LogWarning("Ui", "slow");
    VlmLogger::LogError("broken");
    EXPECT_FALSE(capture.Sink().Contains("[Net]")) << "a filtered tag reaches neither the console";
    // The level prefixes are padded to the same width, so the lines align in the file.
    EXPECT_EQ(VlmLogger::BufferedLines(), (std::vector<std::string>{"Log  :[120]002.50: [Ui]open",
                                                                     "Warn :[120]002.50: [Ui]slow",
                                                                     "Error:[120]002.50: broken"}))
        << "nor the file";

    // A flush writes the kept lines and empties the buffer. The second flush therefore adds just
    // the new line and must append, or the first three would be lost.
    VlmLogger::FlushLogs("game.log");
    EXPECT_TRUE(VlmLogger::BufferedLines().empty());
    VlmLogger::Log("Ui", "again");
    VlmLogger::FlushLogs("game.log");
    EXPECT_EQ(ReadLogFile("game.log"), "Log  :[120]002.50: [Ui]open\n"
                                       "Warn :[120]002.50: [Ui]slow\n"
                                       "Error:[120]002.50: broken\n"
                                       "Log  :[120]002.50: [Ui]again\n")
        << "appended, each line ending with a line break";
}

// With nothing buffered the file is not even created.
TEST_F(VlmLoggerTest, FlushWithNothingKeptLeavesTheFileAlone) {
    AddParameters({{"_logToFile", true}});
    VlmLogger::FlushLogs("untouched.log");
    EXPECT_FALSE(fs::exists(_folder / "untouched.log"));
}

TEST_F(VlmLoggerTest, FlushRoutineWritesEveryIntervalAndOnQuit) {
    // The file name has a subfolder that nothing in this test creates, so writing the log has to
    // make it.
    AddParameters({{"_logToFile", true}, {"_flushInterval", 0.5}, {"_logFileName", "logs/run.log"}});
    VlmLogger::Log("Boot", "one");
    _host->RunFor(0.25);
    EXPECT_FALSE(fs::exists(_folder / "logs/run.log"));
    // Now 0.75 s have passed, beyond the first interval of 0.5 s. The line still shows frame 0, as
    // it was formatted when logged and not when written.
    _host->RunFor(0.5);
    EXPECT_EQ(ReadLogFile("logs/run.log"), "Log  :[0]000.00: [Boot]one\n");

    VlmLogger::Log("Boot", "two");
    // The next interval would end at 1 s, so this line reaches the file through quitting alone.
    _host->Quit();
    EXPECT_NE(ReadLogFile("logs/run.log").find("[Boot]two\n"), std::string::npos) << "the last lines on quit";
    EXPECT_TRUE(VlmLogger::BufferedLines().empty());
}

TEST_F(VlmLoggerTest, UnusableFormatIsReportedAndReplaced) {
    engine::ScopedLogCapture capture;
    // The time placeholder lacks its closing brace. The problem is reported while the settings are
    // set up, which is why the capture starts earlier, and the default format takes over so that
    // logging goes on.
    AddParameters({{"_logFormat", "[{3}]{0:000.00: {1}{2}"}});
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error, "LoggerParameters on /Logger: field _logFormat"));
    EXPECT_EQ(LoggerParameters::LogFormat(), LoggerParameters::DEFAULT_LOG_FORMAT);
}

TEST_F(VlmLoggerTest, AuthoredFormatIsUsed) {
    AddParameters({{"_logFormat", "{1} {2} @{3}"}});
    _host->RunFrames(3);
    // Format puts the brackets around the tag itself; the pattern holds none.
    EXPECT_EQ(VlmLogger::Format("Net", "up"), "[Net] up @3");
}

} // namespace
} // namespace Velmora
