/*
 * Tests the step that turns a spreadsheet export into the localization table the game loads. Two
 * groups of tests work on different input: some import the committed export and compare it with
 * the committed table and with what the engine loads, the others feed small texts made from Header
 * and Row. Accepted input yields records plus warnings, while rejected input throws a DataError
 * that names the file and the line, and the column where one is known.
 */
#include "game/services/localization/LocalizationCsvImporter.h"

#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/DataError.h"
#include "game/boot/GameApplication.h"
#include "game/services/localization/CommonLocalizationKeys.h"
#include "game/services/localization/LocalizationInstaller.h"
#include "game/services/localization/LocalizationStorage.h"

namespace Velmora {
namespace {

// One code column and twelve languages make 13 cells, the number quoted in the error cases below.
const std::string Header = "code,en_US,ZHT,PL,DE,FR,ES,PTBR,KO,RU,JA,IT,ZHS\n";

// A row of the standard header: the code, the English text and a filler text for the others.
std::string Row(const std::string& code, const std::string& english = "text") {
    // The arguments go in unquoted and unescaped, so a caller can pass a quoted cell or a
    // deliberately malformed one.
    return code + "," + english + ",zht,pl,de,fr,es,ptbr,ko,ru,ja,it,zhs\n";
}

std::string ReadText(const std::string& file) {
    // Binary mode keeps line endings as they are, because the result is compared byte for byte.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string ExportFile = std::string(VELMORA_DATA_DIR) + "/localization/export_Localization.csv";
const std::string TableFile = std::string(VELMORA_DATA_DIR) + "/assets/localization/Localization.json";

TEST(LocalizationCsvImporterTest, TheCommittedTableIsTheImportOfTheCommittedExport) {
    auto result = LocalizationCsvImporter::ImportFile(ExportFile);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
    // Any edit to the export or to the table alone breaks this equality; the two have to change
    // together.
    EXPECT_EQ(LocalizationCsvImporter::WriteTable(result.localizations), ReadText(TableFile))
        << "re-import with: cmake --build <build dir> --target import_translations";
}

TEST(LocalizationCsvImporterTest, EveryCodeOfTheScreensHasATextInAllTwelveLanguages) {
    auto result = LocalizationCsvImporter::ImportFile(ExportFile);
    // The map points into result.localizations, which must stay alive and unchanged while the map
    // is used.
    std::map<std::string, const LocalizationElement*> byCode;
    for (const auto& element : result.localizations)
        byCode[element.code] = &element;
    for (const char* code : CommonLocalizationKeys::All) {
        SCOPED_TRACE(code);
        // Has to stop the test on a missing code: the lookup below would otherwise insert a null
        // pointer and dereference it.
        ASSERT_TRUE(byCode.count(code));
        for (const auto& field : LocalizationElement::TextFields())
            EXPECT_FALSE(byCode[code]->Localize(field.language).empty()) << field.languageName;
    }
    EXPECT_EQ(byCode["YES"]->textPTBR, "SIM");
    EXPECT_EQ(byCode["NO"]->textRU, "НЕТ");
    EXPECT_EQ(byCode["attention_header"]->textDE, "ACHTUNG!");
}

TEST(LocalizationCsvImporterTest, TheGameLoadsTheTableAndTheInstallerAsTheImporterWroteThem) {
    // The types must be known before the engine can load assets of them.
    RegisterGameTypesOnce();
    engine::EngineConfig config;
    config.dataRoot = VELMORA_DATA_DIR;
    engine::Engine engine(config);
    auto installer = engine.Assets().Load<LocalizationInstaller>("LocalizationInstaller");
    ASSERT_TRUE(installer->localizationStorage);
    EXPECT_EQ(installer->localizationStorage->localizations,
              LocalizationCsvImporter::ImportFile(ExportFile).localizations);
    EXPECT_EQ(installer->defaultLanguage, Language::en_US);
    // The set drops duplicates, so a size of 12 means twelve different languages and not just
    // twelve entries.
    EXPECT_EQ(
        std::set<Language>(installer->supportedLanguages.begin(), installer->supportedLanguages.end()).size(),
        12u);
}

TEST(LocalizationCsvImporterTest, ReadsWhatSpreadsheetsExport) {
    // Packs the oddities into one text: a byte order mark, columns in another order and letter
    // case, blanks around "Code", a trailing comma that adds an empty column, a row of commas
    // alone, and a last line without an ending. The comma row is skipped, so four rows give three
    // records.
    const std::string csv = "\xEF\xBB\xBF"
                            "ZHS,it,JA,RU,KO,PTBR,ES,FR,DE,PL,ZHT,EN_US, Code ,\r\n"
                            "z,i,j,r,k,p,e,f,d,pl,t,\"NO, THANKS\",NO_THANKS,\r\n"
                            ",,,,,,,,,,,,,\r\n"
                            "z,i,j,r,k,p,e,f,d,pl,t,\"say \"\"hi\"\"\nnow\",quote,\r\n"
                            "z,i,j,r,k,p,e,f,d,pl,t,two\\nlines,escaped,";
    auto result = LocalizationCsvImporter::Import(csv, "export.csv");
    EXPECT_TRUE(result.warnings.empty());
    ASSERT_EQ(result.localizations.size(), 3u);
    const auto& first = result.localizations[0];
    EXPECT_EQ(first.code, "NO_THANKS");
    EXPECT_EQ(first.textEN_US, "NO, THANKS");
    EXPECT_EQ(first.textZHS, "z");
    EXPECT_EQ(first.textIT, "i");
    EXPECT_EQ(first.textZHT, "t");
    // Within a quoted cell a doubled quote stands for one quote, and a line break belongs to the
    // text.
    EXPECT_EQ(result.localizations[1].textEN_US, "say \"hi\"\nnow");
    // Here the cell holds a backslash and an n, two characters that the importer leaves alone.
    EXPECT_EQ(result.localizations[2].textEN_US, "two\\nlines")
        << "kept for the look-up to turn into a break";
}

TEST(LocalizationCsvImporterTest, WarnsAboutEmptyTextsAndBlanksAroundCodes) {
    // The cell between SIM and ДА is the Korean one and is empty. Neither problem stops the
    // import: the row is kept with its code trimmed, and the warnings follow column order.
    auto result = LocalizationCsvImporter::Import(Header + " YES ,Yes,是,TAK,JA,OUI,SÍ,SIM,,ДА,はい,SÌ,是\n",
                                                  "export.csv");
    ASSERT_EQ(result.localizations.size(), 1u);
    EXPECT_EQ(result.localizations[0].code, "YES");
    EXPECT_EQ(result.warnings, (std::vector<std::string>{
                                   "export.csv: line 2, column code: blanks around code \"YES\" were removed",
                                   "export.csv: line 2, column KO: \"YES\" has no KO text"}));
}

TEST(LocalizationCsvImporterTest, RejectsBadExportsNamingTheLineColumnAndProblem) {
    const std::string allButKorean = "code,en_US,ZHT,PL,DE,FR,ES,PTBR,RU,JA,IT,ZHS\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", "export.csv: line 1: the export is empty"},
        {Header, "export.csv: line 1: the export has a header row but no codes"},
        {Header + ",,,,,,,,,,,,\n\n", "export.csv: line 3: the export has a header row but no codes"},
        {"code,en_US,ZHT,PL,DE,FR,ES,PTBR,KO,RU,JA,IT,ZHS\rYES,a,b,c,d,e,f,g,h,i,j,k,l\r",
         "export.csv: line 1: a line ends in a carriage return alone"},
        {std::string("\xFF\xFE") + std::string("c\0o\0d\0e\0", 8), "export.csv: line 1: the export is UTF-16"},
        {std::string("\xFE\xFF") + std::string("\0c\0o\0d\0e", 8), "export.csv: line 1: the export is UTF-16"},
        {std::string("c\0o\0d\0e\0", 8), "export.csv: line 1: the export is UTF-16"},
        {"en_US,ZHT,PL,DE,FR,ES,PTBR,KO,RU,JA,IT,ZHS\n", "export.csv: line 1: no \"code\" column"},
        {allButKorean, "export.csv: line 1: no column for language KO"},
        {"code,en_US,ZHT,PL,DE,FR,ES,PTBR,KO,RU,JA,IT,ZHS,NL\n", "line 1, column NL: unknown column \"NL\""},
        {"code,en_US,ZHT,PL,DE,FR,ES,PTBR,KO,RU,JA,IT,ZHS,pl\n",
         "line 1, column pl: column \"pl\" appears twice"},
        {Header + "YES,Yes,是\n", "line 2: 3 cells, but the header row has 13 columns"},
        {Header + "YES,a,b,c,d,e,f,g,h,i,j,k,l,extra\n",
         "line 2: 14 cells, but the header row has 13 columns"},
        {Header + Row(""), "line 2, column code: the row has texts but no code"},
        {Header + Row("A+B"), "line 2, column code: code \"A+B\" contains '+'"},
        {Header + Row("\"say \"\"hi\"\"\""),
         "line 2, column code: code \"say \"hi\"\" contains a double quote"},
        {Header + Row("YES") + Row("YES"), "line 3, column code: code \"YES\" is already defined on line 2"},
        {Header + Row("YES", "\"two\nlines\"") + Row("A+B"), "line 4, column code"},
        {Header + "YES,\"open,b\n", "line 2: a quoted cell is not closed before the end of the file"},
        {Header + Row("YES", "\"a\"b"), "line 2: text after the closing quote of a cell"},
        {Header + Row("YES", "a\"b"), "line 2: a double quote inside an unquoted cell"},
        {Header + Row("YES", "caf\xE9"), "line 2, column en_US: the text is not UTF-8"},
    };
    for (const auto& [csv, message] : cases) {
        SCOPED_TRACE(message);
        try {
            LocalizationCsvImporter::Import(csv, "export.csv");
            // Reached only if the import did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "imported without an error";
        } catch (const engine::DataError& e) {
            // Searches for a part of the message, which lets the cases leave out the file name.
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(LocalizationCsvImporterTest, AnUnreadableExportIsAnErrorNamingIt) {
    try {
        LocalizationCsvImporter::ImportFile("/nonexistent/export_Missing.csv");
        ADD_FAILURE() << "no error";
    } catch (const engine::DataError& e) {
        // Compared in full, since the path is the only clue to which file was missing.
        EXPECT_EQ(std::string(e.what()), "/nonexistent/export_Missing.csv: /: cannot open the file");
    }
}

} // namespace
} // namespace Velmora
