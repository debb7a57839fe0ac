#pragma once
// A registered developer-console command: its name, its typed arguments and what it runs. Commands
// are usually made from a holder's methods by ConsoleCommandSet; this is the form the console keeps.

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/console/ConsoleLine.h"
#include "engine/math/Math.h"

namespace engine {

enum class ConsoleArgKind { Bool, Integer, Float, String, Enum, Vector2D, Vector3D };

// Integers and enumeration members arrive as long long, floats as double.
using ConsoleValue = std::variant<bool, long long, double, std::string, Vector2, Vector3>;

struct ConsoleArg {
    std::string name;
    ConsoleArgKind kind = ConsoleArgKind::String;
    long long min = std::numeric_limits<long long>::min(); // integers: the range of the parameter's type
    long long max = std::numeric_limits<long long>::max();
    std::string enumName;                                  // enumerations: the type and its members
    std::vector<std::pair<std::string, int>> members;
    // Names a text argument may take, offered by completion (the argument is not restricted to them).
    std::function<std::vector<std::string>()> completions;

    // "amount:int", "resource:Coin|Key|Gem", "position:x,y,z" — for usage lines and help.
    std::string Usage() const;
    // Every value completion offers, in order: enumeration members or the completions.
    std::vector<std::string> Candidates() const;
};

struct ConsoleConversion {
    ConsoleValue value;
    std::string error; // "level: expected an integer, got 'x'"; empty on success
    explicit operator bool() const { return error.empty(); }
};

// Converts one word of a line to the argument's type.
ConsoleConversion ConvertConsoleArgument(const ConsoleArg& arg, const ConsoleWord& word);

struct ConsoleCommand {
    std::string name;
    std::string description;
    std::vector<ConsoleArg> args;
    // Runs with values converted to the args' kinds; returns the text to log (may be empty). May throw:
    // the console reports the error and the game goes on.
    std::function<std::string(const std::vector<ConsoleValue>& values)> run;
    const void* owner = nullptr; // who registered it (Unregister removes by owner)

    // "LoadStage zoneNumber:int levelNumber:int"
    std::string Usage() const;
};

} // namespace engine
