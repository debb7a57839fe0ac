// Any text as a developer-console line: it is read or refused with a message, never half-read; a
// read line's arguments, written back quoted after its command, read again as the same words.

#include <string>

#include "FuzzSupport.h"
#include "engine/console/ConsoleLine.h"

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const auto parsed = engine::ParseConsoleLine(text);
    if (!parsed) {
        if (!parsed.line.command.empty() || !parsed.line.arguments.empty()) fuzz::Broken("a refused line was half-read");
        return 0;
    }
    if (text.size() > engine::MaxConsoleLineLength) fuzz::Broken("a line over the length limit was read");
    if (parsed.line.command.empty() && !parsed.line.arguments.empty()) fuzz::Broken("arguments without a command");
    for (const auto& word : parsed.line.arguments)
        if (word.column < 1 || word.column > text.size()) fuzz::Broken("a word's column is outside the line");
    if (parsed.line.command.empty()) return 0;

    // A command is never quoted: it goes back as it was read.
    std::string again = parsed.line.command;
    for (const auto& word : parsed.line.arguments) again += " " + Quoted(word.text);
    if (again.size() > engine::MaxConsoleLineLength) return 0;
    const auto reread = engine::ParseConsoleLine(again);
    if (!reread || reread.line.command != parsed.line.command ||
        reread.line.arguments.size() != parsed.line.arguments.size())
        fuzz::Broken("the words written back quoted do not read again");
    for (std::size_t i = 0; i < parsed.line.arguments.size(); ++i)
        if (reread.line.arguments[i].text != parsed.line.arguments[i].text || !reread.line.arguments[i].quoted)
            fuzz::Broken("a word written back quoted reads differently");
    return 0;
}
