/*
 * Turns asset names into loaded, shared objects. A scan maps file stems to paths; the first
 * request for a name reads its file, builds a template or a registered asset type from the JSON
 * and stores the result in the cache, which later requests reach before the index. Loading can
 * re-enter itself, because fields are read with a context that points back to this database, so
 * the names in progress are kept in a set that exposes cycles.
 */
#include "engine/data/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "engine/data/LoadContext.h"
#include "engine/data/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
template <typename Json> Json ParseJsonFile(const std::filesystem::path& file) {
    // The error_code overloads keep a missing file from throwing a filesystem_error: it passes
    // both checks and fails at the open below, as a DataError. status() follows links, so a link
    // to a regular file is accepted.
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw DataError(file.string(), "", "not a regular file");
    // A file of exactly 64 MiB is still read. When the size cannot be determined, file_size
    // returns the largest uintmax_t, so that file is refused here as well.
    if (std::filesystem::exists(status) && std::filesystem::file_size(file, ec) > MaxJsonFileBytes)
        throw DataError(file.string(), "", fmt::format("larger than {} MiB", MaxJsonFileBytes >> 20));
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string(), "", "file not found or not readable");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::out_of_range& e) {
        // A number too large for a double (1e999) is refused by the parser this way.
        throw DataError(file.string(), "", fmt::format("number out of range: {}", e.what()));
    } catch (const nlohmann::json::exception& e) {
        throw DataError(file.string(), "", fmt::format("malformed JSON: {}", e.what()));
    }
}
} // namespace

nlohmann::json ReadJsonFile(const std::filesystem::path& file) { return ParseJsonFile<nlohmann::json>(file); }

nlohmann::ordered_json ReadOrderedJsonFile(const std::filesystem::path& file) {
    return ParseJsonFile<nlohmann::ordered_json>(file);
}

AssetDatabase::AssetDatabase(std::filesystem::path dataRoot, TypeRegistry& types)
    : _root(std::move(dataRoot)), _types(&types) {
    Rescan();
}

// The cache is left alone: an asset already loaded keeps being returned as it was, even if its
// file has changed since.
void AssetDatabase::Rescan() {
    _index.clear();
    _templateNames.clear();
    Scan(_root / "assets", false);
    Scan(_root / "templates", true);
}

void AssetDatabase::Scan(const std::filesystem::path& folder, bool templates) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    // Directory order differs between machines; which copy of a repeated name is used must not.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string name = file.stem().string();
        if (auto prev = _index.find(name); prev != _index.end()) {
            Log::Error("{}: asset name '{}' is already used by {}; this file is ignored (asset names must be "
                       "unique across assets/ and templates/)",
                       file.string(), name, prev->second.string());
            continue;
        }
        _index[name] = file;
        // Recorded after the duplicate check: a template whose name assets/ already took would
        // otherwise make LoadFile treat that asset file as a template.
        if (templates) _templateNames.insert(name);
    }
}

std::shared_ptr<Asset> AssetDatabase::TryLoad(const std::string& name, LoadContext* referrer) {
    if (auto it = _cache.find(name); it != _cache.end()) return it->second;
    auto it = _index.find(name);
    if (it == _index.end()) return nullptr;
    // An asset is cached after its fields are read, so without this check a cycle would recurse
    // until the stack ran out. If a refers to b and b to a, the second request for a finds it in
    // _loading.
    if (_loading.count(name)) {
        std::string where = referrer ? referrer->File() : it->second.string();
        throw DataError(where, referrer ? referrer->Path() : "", fmt::format("asset '{}' refers to itself", name));
    }
    return LoadFile(name, it->second, _templateNames.count(name) > 0);
}

std::shared_ptr<Asset> AssetDatabase::LoadFile(const std::string& name, const std::filesystem::path& file,
                                               bool isTemplate) {
    nlohmann::json json = ReadJsonFile(file);
    std::shared_ptr<Asset> asset;
    if (isTemplate) {
        if (!json.is_object()) throw DataError(file.string(), "", "a template is an object description");
        auto t = std::make_shared<Template>(std::move(json));
        asset = t;
    } else {
        LoadContext ctx(file.string(), *_types, this);
        if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
            ctx.Fail("an asset file needs a \"type\" naming a registered asset type");
        std::string typeName = json["type"].get<std::string>();
        const TypeInfo* type = _types->Find(typeName);
        if (!type || type->kind != TypeKind::Asset) {
            PathScope scope(ctx, std::string_view("type"));
            ctx.Fail(fmt::format("unknown asset type '{}'", typeName));
        }
        asset = type->makeAsset();
        _loading.insert(name);
        try {
            _types->ReadFields(*type, type->assetObject(asset.get()), json, ctx, {"type"});
            // Assets live outside scenes: an object reference in one cannot be resolved.
            ctx.ResolveDeferred([](std::string_view) -> SceneObject* { return nullptr; });
        } catch (...) {
            // Left behind, the name would make the next attempt fail as a self-reference instead
            // of showing the real error.
            _loading.erase(name);
            throw;
        }
        _loading.erase(name);
    }
    asset->_assetName = name;
    asset->_sourceFile = file.string();
    // Cached before OnLoaded, so that a request for this name from inside it gets this object and
    // not a second load.
    _cache[name] = asset;
    asset->OnLoaded();
    return asset;
}

void AssetDatabase::Add(const std::string& name, std::shared_ptr<Asset> asset) {
    asset->_assetName = name;
    _cache[name] = std::move(asset);
}

std::vector<std::string> AssetDatabase::Names() const {
    std::set<std::string> names;
    for (auto& [n, p] : _index) names.insert(n);
    for (auto& [n, a] : _cache) names.insert(n);
    return {names.begin(), names.end()};
}

int AssetDatabase::ReleaseUnused() {
    int released = 0;
    // A count of 1 means the cache is the sole owner. The pass goes in name order: if a holds b, a
    // is freed first and b can follow in the same pass; if b holds a, a still counts 2 when
    // visited and stays until the next call.
    for (auto it = _cache.begin(); it != _cache.end();) {
        // Assets made in code have no file to come back from: keep them.
        if (it->second.use_count() == 1 && _index.count(it->first)) {
            it = _cache.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

} // namespace engine
