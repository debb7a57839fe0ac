/*
 * Turns the words of a console line into typed values and describes arguments in text.
 * ConvertConsoleArgument picks a converter by the argument's kind, and each converter either
 * returns the value or goes through an error that names the argument. The variant alternative it
 * stores has to match the kind, because the command's wrapper later reads that alternative with
 * std::get. Usage and Candidates read the same ConsoleArg data for help lines and completion.
 */
#include "engine/console/ConsoleCommand.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <strings.h>

#include <fmt/format.h>

namespace engine {
namespace {

// The sizes are compared first, since strncasecmp gets only one length and a string_view need not
// end in a null character.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The non-empty error is what makes the conversion test false; the value stays default-constructed
// and must not be used.
ConsoleConversion Fail(const ConsoleArg& arg, std::string_view expected, const ConsoleWord& word) {
    ConsoleConversion c;
    c.error = fmt::format("{}: expected {}, got '{}'", arg.name, expected, ShortenForMessage(word.text));
    return c;
}

// Succeeds only when the whole text is consumed, so "12abc" is refused rather than read as 12.
// std::from_chars does not accept a leading plus sign, so it is removed first and "+5" gives 5.
template <typename T> bool ParseWhole(std::string_view text, T& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// std::from_chars also reads "inf" and "nan" as doubles; the isfinite test keeps them out of game
// values.
bool ParseNumber(std::string_view text, double& out) { return ParseWhole(text, out) && std::isfinite(out); }

ConsoleConversion Integer(const ConsoleArg& arg, const ConsoleWord& word) {
    long long value = 0;
    if (!ParseWhole(word.text, value)) {
        double asFloat = 0;
        // A number too large for long long is still a number: say it is out of range, not malformed.
        if (!ParseNumber(word.text, asFloat) || asFloat != std::floor(asFloat)) return Fail(arg, "an integer", word);
        // For an int parameter, 99999999999999999999 becomes the long long maximum here, which is
        // above 2147483647, so the range check below words the error. The message quotes the typed
        // text, not this substitute.
        value = asFloat < 0 ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    }
    if (value < arg.min || value > arg.max) {
        ConsoleConversion c;
        c.error = fmt::format("{}: {} is out of range ({} to {})", arg.name, ShortenForMessage(word.text), arg.min, arg.max);
        return c;
    }
    return {value, {}};
}

ConsoleConversion Boolean(const ConsoleArg& arg, const ConsoleWord& word) {
    for (const char* yes : {"true", "1", "yes", "on"})
        if (SameIgnoringCase(word.text, yes)) return {true, {}};
    for (const char* no : {"false", "0", "no", "off"})
        if (SameIgnoringCase(word.text, no)) return {false, {}};
    return Fail(arg, "true or false", word);
}

// Matches names without regard to case and takes the first hit. The int is widened to long long
// because that is the alternative enumeration parameters read back. On failure the error lists the
// accepted names.
ConsoleConversion Member(const ConsoleArg& arg, const ConsoleWord& word) {
    for (const auto& [name, value] : arg.members)
        if (SameIgnoringCase(name, word.text)) return {static_cast<long long>(value), {}};
    std::string names;
    for (const auto& member : arg.members) names += (names.empty() ? "" : ", ") + member.first;
    return Fail(arg, fmt::format("one of {}", names), word);
}

// "(1, 2, 3)", "[1 2 3]" or "1,2,3".
ConsoleConversion Vector(const ConsoleArg& arg, const ConsoleWord& word, int size) {
    std::string_view text = word.text;
    // Only a matching pair is stripped. The reader leaves the brackets in the word, so "(1, 2.5,
    // -3)" arrives whole and continues as "1, 2.5, -3".
    if (text.size() >= 2 && ((text.front() == '(' && text.back() == ')') || (text.front() == '[' && text.back() == ']')))
        text = text.substr(1, text.size() - 2);
    float parts[3] = {0, 0, 0};
    int count = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
        if (at >= text.size()) break;
        std::size_t end = text.find_first_of(", \t", at);
        if (end == std::string_view::npos) end = text.size();
        double value = 0;
        // The count is tested before the store below, which keeps the index inside parts when too
        // many numbers are given. An empty piece, as between the commas of "1,,2", fails to parse.
        // The magnitude test comes before the cast because a double beyond float's range has no
        // defined float value.
        if (count == size || !ParseNumber(text.substr(at, end - at), value) ||
            std::fabs(value) > std::numeric_limits<float>::max())
            return Fail(arg, size == 2 ? "2 numbers (x, y)" : "3 numbers (x, y, z)", word);
        parts[count++] = static_cast<float>(value);
        at = end;
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
        // At most one comma is skipped per number, and blanks alone also separate, so "1 2 3" and
        // "1 , 2 , 3" give the same three parts.
        if (at < text.size() && text[at] == ',') ++at;
    }
    if (count != size) return Fail(arg, size == 2 ? "2 numbers (x, y)" : "3 numbers (x, y, z)", word);
    if (size == 2) return {Vector2(parts[0], parts[1]), {}};
    return {Vector3(parts[0], parts[1], parts[2]), {}};
}

} // namespace

std::string ConsoleArg::Usage() const {
    switch (kind) {
    case ConsoleArgKind::Bool: return name + ":bool";
    case ConsoleArgKind::Integer: return name + ":int";
    case ConsoleArgKind::Float: return name + ":number";
    case ConsoleArgKind::String: return name + ":text";
    case ConsoleArgKind::Vector2D: return name + ":x,y";
    case ConsoleArgKind::Vector3D: return name + ":x,y,z";
    case ConsoleArgKind::Enum: {
        std::string names;
        for (const auto& member : members) names += (names.empty() ? "" : "|") + member.first;
        return name + ":" + names;
    }
    }
    return name;
}

std::vector<std::string> ConsoleArg::Candidates() const {
    if (kind == ConsoleArgKind::Enum) {
        std::vector<std::string> names;
        for (const auto& member : members) names.push_back(member.first);
        return names;
    }
    // Bool and enumeration arguments have fixed candidates, so a completions function set on them
    // is not consulted.
    if (kind == ConsoleArgKind::Bool) return {"true", "false"};
    // Calling an empty std::function throws, so an argument without completions yields an empty
    // list instead.
    return completions ? completions() : std::vector<std::string>{};
}

ConsoleConversion ConvertConsoleArgument(const ConsoleArg& arg, const ConsoleWord& word) {
    switch (arg.kind) {
    case ConsoleArgKind::Bool: return Boolean(arg, word);
    case ConsoleArgKind::Integer: return Integer(arg, word);
    case ConsoleArgKind::Float: {
        double value = 0;
        if (!ParseNumber(word.text, value)) return Fail(arg, "a number", word);
        return {value, {}};
    }
    case ConsoleArgKind::String: return {word.text, {}};
    case ConsoleArgKind::Enum: return Member(arg, word);
    case ConsoleArgKind::Vector2D: return Vector(arg, word, 2);
    case ConsoleArgKind::Vector3D: return Vector(arg, word, 3);
    }
    // Reached only if kind holds a value outside the enumeration; the cases above all return.
    return Fail(arg, "a value", word);
}

std::string ConsoleCommand::Usage() const {
    std::string usage = name;
    for (const ConsoleArg& arg : args) usage += " " + arg.Usage();
    return usage;
}

} // namespace engine
