#pragma once
// The words of a developer-console line, before any command is looked up. A pure function, so that
// the window's console, the input script's "command" action, --command and the fuzzer share one reader.
//
//   AddCoins 250                     command "AddCoins", one word "250"
//   ChangeSkin "Big Hat"             double quotes keep blanks together; \" and \\ escape inside them
//   Teleport (1, 2.5, -3)            a bracketed group, ( ) or [ ], is one word, blanks and all
//
// Blanks are spaces and tabs. A line longer than MaxConsoleLineLength, one holding a control
// character (newlines included), an unclosed quote or bracket, or text glued to a closing quote is
// refused with one message; nothing is half-read.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::size_t MaxConsoleLineLength = 4096;

struct ConsoleWord {
    std::string text;        // quotes removed and escapes resolved
    bool quoted = false;     // came from "..."
    std::size_t column = 0;  // 1-based position of its first character in the line
};

struct ParsedConsoleLine {
    std::string command;              // empty for a blank line
    std::vector<ConsoleWord> arguments;
};

struct ConsoleLineParse {
    ParsedConsoleLine line;
    std::string error; // empty on success
    explicit operator bool() const { return error.empty(); }
};

ConsoleLineParse ParseConsoleLine(std::string_view line);

// `text` as it may appear inside a message: at most `limit` characters, then "...".
std::string ShortenForMessage(std::string_view text, std::size_t limit = 40);

} // namespace engine
