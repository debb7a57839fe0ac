#pragma once
// Reads the CSV text that spreadsheet programs export: comma-separated cells, records ended by LF or
// CRLF, cells that hold commas, quotes or line breaks enclosed in double quotes with inner quotes
// doubled, and an optional UTF-8 byte-order mark. Plain code (no engine): the l10nimport tool uses it.

#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class CsvReader {
public:
    struct Row {
        int line = 0; // 1-based line of the file on which the record starts
        std::vector<std::string> cells;
    };

    // Every record of `text`, in order; a final line break does not start another record.
    // Malformed text (an unterminated quoted cell, text after a closing quote, a quote inside an
    // unquoted cell) throws engine::DataError naming `fileName`, the line and the problem.
    static std::vector<Row> Read(std::string_view text, const std::string& fileName);
};

} // namespace Velmora
