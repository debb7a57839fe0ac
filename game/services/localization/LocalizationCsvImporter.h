#pragma once
// Turns the translators' spreadsheet export into the translation table. Used by the l10nimport tool
// (tools/l10nimport), never by the running game.
//
// Layout of the export (export_<sheet>.csv, UTF-8): a header row, then one row per code.
//   code,en_US,ZHT,PL,DE,FR,ES,PTBR,KO,RU,JA,IT,ZHS
//   YES,YES,是,TAK,JA,OUI,SÍ,SIM,예,ДА,はい,SÌ,是
// Columns are found by their header (case-insensitive, any order): "code" and the twelve language
// member names. Texts are kept exactly as written; the two characters backslash and n stand for a
// line break. Rows whose cells are all blank are skipped.
//
// Errors (engine::DataError naming the file, the line and column, and the problem): an export with
// a header row but no codes (its table would remove every translation), UTF-16 text, lines ending in
// a carriage return alone, malformed CSV,
// a missing, repeated or unknown column, a row with the wrong number of cells, an empty code, a code
// with '+' or a double quote (labels use those to join codes and literals), a code given twice,
// text that is not UTF-8. Warnings (the import goes on): an empty text, blanks around a code
// (trimmed).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/localization/LocalizationElement.h"

namespace Velmora {

class LocalizationCsvImporter {
public:
    static constexpr const char* CodeColumn = "code";
    // The asset type written into the table file.
    static constexpr const char* TableType = "LocalizationStorage";

    struct Result {
        std::vector<LocalizationElement> localizations; // in row order
        std::vector<std::string> warnings;              // "file: line N, column X: problem"
    };

    static Result Import(std::string_view csvText, const std::string& fileName);
    // Reads the file first; an unreadable file is a DataError naming it.
    static Result ImportFile(const std::filesystem::path& csvFile);

    // The table asset's JSON text: {"type": "LocalizationStorage", "localizations": [...]}, fields in
    // record order, two-space indentation, UTF-8 written as is, ending with a line break.
    static std::string WriteTable(const std::vector<LocalizationElement>& localizations);
};

} // namespace Velmora
