#pragma once
// State of one data file being read: the file name, the JSON path of the value being read (for
// error messages), the registry, the asset database and the object references to resolve once the
// whole file is built.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/DataError.h"

namespace engine {

class AssetDatabase;
class SceneObject;
class TypeRegistry;

class LoadContext {
public:
    LoadContext(std::string file, TypeRegistry& types, AssetDatabase* assets)
        : _file(std::move(file)), _types(&types), _assets(assets) {}

    const std::string& File() const { return _file; }
    TypeRegistry& Types() const { return *_types; }
    AssetDatabase& Assets() const;
    bool HasAssets() const { return _assets != nullptr; }

    // JSON path of the value being read, e.g. "/objects/0/components/1/speed".
    std::string Path() const;
    void Push(std::string_view key) { _path.emplace_back(key); }
    void Push(std::size_t index) { _path.push_back(std::to_string(index)); }
    void Pop() { _path.pop_back(); }

    [[noreturn]] void Fail(const std::string& problem) const { throw DataError(_file, Path(), problem); }
    // A problem the load survives (the value is left out): logged as an error naming file and path.
    void Report(const std::string& problem) const;

    // Object references ("Path/To/Object" inside the file) are resolved after the whole file is built.
    using Resolver = std::function<SceneObject*(std::string_view path)>;
    void Defer(std::function<void(const Resolver&)> fixup);
    void ResolveDeferred(const Resolver& resolver);

    // While lenient (a field marked Lenient is read), a reference that cannot be resolved later is
    // reported like Report instead of failing the load; the field stays empty.
    bool IsLenient() const { return _lenient; }
    void SetLenient(bool lenient) { _lenient = lenient; }
    // The names from the root down to the object whose components are being read ("Canvas/Shop/Pages"),
    // set by the object builder so a lenient report names the object as well as the JSON path.
    void SetObjectPath(std::string path) { _objectPath = std::move(path); }
    // Logs a problem a lenient field survives: "<file>: <path>: <problem> (object '<names>')".
    void ReportLenient(const DataError& error, const std::string& objectPath) const;
    const std::string& ObjectPath() const { return _objectPath; }

private:
    bool _lenient = false;
    std::string _objectPath;
    std::string _file;
    TypeRegistry* _types;
    AssetDatabase* _assets;
    std::vector<std::string> _path;
    std::vector<std::function<void(const Resolver&)>> _fixups;
};

// Pushes a JSON path element for the scope.
class PathScope {
public:
    template <typename K> PathScope(LoadContext& ctx, K key) : _ctx(ctx) { _ctx.Push(key); }
    ~PathScope() { _ctx.Pop(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    LoadContext& _ctx;
};

} // namespace engine
