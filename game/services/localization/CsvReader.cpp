/*
 * Splits CSV text into records in one forward pass. A cursor and a line counter are shared by all
 * reading steps, and each step leaves the cursor on the character that ended it. A record is read
 * cell by cell until something other than a comma follows, then its line ending is consumed. The
 * first malformed spot throws, so a caller gets the complete list of records or nothing.
 */
#include "game/services/localization/CsvReader.h"

#include <fmt/format.h>

#include "engine/data/DataError.h"

namespace Velmora {
namespace {

class Parser {
public:
    Parser(std::string_view text, const std::string& fileName) : _text(text), _file(fileName) {
        // Left in place, the mark would become part of the first cell, and a quoted first cell
        // would fail as a quote inside an unquoted one.
        if (_text.substr(0, 3) == "\xEF\xBB\xBF") _pos = 3;
    }

    std::vector<CsvReader::Row> ReadAll() {
        std::vector<CsvReader::Row> rows;
        while (_pos < _text.size())
            rows.push_back(ReadRow());
        return rows;
    }

private:
    CsvReader::Row ReadRow() {
        CsvReader::Row row;
        row.line = _line;
        // A comma promises another cell: "a,,b" gives three cells, "a," gives two with the last
        // one empty, and an empty line gives one empty cell.
        for (;;) {
            row.cells.push_back(Peek() == '"' ? ReadQuoted() : ReadPlain());
            if (Peek() == ',') {
                ++_pos;
                continue;
            }
            EndLine();
            return row;
        }
    }

    std::string ReadPlain() {
        std::string cell;
        while (_pos < _text.size() && !AtLineEnd() && _text[_pos] != ',') {
            if (_text[_pos] == '"')
                Fail(_line,
                     "a double quote inside an unquoted cell (quote the whole cell and double the quote)");
            // A lone CR: lines end in CR only (an old Mac export), so the whole file would read as one row.
            if (_text[_pos] == '\r') FailLoneCarriageReturn();
            cell += _text[_pos++];
        }
        return cell;
    }

    std::string ReadQuoted() {
        // Kept because _line advances over line breaks inside the cell; an unclosed quote is
        // reported where it opened, not at the end of the file.
        const int startLine = _line;
        std::string cell;
        ++_pos; // opening quote
        for (;;) {
            if (_pos >= _text.size())
                Fail(startLine, "a quoted cell is not closed before the end of the file");
            char c = _text[_pos++];
            if (c == '"') {
                if (Peek() == '"') {
                    cell += '"';
                    ++_pos;
                    continue;
                }
                if (Peek() == '\r' && !AtLineEnd()) FailLoneCarriageReturn();
                if (_pos < _text.size() && !AtLineEnd() && Peek() != ',')
                    Fail(_line, "text after the closing quote of a cell");
                return cell;
            }
            if (c == '\n') ++_line;
            cell += c;
        }
    }

    // Reads _text[_pos] unguarded, so callers first make sure that the cursor is inside the text.
    bool AtLineEnd() const {
        return _text[_pos] == '\n' ||
               (_text[_pos] == '\r' && _pos + 1 < _text.size() && _text[_pos + 1] == '\n');
    }
    char Peek() const { return _pos < _text.size() ? _text[_pos] : '\0'; }

    void EndLine() {
        if (_pos >= _text.size()) return;
        if (_text[_pos] == '\r') ++_pos;
        ++_pos; // '\n'
        ++_line;
    }

    [[noreturn]] void FailLoneCarriageReturn() const {
        Fail(_line, "a line ends in a carriage return alone (CR line endings); save the export with LF or "
                    "CRLF line endings");
    }

    [[noreturn]] void Fail(int line, const std::string& problem) const {
        throw engine::DataError(_file, fmt::format("line {}", line), problem);
    }

    std::string_view _text;
    const std::string& _file;
    std::size_t _pos = 0;
    int _line = 1;
};

} // namespace

std::vector<CsvReader::Row> CsvReader::Read(std::string_view text, const std::string& fileName) {
    return Parser(text, fileName).ReadAll();
}

} // namespace Velmora
