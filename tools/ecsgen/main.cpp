// ecsgen: writes the typed entity layer from the component catalogue.
//   ecsgen <catalogue.json> <output folder>
// Files whose content did not change are left untouched, so the build recompiles only what changed.
// Bad input ends with exit code 1 and one line naming the file, the JSON location and the problem.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "Catalogue.h"
#include "Generator.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteIfChanged(const std::filesystem::path& path, const std::string& content) {
    if (std::filesystem::exists(path) && ReadFile(path) == content) return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ecsgen <catalogue.json> <output folder>\n";
        return 2;
    }
    const std::filesystem::path catalogueFile = argv[1];
    const std::filesystem::path outputFolder = argv[2];
    try {
        const ecsgen::Catalogue catalogue = ecsgen::Catalogue::Load(catalogueFile);
        const ecsgen::Generator generator(catalogue, catalogueFile.filename().string());
        std::filesystem::create_directories(outputFolder);
        for (const auto& [name, content] : generator.Generate()) {
            if (!WriteIfChanged(outputFolder / name, content)) {
                std::cerr << "ecsgen: cannot write " << (outputFolder / name).string() << "\n";
                return 1;
            }
        }
    } catch (const ecsgen::CatalogueError& error) {
        std::cerr << "ecsgen: " << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "ecsgen: " << catalogueFile.string() << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
