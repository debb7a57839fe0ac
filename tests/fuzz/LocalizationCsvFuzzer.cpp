// The translators' spreadsheet export through the importer: any text is imported or refused with a
// DataError, and an imported table is written as JSON that reads back with the same codes.

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/data/DataError.h"
#include "game/services/localization/LocalizationCsvImporter.h"

using Velmora::LocalizationCsvImporter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LocalizationCsvImporter::Result result;
    try {
        result = LocalizationCsvImporter::Import(fuzz::Text(data, size), "export_Fuzzed.csv");
    } catch (const engine::DataError&) {
        return 0;
    }
    const std::string table = LocalizationCsvImporter::WriteTable(result.localizations);
    // The importer accepts UTF-8 only, so the table it writes must parse.
    const auto json = nlohmann::json::parse(table, nullptr, false);
    if (json.is_discarded() || !json.contains("localizations") ||
        json["localizations"].size() != result.localizations.size())
        fuzz::Broken("the written table does not read back as JSON with every record");
    for (std::size_t i = 0; i < result.localizations.size(); ++i)
        if (json["localizations"][i].value("code", std::string()) != result.localizations[i].code)
            fuzz::Broken("a code of the written table differs");
    return 0;
}
