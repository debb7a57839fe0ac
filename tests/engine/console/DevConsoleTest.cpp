/*
 * Drives the developer console inside a headless host by running, checking and completing typed
 * lines. A line is parsed, its command looked up and its words converted before a method of the
 * small command holder is called. The outcome is then read from the returned result, the holder's
 * fields and the captured log. The shared fixture depends on its member order: the type registry
 * must exist before the host, and the host before the holder that registers with its console. One
 * test stands outside the fixture because it needs developer tools switched off.
 */
#include "engine/console/DevConsole.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/console/ConsoleCommandSet.h"
#include "engine/data/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"

namespace {

enum class Coin { Copper, Silver, Gold };

// A holder like the game's: its methods become commands.
class Holder {
public:
    explicit Holder(engine::DevConsole& console) : _commands(console) {
        // The strings name the parameters in the order of the method's signature. Together with
        // the parameter types they make up the usage text, so the second one appears as
        // amount:int, and conversion errors quote the same name.
        _commands.Add("Grant", *this, &Holder::Grant, {"coin", "amount"}, "adds coins")
            .Add("Teleport", *this, &Holder::Teleport, {"position"})
            .Add("Wear", *this, &Holder::Wear, {"skin"})
            .Completions("skin", [] { return std::vector<std::string>{"Knight", "Kitty", "Big Hat"}; })
            .Add("Total", *this, &Holder::Total)
            .Add("Fail", *this, &Holder::Fail)
            .Add("Speed", *this, &Holder::Speed, {"value", "relative"});
    }

    void Grant(Coin coin, int amount) { granted.push_back({coin, amount}); }
    void Teleport(engine::Vector3 position) { at = position; }
    void Wear(const std::string& skin) { worn = skin; }
    // The returned number becomes the text of the result: Run("Total") reports "7".
    int Total() const { return 7; }
    // Throws on purpose, so the tests can see an exception from a command become a failed result,
    // "Fail failed: the store is closed", instead of leaving Run.
    void Fail() { throw std::runtime_error("the store is closed"); }
    void Speed(float value, bool relative) { speed = relative ? speed + value : value; }

    // These fields record what the commands did. Their starting values (no grants, no position, no
    // skin, speed 1) are also what refused lines must leave behind.
    std::vector<std::pair<Coin, int>> granted;
    // Being optional, it tells "never teleported" apart from a teleport to the origin.
    std::optional<engine::Vector3> at;
    std::string worn;
    float speed = 1;

private:
    // Ties the commands to the holder's lifetime: they leave the console when it is destroyed. As
    // the last member it goes first, before the fields that the commands write to.
    engine::ConsoleCommandSet _commands;
};

class DevConsoleTest : public ::testing::Test {
protected:
    static engine::EngineConfig Config(engine::TypeRegistry& types) {
        // The order of this list is the order seen in usage text and completions: Copper, Silver,
        // Gold, not alphabetical.
        types.Enum<Coin>("Coin", {{"Copper", Coin::Copper}, {"Silver", Coin::Silver}, {"Gold", Coin::Gold}});
        engine::EngineConfig config;
        config.types = &types;
        // Without this the console refuses lines with a warning, as the DevConsoleOff test shows.
        config.developerMode = true;
        return config;
    }

    // Members are built from top to bottom and destroyed in reverse. Config fills _types while
    // _host is being built, and _console is a reference into the host, so the holder has to go
    // before the host does.
    engine::ScopedLogCapture _log;
    engine::TypeRegistry _types;
    engine::HeadlessHost _host{Config(_types)};
    engine::DevConsole& _console = _host.GetEngine().GetModule<engine::DevConsole>();
    Holder _holder{_console};
};

TEST_F(DevConsoleTest, RunsGoodLinesWithConvertedArguments) {
    // Enum words ignore case just as command names do: gold is read as Coin::Gold.
    EXPECT_TRUE(_console.Run("Grant gold 25").ok);
    EXPECT_TRUE(_console.Run("grant Copper -3").ok); // names ignore case
    EXPECT_TRUE(_console.Run("Teleport (1, 2, 3)").ok);
    EXPECT_TRUE(_console.Run("Wear \"Big Hat\"").ok);
    EXPECT_TRUE(_console.Run("Speed 2.5 false").ok);
    // With relative set, the value is added to the 2.5 from the line before, which gives the 3.5
    // expected below.
    EXPECT_TRUE(_console.Run("Speed 1 true").ok);
    EXPECT_EQ(_holder.granted, (std::vector<std::pair<Coin, int>>{{Coin::Gold, 25}, {Coin::Copper, -3}}));
    EXPECT_EQ(_holder.at, engine::Vector3(1, 2, 3));
    EXPECT_EQ(_holder.worn, "Big Hat");
    EXPECT_FLOAT_EQ(_holder.speed, 3.5f);
    EXPECT_TRUE(_log.Sink().Contains(engine::LogLevel::Log, "> Grant gold 25"));
    EXPECT_EQ(_log.Sink().Count(engine::LogLevel::Error), 0u);
}

TEST_F(DevConsoleTest, ResultsGoToTheLog) {
    engine::DevConsole::Result result = _console.Run("Total");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.message, "7");
    ASSERT_FALSE(_log.Sink().Entries().empty());
    // The command's own text comes after the echoed line, so it is the last entry.
    EXPECT_EQ(_log.Sink().Entries().back().message, "7");
}

TEST_F(DevConsoleTest, BadLinesGiveOneErrorAndChangeNothing) {
    struct Bad {
        std::string line;
        const char* error;
    };
    // The rows fail at different stages: command lookup, argument count, conversion, line parsing,
    // the length limit and the command itself. In the long row "Grant gold " adds 11 characters to
    // 65536, hence 65547.
    const Bad cases[] = {
        {"Frobnicate 3", "unknown command 'Frobnicate' (help lists them)"},
        {"Grant gold", "Grant: expected 2 arguments, got 1 (usage: Grant coin:Copper|Silver|Gold amount:int)"},
        {"Grant gold 1 2", "Grant: expected 2 arguments, got 3 (usage: Grant coin:Copper|Silver|Gold amount:int)"},
        {"Total 1", "Total: expected 0 arguments, got 1 (usage: Total)"},
        {"Grant gold x", "Grant: amount: expected an integer, got 'x'"},
        {"Grant platinum 5", "Grant: coin: expected one of Copper, Silver, Gold, got 'platinum'"},
        {"Grant gold 9999999999", "Grant: amount: 9999999999 is out of range (-2147483648 to 2147483647)"},
        {"Teleport (1, 2)", "Teleport: position: expected 3 numbers (x, y, z), got '(1, 2)'"},
        {"Speed 2 maybe", "Speed: relative: expected true or false, got 'maybe'"},
        {"Wear \"Big Hat", "column 6: the quote is never closed"},
        {"Grant gold " + std::string(65536, '9'), "the line is 65547 characters long; at most 4096 are read"},
        {"Fail", "Fail failed: the store is closed"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        // The capture belongs to the whole test, so it is emptied for each row; otherwise the
        // error count would grow with every line.
        _log.Sink().Clear();
        engine::DevConsole::Result result = _console.Run(c.line);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.error);
        EXPECT_EQ(_log.Sink().Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(_log.Sink().Contains(engine::LogLevel::Error, std::string("Console: ") + c.error));
    }
    // The holder is shared by all rows, so one look after the loop shows whether any refused line
    // still reached a method.
    EXPECT_TRUE(_holder.granted.empty());
    EXPECT_FALSE(_holder.at);
    EXPECT_EQ(_holder.worn, "");
    EXPECT_FLOAT_EQ(_holder.speed, 1);
}

// Check goes through the same parsing and conversion messages as Run, but it neither calls the
// command nor writes to the log, even when the line is refused.
TEST_F(DevConsoleTest, CheckRefusesWhatRunWouldWithoutRunning) {
    EXPECT_TRUE(_console.Check("Grant gold 5").ok);
    EXPECT_EQ(_console.Check("Grant gold x").message, "Grant: amount: expected an integer, got 'x'");
    EXPECT_TRUE(_holder.granted.empty());
    EXPECT_TRUE(_log.Sink().Entries().empty());
}

// A blank line counts as success, yet it is neither echoed nor remembered.
TEST_F(DevConsoleTest, BlankLinesDoNothing) {
    EXPECT_TRUE(_console.Run("   ").ok);
    EXPECT_TRUE(_log.Sink().Entries().empty());
    EXPECT_TRUE(_console.History().empty());
}

TEST(DevConsoleOff, RefusesEveryLineWithOneWarningWhenDeveloperToolsAreOff) {
    engine::ScopedLogCapture log;
    engine::HeadlessHost host{engine::EngineConfig{}};
    auto& console = host.GetEngine().GetModule<engine::DevConsole>();
    int calls = 0;
    engine::ConsoleCommand command;
    command.name = "Poke";
    // Counts its calls through a captured reference, so a refused line can be shown never to have
    // reached the command.
    command.run = [&](const std::vector<engine::ConsoleValue>&) {
        ++calls;
        return std::string();
    };
    console.Register(command);
    engine::DevConsole::Result result = console.Run("Poke");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(calls, 0);
    // Exactly one entry means that the line is not echoed either; the warning is all that is
    // written.
    ASSERT_EQ(log.Sink().Entries().size(), 1u);
    EXPECT_EQ(log.Sink().Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Sink().Entries()[0].message, "Console: 'Poke' refused: developer tools are off (start with --dev)");
}

// Each completion is a whole line that could replace the typed one, not just the missing word.
// Prefixes match without regard to case, a trailing blank asks for the next argument, and argument
// values keep the order in which they were given.
TEST_F(DevConsoleTest, CompletesCommandNamesAndArguments) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(_console.Completions("T"), (Lines{"Teleport", "Total"}));
    EXPECT_EQ(_console.Completions("gr"), (Lines{"Grant"}));
    EXPECT_EQ(_console.Completions("Grant "), (Lines{"Grant Copper", "Grant Silver", "Grant Gold"}));
    EXPECT_EQ(_console.Completions("Grant s"), (Lines{"Grant Silver"}));
    EXPECT_EQ(_console.Completions("Grant Gold "), Lines{}); // an integer: nothing to offer
    EXPECT_EQ(_console.Completions("Wear K"), (Lines{"Wear Knight", "Wear Kitty"}));
    // A value with a blank in it is offered in quotes; bare, it would be read as two arguments.
    EXPECT_EQ(_console.Completions("Wear B"), (Lines{"Wear \"Big Hat\""}));
    EXPECT_EQ(_console.Completions("Speed 1 "), (Lines{"Speed 1 true", "Speed 1 false"}));
    EXPECT_EQ(_console.Completions("Nothing "), Lines{});
    // A line beyond the length limit gets no offers, although it is made up of the letter that
    // Grant starts with.
    EXPECT_EQ(_console.Completions(std::string(65536, 'G')), Lines{});

    // Complete extends the line as far as all candidates agree. A single candidate is written in
    // its registered spelling with a blank after it, ready for the next argument, so gol becomes
    // Gold.
    EXPECT_EQ(_console.Complete("Tel"), "Teleport ");
    EXPECT_EQ(_console.Complete("T"), "T"); // Teleport and Total share only the T
    EXPECT_EQ(_console.Complete("Wear K"), "Wear K");
    EXPECT_EQ(_console.Complete("Wear Kn"), "Wear Knight ");
    EXPECT_EQ(_console.Complete("Grant gol"), "Grant Gold ");
}

// Only a repeat directly after the same line is dropped: the second Total vanishes, but the one
// after the refused Grant line is kept.
TEST_F(DevConsoleTest, HistoryKeepsLinesOnceInOrderUpToItsLength) {
    _console.Run("Total");
    _console.Run("Total");
    _console.Run("Grant gold x"); // refused lines are kept, to be corrected
    _console.Run("Total");
    EXPECT_EQ(std::vector<std::string>(_console.History().begin(), _console.History().end()),
              (std::vector<std::string>{"Total", "Grant gold x", "Total"}));
    // These 100 lines differ from one another, so with the 3 already kept they would make 103. The
    // history is expected to be at its limit, which holds only while HistoryLength is at most 103,
    // and the oldest lines must have made way.
    for (int i = 0; i < 100; ++i) _console.Run("Grant gold " + std::to_string(i));
    EXPECT_EQ(_console.History().size(), engine::DevConsole::HistoryLength);
    EXPECT_EQ(_console.History().back(), "Grant gold 99");
}

TEST_F(DevConsoleTest, HelpListsEveryCommandWithItsArguments) {
    engine::DevConsole::Result result = _console.Run("help");
    ASSERT_TRUE(result.ok);
    // The list is sorted without regard to case, which puts help between Grant and Speed; plain
    // character order would put it last. A description follows " - " only where one was given.
    EXPECT_EQ(result.message, "Fail\n"
                              "Grant coin:Copper|Silver|Gold amount:int - adds coins\n"
                              "help - lists every command with its arguments\n"
                              "Speed value:number relative:bool\n"
                              "Teleport position:x,y,z\n"
                              "Total\n"
                              "Wear skin:text");
}

TEST_F(DevConsoleTest, HolderCommandsGoWithTheHolder) {
    {
        // Taking over a name is allowed, but it logs a warning. From here on Grant calls second,
        // and _holder, though still alive, gets nothing.
        Holder second(_console); // registers the same names again: the newer set wins
        EXPECT_TRUE(_log.Sink().Contains(engine::LogLevel::Warning, "the command 'Grant' is registered again"));
        ASSERT_TRUE(_console.Run("Grant gold 1").ok);
        EXPECT_EQ(second.granted.size(), 1u);
        EXPECT_TRUE(_holder.granted.empty());
    }
    // Removing the newer set does not bring back the older one: the name stays unknown although
    // _holder still exists. The help command belongs to no holder, so it remains.
    EXPECT_EQ(_console.Find("Grant"), nullptr);
    EXPECT_NE(_console.Find("help"), nullptr);
    EXPECT_EQ(_console.Run("Grant gold 1").message, "unknown command 'Grant' (help lists them)");
}

} // namespace
