/*
 * Holds the registered commands and runs, checks and completes console lines against them. Run and
 * Check both go through Prepare, which parses the line, finds the command and converts its
 * arguments without running anything. Run adds the history, the developer-mode gate, logging and
 * the handling of exceptions. Completion parses the text before the word being typed and offers
 * command names or the candidates of the next argument.
 */
#include "engine/console/DevConsole.h"

#include <algorithm>
#include <exception>
#include <strings.h>
#include <utility>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// An empty prefix matches every text, so completing after a blank offers the full candidate list.
bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

// The inverse of the line reader's quoting, so a completed word reads back as one argument: Big
// Hat becomes "Big Hat". An empty word has to become a pair of quotes, or it would vanish between
// the blanks.
std::string Quoted(const std::string& word) {
    if (word.find_first_of(" \t\"\\") == std::string::npos && !word.empty()) return word;
    std::string out = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out + "\"";
}

} // namespace

DevConsole::DevConsole(Engine& engine)
    : _engine(engine), _enabled(engine.Config().developerMode), _startupCommands(engine.Config().startupCommands) {
    ConsoleCommand help;
    help.name = "help";
    help.description = "lists every command with its arguments";
    // The list is built when help runs, so it includes commands registered after the console was
    // constructed. The lambda keeps this, which ties it to the console's address.
    help.run = [this](const std::vector<ConsoleValue>&) {
        std::string text;
        for (const std::string& line : HelpLines()) text += (text.empty() ? "" : "\n") + line;
        return text;
    };
    _commands.push_back(std::move(help));
}

// Keeps names unique without regard to case, which is why Find can stop at its first match. A
// replacement also brings its own owner, so the earlier owner's Unregister no longer affects it.
void DevConsole::Register(ConsoleCommand command) {
    auto same = std::find_if(_commands.begin(), _commands.end(),
                             [&](const ConsoleCommand& c) { return SameIgnoringCase(c.name, command.name); });
    if (same != _commands.end()) {
        // Logged before the move below, after which command.name could no longer be relied on.
        Log::Warning("Console: the command '{}' is registered again; the new one replaces it", command.name);
        *same = std::move(command);
        return;
    }
    _commands.push_back(std::move(command));
}

void DevConsole::Unregister(const void* owner) {
    // The built-in help command has a null owner; without this test, unregistering null would
    // remove it.
    if (!owner) return;
    std::erase_if(_commands, [owner](const ConsoleCommand& c) { return c.owner == owner; });
}

// The pointer refers to the console's own entry, so it should not be kept across a Register or
// Unregister.
const ConsoleCommand* DevConsole::Find(std::string_view name) const {
    for (const ConsoleCommand& command : _commands)
        if (SameIgnoringCase(command.name, name)) return &command;
    return nullptr;
}

ConsoleCommand* DevConsole::Find(std::string_view name) {
    // Casting const away is allowed here because this overload is called on a non-const console.
    return const_cast<ConsoleCommand*>(std::as_const(*this).Find(name));
}

std::vector<const ConsoleCommand*> DevConsole::Commands() const {
    std::vector<const ConsoleCommand*> all;
    for (const ConsoleCommand& command : _commands) all.push_back(&command);
    std::sort(all.begin(), all.end(), [](const ConsoleCommand* a, const ConsoleCommand* b) {
        return strcasecmp(a->name.c_str(), b->name.c_str()) < 0;
    });
    return all;
}

// Has three outcomes: an error, a command with its values, or neither for a blank line. With an
// argument amount:int, the line "AddCoins x" gives "AddCoins: amount: expected an integer, got
// 'x'".
DevConsole::Prepared DevConsole::Prepare(std::string_view line) const {
    Prepared prepared;
    ConsoleLineParse parse = ParseConsoleLine(line);
    if (!parse) {
        prepared.error = parse.error;
        return prepared;
    }
    if (parse.line.command.empty()) return prepared;
    const ConsoleCommand* command = Find(parse.line.command);
    if (!command) {
        prepared.error = fmt::format("unknown command '{}' (help lists them)", ShortenForMessage(parse.line.command));
        return prepared;
    }
    const auto& words = parse.line.arguments;
    // The count must match exactly, as arguments have no defaults. This also keeps args[i] in
    // range in the loop below.
    if (words.size() != command->args.size()) {
        prepared.error = fmt::format("{}: expected {} argument{}, got {} (usage: {})", command->name, command->args.size(),
                                     command->args.size() == 1 ? "" : "s", words.size(), command->Usage());
        return prepared;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        ConsoleConversion value = ConvertConsoleArgument(command->args[i], words[i]);
        if (!value) {
            prepared.error = command->name + ": " + value.error;
            // Drops the values converted before the failing one, so a failed result carries no
            // partial argument list.
            prepared.values.clear();
            return prepared;
        }
        prepared.values.push_back(std::move(value.value));
    }
    // Set last, so a non-null command means that each of its arguments has been converted.
    prepared.command = command;
    return prepared;
}

// Validates without running, logging or adding to the history, and gives the same verdict whether
// or not developer tools are on.
DevConsole::Result DevConsole::Check(std::string_view line) const {
    Prepared prepared = Prepare(line);
    return {prepared.error.empty(), prepared.error};
}

DevConsole::Result DevConsole::Run(std::string_view line) {
    // Remembered before any check, so a refused or mistyped line can be recalled and corrected.
    // Overlong lines are left out, which bounds the size of an entry.
    if (line.size() <= MaxConsoleLineLength) Remember(line);
    if (!_enabled) {
        std::string message = fmt::format("'{}' refused: developer tools are off (start with --dev)", ShortenForMessage(line));
        Log::Warning("Console: {}", message);
        return {false, message};
    }
    Prepared prepared = Prepare(line);
    if (!prepared.error.empty()) {
        Log::Error("Console: {}", prepared.error);
        return {false, prepared.error};
    }
    // A blank line succeeds quietly, without the echo below.
    if (!prepared.command) return {true, {}};
    Log::Info("> {}", line);
    // Copied: a command may unregister itself (a restart destroys its holder).
    ConsoleCommand command = *prepared.command;
    // An exception from the command becomes a logged error and a failed result, so the caller's
    // frame can continue.
    try {
        std::string output = command.run(prepared.values);
        if (!output.empty()) Log::Info(output);
        return {true, output};
    } catch (const std::exception& e) {
        std::string message = fmt::format("{} failed: {}", command.name, e.what());
        Log::Error("Console: {}", message);
        return {false, message};
    }
}

void DevConsole::RunStartupCommands() {
    // The list is taken out before anything runs, so a second call, even one caused by a startup
    // command, finds nothing to repeat. The clear is there because a moved-from vector's contents
    // are unspecified.
    std::vector<std::string> lines = std::move(_startupCommands);
    _startupCommands.clear();
    if (lines.empty()) return;
    if (!_enabled) {
        Log::Warning("Console: {} command line{} refused: developer tools are off (start with --dev)", lines.size(),
                     lines.size() == 1 ? "" : "s");
        return;
    }
    // The results are ignored: a line that fails is logged by Run and the next one still runs.
    for (const std::string& line : lines) Run(line);
}

// Skips blank lines and immediate repeats only: entering a, a, b, a stores a, b, a. Past
// HistoryLength the oldest entry goes.
void DevConsole::Remember(std::string_view line) {
    if (line.find_first_not_of(" \t") == std::string_view::npos) return;
    if (!_history.empty() && _history.back() == line) return;
    _history.emplace_back(line);
    if (_history.size() > HistoryLength) _history.pop_front();
}

std::vector<std::string> DevConsole::Completions(std::string_view line) const {
    std::vector<std::string> lines;
    if (line.size() > MaxConsoleLineLength) return lines;
    // The last word is what is being typed: a line ending in a blank starts a new, empty one.
    std::size_t cut = line.find_last_of(" \t");
    // The head keeps its trailing blank, so a candidate can be appended directly. "ChangeSkin B"
    // splits into "ChangeSkin " and "B", and the candidate Big Hat gives ChangeSkin "Big Hat".
    std::string_view head = cut == std::string_view::npos ? std::string_view{} : line.substr(0, cut + 1);
    std::string_view last = cut == std::string_view::npos ? line : line.substr(cut + 1);
    ConsoleLineParse parse = ParseConsoleLine(head);
    // A head that ends inside an open quote or bracket does not parse, so nothing is offered
    // there.
    if (!parse) return lines;
    if (parse.line.command.empty()) {
        for (const ConsoleCommand* command : Commands())
            if (StartsIgnoringCase(command->name, last)) lines.push_back(std::string(head) + command->name);
        return lines;
    }
    const ConsoleCommand* command = Find(parse.line.command);
    // The number of finished arguments is the index of the one being typed. Once it reaches the
    // argument count there is nothing left to complete, and the index below would be out of range.
    if (!command || parse.line.arguments.size() >= command->args.size()) return lines;
    for (const std::string& candidate : command->args[parse.line.arguments.size()].Candidates())
        if (StartsIgnoringCase(candidate, last)) lines.push_back(std::string(head) + Quoted(candidate));
    return lines;
}

// A single match is completed with a blank, ready for the next word. Several matches extend the
// line to their common start: "Add" with AddCoinPacks and AddCoins becomes "AddCoin". Without a
// match the line comes back unchanged.
std::string DevConsole::Complete(std::string_view line) const {
    std::vector<std::string> lines = Completions(line);
    if (lines.empty()) return std::string(line);
    if (lines.size() == 1) return lines.front() + " ";
    std::string shared = lines.front();
    for (const std::string& other : lines) {
        std::size_t n = 0;
        // Case is ignored and the first candidate's spelling is kept. The unsigned char casts are
        // needed because std::tolower is undefined for negative values.
        while (n < shared.size() && n < other.size() && std::tolower(static_cast<unsigned char>(shared[n])) ==
                                                             std::tolower(static_cast<unsigned char>(other[n])))
            ++n;
        shared.resize(n);
    }
    // If the common start is no longer than what was typed, the typed text is returned with its
    // own letter case.
    return shared.size() > line.size() ? shared : std::string(line);
}

std::vector<std::string> DevConsole::HelpLines() const {
    std::vector<std::string> lines;
    for (const ConsoleCommand* command : Commands())
        lines.push_back(command->description.empty() ? command->Usage() : command->Usage() + " - " + command->description);
    return lines;
}

} // namespace engine
