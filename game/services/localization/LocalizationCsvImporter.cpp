/*
 * Checks a spreadsheet export cell by cell, builds table records from it, and serialises such
 * records as JSON. ImportFile loads the bytes and passes them to Import, which hands the work to a
 * short-lived ImportRun. Its Run checks the encoding, parses the CSV and reads the header before
 * the data rows, because the header decides what the cells below it mean. Fail ends the import at
 * the first error, while Warn adds to the run's result and lets it go on. WriteTable is a separate
 * step that the caller applies to the records.
 */
#include "game/services/localization/LocalizationCsvImporter.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/DataError.h"
#include "game/services/localization/CsvReader.h"

namespace Velmora {
namespace {

using TextField = LocalizationElement::TextField;

// Folds only A-Z, so the result does not depend on the locale: "ptbr" matches "PTBR", while bytes
// outside ASCII must be equal.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    auto first = s.find_first_not_of(blanks);
    // A text of blanks alone must leave here: with `first` at npos, the substr below would throw
    // std::out_of_range. For " YES " `first` is 1 and the last non-blank is 3, so 3 characters are
    // taken. The result is a view into `s` and must not outlive it.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// Walks the text one sequence at a time: the lead byte gives the number of continuation bytes and
// the allowed range of the first of them. Stray continuation bytes, C0, C1 and anything above F4
// match no branch and are refused.
bool IsUtf8(std::string_view s) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = byte(i);
        std::size_t extra = 0;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        if (c < 0x80)
            extra = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0) low = 0xA0;  // overlong
            if (c == 0xED) high = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else
            return false;
        // The sequence is cut off by the end of the text. For E2 82 alone, 2 bytes remain and
        // `extra` is 2, so it is refused before byte() could read past the end.
        if (s.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char b = byte(i + k);
            if (k == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return false;
        }
        i += extra + 1;
    }
    return true;
}

// Where each column of the export goes: the code, one language's text, or nothing (blank header
// cells of trailing empty columns).
struct Columns {
    std::size_t code = 0;
    std::vector<const TextField*> fields; // by column; null for the code column and blank columns
};

// One import of one text. It keeps a view of the text and a reference to the file name, so both
// must outlive it. Run moves the result out, so an object serves a single Run.
class ImportRun {
public:
    ImportRun(std::string_view text, const std::string& file) : _text(text), _file(file) {}

    LocalizationCsvImporter::Result Run() {
        CheckEncoding();
        auto rows = CsvReader::Read(_text, _file);
        if (rows.empty())
            throw engine::DataError(_file, "line 1", "the export is empty (expected a header row)");
        Columns columns = ReadHeader(rows.front());
        std::map<std::string, int, std::less<>> firstLine;
        for (std::size_t r = 1; r < rows.size(); ++r) {
            const auto& row = rows[r];
            // Comes before the cell count check, as an empty line has fewer cells than the header
            // and would otherwise stop the import.
            if (IsBlank(row)) continue;
            CheckCellCount(row, columns);
            LocalizationElement element = ReadElement(row, columns);
            // Codes are compared exactly, after trimming, so "YES" and "yes" are two codes.
            // emplace leaves an existing entry alone, so on a repeat `it` still holds the line of
            // the first use for the message.
            auto [it, fresh] = firstLine.emplace(element.code, row.line);
            if (!fresh)
                Fail(row.line, "code",
                     fmt::format("code \"{}\" is already defined on line {}", element.code, it->second));
            _result.localizations.push_back(std::move(element));
        }
        // Writing a table without codes would silently remove every translation of the game.
        if (_result.localizations.empty())
            throw engine::DataError(_file, fmt::format("line {}", rows.back().line),
                                    "the export has a header row but no codes; nothing is imported "
                                    "(an empty table would remove every translation)");
        return std::move(_result);
    }

private:
    // Spreadsheets can also save UTF-16 text, which reads as garbage bytes and NULs to a CSV parser.
    void CheckEncoding() const {
        // The search for a NUL catches UTF-16 without a byte-order mark, where each ASCII
        // character has a zero byte beside it: "YES" is 59 00 45 00 53 00 in little-endian order.
        const bool bom16 = _text.substr(0, 2) == "\xFF\xFE" || _text.substr(0, 2) == "\xFE\xFF";
        if (bom16 || _text.find('\0') != std::string_view::npos)
            throw engine::DataError(_file, "line 1",
                                    "the export is UTF-16 text, not UTF-8 (export the sheet as UTF-8 CSV)");
    }

    Columns ReadHeader(const CsvReader::Row& header) {
        Columns columns;
        // Kept before the first check, since ColumnLabel reads it to name the column in an error.
        _header = header.cells;
        std::optional<std::size_t> code;
        std::map<const TextField*, std::size_t> seen;
        for (std::size_t c = 0; c < header.cells.size(); ++c) {
            std::string_view name = Trim(header.cells[c]);
            const TextField* field = nullptr;
            if (name.empty()) {
                // Spreadsheets export trailing empty columns; their cells must stay empty.
            } else if (SameIgnoringCase(name, LocalizationCsvImporter::CodeColumn)) {
                if (code) Fail(header.line, ColumnLabel(c), "column \"code\" appears twice");
                code = c;
            } else if ((field = FieldNamed(name)) == nullptr) {
                Fail(header.line, ColumnLabel(c),
                     fmt::format("unknown column \"{}\" (expected \"code\" or one of {})", name,
                                 LanguageNames()));
            } else if (!seen.emplace(field, c).second) {
                Fail(header.line, ColumnLabel(c), fmt::format("column \"{}\" appears twice", name));
            }
            // One entry for each header cell, null included, so that an index into `fields` is
            // also an index into a row's cells.
            columns.fields.push_back(field);
        }
        if (!code) Fail(header.line, {}, "no \"code\" column in the header row");
        for (const TextField& field : LocalizationElement::TextFields())
            if (!seen.count(&field))
                Fail(header.line, {},
                     fmt::format("no column for language {} in the header row", field.languageName));
        columns.code = *code;
        return columns;
    }

    // A row may be longer than the header if the surplus cells are blank, but never shorter. With
    // 13 columns, 14 cells pass when the last is blank, and 12 cells fail. ReadElement indexes the
    // cells by column without a bounds check and relies on this.
    void CheckCellCount(const CsvReader::Row& row, const Columns& columns) const {
        const std::size_t expected = columns.fields.size();
        bool extraBlank = true;
        for (std::size_t c = expected; c < row.cells.size(); ++c)
            extraBlank = extraBlank && Trim(row.cells[c]).empty();
        if (row.cells.size() < expected || !extraBlank)
            Fail(row.line, {},
                 fmt::format("{} cells, but the header row has {} columns", row.cells.size(), expected));
    }

    LocalizationElement ReadElement(const CsvReader::Row& row, const Columns& columns) {
        LocalizationElement element;
        element.code = ReadCode(row, columns.code);
        for (std::size_t c = 0; c < columns.fields.size(); ++c) {
            const std::string& cell = row.cells[c];
            if (!IsUtf8(cell))
                Fail(row.line, ColumnLabel(c), "the text is not UTF-8 (export the sheet as UTF-8 CSV)");
            const TextField* field = columns.fields[c];
            if (!field) {
                if (c != columns.code && !Trim(cell).empty())
                    Fail(row.line, ColumnLabel(c), "text in a column without a header");
                continue;
            }
            // Only a cell of length zero is warned about. Blanks count as text and are stored
            // untrimmed.
            if (cell.empty())
                Warn(row.line, ColumnLabel(c),
                     fmt::format("\"{}\" has no {} text", element.code, field->languageName));
            element.*(field->member) = cell;
        }
        return element;
    }

    std::string ReadCode(const CsvReader::Row& row, std::size_t column) {
        const std::string& cell = row.cells[column];
        std::string code(Trim(cell));
        if (code.empty()) Fail(row.line, "code", "the row has texts but no code");
        if (code.size() != cell.size())
            Warn(row.line, "code", fmt::format("blanks around code \"{}\" were removed", code));
        if (code.find('+') != std::string::npos)
            Fail(row.line, "code",
                 fmt::format("code \"{}\" contains '+', which labels use to join codes", code));
        if (code.find('"') != std::string::npos)
            Fail(row.line, "code",
                 fmt::format("code \"{}\" contains a double quote, which labels use to mark literal text",
                             code));
        return code;
    }

    static bool IsBlank(const CsvReader::Row& row) {
        for (const auto& cell : row.cells)
            if (!Trim(cell).empty()) return false;
        return true;
    }

    static const TextField* FieldNamed(std::string_view name) {
        // Iterates by reference, because the address returned must be that of the array element. A
        // copy in the loop would leave the caller with a dangling pointer.
        for (const TextField& field : LocalizationElement::TextFields())
            if (SameIgnoringCase(name, field.languageName)) return &field;
        return nullptr;
    }

    static std::string LanguageNames() {
        std::string names;
        for (const TextField& field : LocalizationElement::TextFields())
            names += (names.empty() ? "" : ", ") + std::string(field.languageName);
        return names;
    }

    std::string ColumnLabel(std::size_t column) const {
        std::string_view name = column < _header.size() ? Trim(_header[column]) : std::string_view{};
        return name.empty() ? fmt::format("{}", column + 1) : std::string(name);
    }

    static std::string Where(int line, const std::string& column) {
        return column.empty() ? fmt::format("line {}", line)
                              : fmt::format("line {}, column {}", line, column);
    }
    [[noreturn]] void Fail(int line, const std::string& column, const std::string& problem) const {
        throw engine::DataError(_file, Where(line, column), problem);
    }
    void Warn(int line, const std::string& column, const std::string& problem) {
        _result.warnings.push_back(fmt::format("{}: {}: {}", _file, Where(line, column), problem));
    }

    std::string_view _text;
    const std::string& _file;
    std::vector<std::string> _header;
    LocalizationCsvImporter::Result _result;
};

} // namespace

LocalizationCsvImporter::Result LocalizationCsvImporter::Import(std::string_view csvText,
                                                                const std::string& fileName) {
    return ImportRun(csvText, fileName).Run();
}

LocalizationCsvImporter::Result LocalizationCsvImporter::ImportFile(const std::filesystem::path& csvFile) {
    // Read whole: a device (/dev/zero) or a file far beyond any sheet would fill the memory.
    constexpr std::uintmax_t MaxExportBytes = 64u << 20;
    std::error_code ec;
    const auto status = std::filesystem::status(csvFile, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw engine::DataError(csvFile.string(), "", "not a regular file");
    if (std::filesystem::exists(status) && std::filesystem::file_size(csvFile, ec) > MaxExportBytes)
        throw engine::DataError(csvFile.string(), "", "larger than 64 MiB: not a translators' export");
    std::ifstream in(csvFile, std::ios::binary);
    if (!in) throw engine::DataError(csvFile.string(), "", "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string lives until the end of this full expression, so the view that ImportRun
    // holds on it stays valid for the whole run.
    return Import(text.str(), csvFile.string());
}

std::string LocalizationCsvImporter::WriteTable(const std::vector<LocalizationElement>& localizations) {
    // ordered_json keeps the keys in the order they are added, where nlohmann::json would sort
    // them. Starting from array() makes an empty list come out as [] rather than null.
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const LocalizationElement& element : localizations) {
        nlohmann::ordered_json record;
        record["code"] = element.code;
        for (const TextField& field : LocalizationElement::TextFields())
            record[field.fieldName] = element.*(field.member);
        records.push_back(std::move(record));
    }
    nlohmann::ordered_json table;
    table["type"] = TableType;
    table["localizations"] = std::move(records);
    // dump throws on a string that is not UTF-8. Records from Import have been checked cell by
    // cell; those built elsewhere must meet the same rule.
    return table.dump(2) + "\n";
}

} // namespace Velmora
