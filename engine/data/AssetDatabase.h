#pragma once
// Finds and loads shared assets by name. Configuration assets live in data/assets/**/<name>.json
// ({"type": "<registered asset type>", ...fields}); templates in data/templates/**/<name>.json.
// Names are file stems and must be unique across both folders: a repeated name is logged as an
// error naming both files, and the first file in path order (assets/ before templates/) is used.
// Each asset is loaded once and shared; ReleaseUnused drops the ones nobody holds any more.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/Asset.h"
#include "engine/data/DataError.h"
#include "engine/data/Template.h"

namespace engine {

class LoadContext;
class TypeRegistry;

// The largest JSON data file read: it is read whole, so a device (/dev/zero) or a huge file would
// fill the memory.
inline constexpr std::uintmax_t MaxJsonFileBytes = 64u << 20;

// Reads a JSON file; a missing, non-regular, larger than MaxJsonFileBytes or malformed file (a number
// out of range too) is a DataError naming it.
nlohmann::json ReadJsonFile(const std::filesystem::path& file);
// The same, keeping the keys of objects in file order (for files whose order matters to messages).
nlohmann::ordered_json ReadOrderedJsonFile(const std::filesystem::path& file);

class AssetDatabase {
public:
    AssetDatabase(std::filesystem::path dataRoot, TypeRegistry& types);

    const std::filesystem::path& DataRoot() const { return _root; }

    // The asset, loading it on first use; null when no asset has that name. A malformed asset file
    // throws a DataError naming the file and field.
    std::shared_ptr<Asset> TryLoad(const std::string& name, LoadContext* referrer = nullptr);
    // As TryLoad, but an unknown name or another type is a DataError too.
    template <typename T> std::shared_ptr<T> Load(const std::string& name) {
        auto asset = TryLoad(name);
        if (!asset) throw DataError(_root.string(), "", "unknown asset '" + name + "'");
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) throw DataError(_index.count(name) ? _index.at(name).string() : name, "", "asset '" + name + "' has another type");
        return typed;
    }
    std::shared_ptr<Template> LoadTemplate(const std::string& name) { return Load<Template>(name); }

    // Registers an asset made in code (tests, generated content).
    void Add(const std::string& name, std::shared_ptr<Asset> asset);
    bool Exists(const std::string& name) const { return _index.count(name) || _cache.count(name); }
    std::vector<std::string> Names() const;
    // Drops cached assets nobody else holds; returns how many.
    int ReleaseUnused();
    // Re-reads the folder index (after content changed on disk).
    void Rescan();

private:
    void Scan(const std::filesystem::path& folder, bool templates);
    std::shared_ptr<Asset> LoadFile(const std::string& name, const std::filesystem::path& file, bool isTemplate);

    std::filesystem::path _root;
    TypeRegistry* _types;
    std::map<std::string, std::filesystem::path> _index;
    std::set<std::string> _templateNames;
    std::map<std::string, std::shared_ptr<Asset>> _cache;
    std::set<std::string> _loading;
};

} // namespace engine
