// l10nimport: the translation table from the translators' spreadsheet export.
//   l10nimport <export_<sheet>.csv> <table.json>
//   l10nimport --check <export_<sheet>.csv> <table.json>
// Warnings (empty texts ...) go to stderr and do not stop the import; errors name the file, line and
// column and exit with 1. --check writes nothing and exits with 1 when the table differs.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "game/services/localization/LocalizationCsvImporter.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: l10nimport [--check] <export_<sheet>.csv> <table.json>\n");
    return 2;
}

bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// Writes next to the target first, so an interrupted write never leaves half a table; on failure the
// temporary file goes too. Empty `problem` on success.
bool WriteFile(const std::filesystem::path& file, const std::string& text, std::string& problem) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        problem = "is a folder, not a table file";
        return false;
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        written = out && out.write(text.data(), static_cast<std::streamsize>(text.size())) && out.flush();
    }
    if (written) std::filesystem::rename(temporary, file, error);
    if (!written || error) {
        problem = written ? "cannot replace the table: " + error.message() : "cannot write the table";
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    bool check = false;
    int first = 1;
    if (argc > 1 && std::string_view(argv[1]) == "--check") {
        check = true;
        first = 2;
    }
    if (argc - first != 2) return Usage();
    const std::filesystem::path csv = argv[first], table = argv[first + 1];

    std::error_code ec;
    if (std::filesystem::exists(table, ec) && std::filesystem::equivalent(csv, table, ec)) {
        std::fprintf(stderr, "error: %s: is the export being read; writing the table there would erase it\n",
                     table.string().c_str());
        return 1;
    }
    std::string text;
    try {
        auto result = Velmora::LocalizationCsvImporter::ImportFile(csv);
        for (const auto& warning : result.warnings)
            std::fprintf(stderr, "warning: %s\n", warning.c_str());
        text = Velmora::LocalizationCsvImporter::WriteTable(result.localizations);
        std::fprintf(stderr, "%s: %zu codes\n", csv.string().c_str(), result.localizations.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }

    std::string current;
    const bool same = ReadFile(table, current) && current == text;
    if (check) {
        if (same) return 0;
        std::fprintf(stderr, "%s is not the import of %s: run l10nimport\n", table.string().c_str(),
                     csv.string().c_str());
        return 1;
    }
    if (same) return 0;
    if (std::string problem; !WriteFile(table, text, problem)) {
        std::fprintf(stderr, "error: %s: %s\n", table.string().c_str(), problem.c_str());
        return 1;
    }
    std::fprintf(stderr, "wrote %s\n", table.string().c_str());
    return 0;
}
