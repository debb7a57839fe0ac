#pragma once
// The developer console: command holders register their commands here, and a typed line runs one.
// An engine module (engine.GetModule<DevConsole>()), so the window's overlay, the input script and
// --command all reach the same commands.
//
//   auto& console = engine.GetModule<DevConsole>();
//   ConsoleCommandSet commands(console);                   // a holder's registrations, undone with it
//   commands.Add("AddCoins", *this, &Holder::AddCoins, {"amount"});
//   console.Run("AddCoins 250");                           // logs "> AddCoins 250", then any result
//
// Every line goes to the engine log: the echo and results as Log lines, a refused or failed line as
// one Error line ("Console: AddCoins: amount: expected an integer, got 'x'"). A line changes nothing
// unless every argument converted. While developer tools are off (no --dev) every line is refused
// with one Warning line and nothing runs. Command names match regardless of case. Main thread only.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/ConsoleCommand.h"
#include "engine/core/Engine.h"

namespace engine {

class DevConsole final : public EngineModule {
public:
    static constexpr std::size_t HistoryLength = 64;

    explicit DevConsole(Engine& engine);

    Engine& GetEngine() { return _engine; }

    // On from the engine's developer mode; tests and tools may switch it.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    // A name already taken (ignoring case) is replaced, with a warning: a holder built again after a
    // restart may register before the old one is gone.
    void Register(ConsoleCommand command);
    void Unregister(const void* owner);
    const ConsoleCommand* Find(std::string_view name) const;
    ConsoleCommand* Find(std::string_view name);
    // Every command, sorted by name.
    std::vector<const ConsoleCommand*> Commands() const;

    struct Result {
        bool ok = false;
        std::string message; // the result text, or the error without the "Console: " prefix
    };
    // Parses, converts and runs one line, logging as described above. A blank line does nothing.
    Result Run(std::string_view line);
    // Parses and converts without running: what Run would refuse, or ok.
    Result Check(std::string_view line) const;

    // Whole lines the line may become by completing its last word: command names, then enumeration
    // members or the argument's completions. Matching ignores case; sorted as registered.
    std::vector<std::string> Completions(std::string_view line) const;
    // The line extended by what every completion shares (with a blank after a unique one).
    std::string Complete(std::string_view line) const;

    // Lines run (also refused ones), oldest first, at most HistoryLength; a repeat of the last is kept once.
    const std::deque<std::string>& History() const { return _history; }

    // Runs the lines queued at start (EngineConfig::startupCommands, from --command), in order, once;
    // the game calls it when it has booted. Later calls do nothing. While developer tools are off they
    // are refused together, with one Warning line.
    void RunStartupCommands();

    // One line per command with its arguments and description: the text of `help`.
    std::vector<std::string> HelpLines() const;

private:
    struct Prepared {
        const ConsoleCommand* command = nullptr;
        std::vector<ConsoleValue> values;
        std::string error;
    };
    Prepared Prepare(std::string_view line) const;
    void Remember(std::string_view line);

    Engine& _engine;
    bool _enabled;
    std::vector<ConsoleCommand> _commands;
    std::deque<std::string> _history;
    std::vector<std::string> _startupCommands;
};

} // namespace engine
