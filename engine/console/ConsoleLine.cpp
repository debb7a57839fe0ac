/*
 * Splits one console line into a command name and argument words. ParseConsoleLine first refuses
 * overlong lines and control characters, then moves a Reader along the line, which chooses how to
 * read each word from its first character. The first failure stops the reading and returns just a
 * message, so a caller does not see the words collected up to then. Whether the command exists and
 * what its arguments mean is left to the caller.
 */
#include "engine/console/ConsoleLine.h"

#include <fmt/format.h>

namespace engine {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// The cast matters where char is signed: bytes of non-ASCII text would be negative and count as
// control characters without it.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// A cursor over the line. The word methods return false with error set, and Peek may be called
// only while Done is false.
struct Reader {
    std::string_view line;
    std::size_t at = 0;
    std::string error;

    bool Done() const { return at >= line.size(); }
    char Peek() const { return line[at]; }
    void SkipBlanks() {
        while (!Done() && IsBlank(Peek())) ++at;
    }

    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }

    bool Quoted(ConsoleWord& word) {
        const std::size_t open = at++;
        while (!Done()) {
            char c = line[at++];
            // After the closing quote, at is the index of the next character and at + 1 its
            // column: for "ab"c the message names column 5, where the c stands.
            if (c == '"') return Done() || IsBlank(Peek()) ? true
                                                          : Fail(fmt::format("column {}: a blank must follow the closing quote", at + 1));
            // A backslash before any other character is kept as it is, so "C:\temp" keeps its
            // backslash.
            if (c == '\\' && !Done() && (Peek() == '"' || Peek() == '\\')) c = line[at++];
            word.text.push_back(c);
        }
        return Fail(fmt::format("column {}: the quote is never closed", open + 1));
    }

    // The brackets stay in the word's text; the vector conversion strips them later. The first
    // matching closer ends the word, so groups do not nest.
    bool Bracketed(ConsoleWord& word) {
        const std::size_t open = at;
        const char close = Peek() == '(' ? ')' : ']';
        while (!Done()) {
            char c = line[at++];
            word.text.push_back(c);
            if (c == close) return true;
        }
        return Fail(fmt::format("column {}: '{}' is never closed with '{}'", open + 1, line[open], close));
    }

    bool Plain(ConsoleWord& word) {
        while (!Done() && !IsBlank(Peek())) {
            if (Peek() == '"') return Fail(fmt::format("column {}: a quote inside a word", at + 1));
            word.text.push_back(line[at++]);
        }
        return true;
    }

    // Needs a character at the cursor, so blanks are skipped and Done is tested first. The column
    // is taken before the cursor moves.
    bool Word(ConsoleWord& word) {
        word.column = at + 1;
        if (Peek() == '"') {
            word.quoted = true;
            return Quoted(word);
        }
        if (Peek() == '(' || Peek() == '[') return Bracketed(word);
        return Plain(word);
    }
};

} // namespace

ConsoleLineParse ParseConsoleLine(std::string_view line) {
    ConsoleLineParse result;
    if (line.size() > MaxConsoleLineLength) {
        result.error = fmt::format("the line is {} characters long; at most {} are read", line.size(), MaxConsoleLineLength);
        return result;
    }
    for (std::size_t i = 0; i < line.size(); ++i)
        if (IsControl(line[i]) && line[i] != '\t') {
            result.error = fmt::format("column {}: control character {:#04x}", i + 1, static_cast<unsigned char>(line[i]));
            return result;
        }
    Reader reader{line, 0, {}};
    std::vector<ConsoleWord> words;
    for (reader.SkipBlanks(); !reader.Done(); reader.SkipBlanks()) {
        ConsoleWord word;
        if (!reader.Word(word)) {
            result.error = reader.error;
            return result;
        }
        words.push_back(std::move(word));
    }
    // A blank line is a success with an empty command, which callers must tell apart from an
    // error.
    if (words.empty()) return result;
    // A quoted first word is refused even if its text matches a command's name.
    if (words.front().quoted || words.front().text.empty()) {
        result.error = "the line must start with a command name";
        return result;
    }
    result.line.command = std::move(words.front().text);
    words.erase(words.begin());
    result.line.arguments = std::move(words);
    return result;
}

std::string ShortenForMessage(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    return std::string(text.substr(0, limit)) + "...";
}

} // namespace engine
