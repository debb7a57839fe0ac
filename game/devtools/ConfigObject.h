#pragma once
// One object the configuration editor shows: a configuration asset, or a record held in a field of
// another edited object. Fields are read and written through the type registry's field descriptors,
// the ones the data loader uses, so an edited value is exactly what a data file would hold.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/Asset.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
class AssetDatabase;
}

namespace Velmora {

class ConfigObject : public std::enable_shared_from_this<ConfigObject> {
public:
    // An asset of a registered type, or null when its type is not registered.
    static std::shared_ptr<ConfigObject> OfAsset(std::shared_ptr<engine::Asset> asset, engine::TypeRegistry& types,
                                                 engine::AssetDatabase& assets);
    // The record in `field` of `owner` (a Record field), or null when its type is not registered.
    static std::shared_ptr<ConfigObject> OfRecord(std::shared_ptr<ConfigObject> owner, const engine::FieldInfo& field);

    const engine::TypeInfo& Type() const { return *_type; }
    // The asset itself, or the asset the record lives in.
    const engine::Asset& RootAsset() const { return *_asset; }
    bool Is(const ConfigObject& other) const;

    // The field's value as a data file holds it.
    nlohmann::json Read(const engine::FieldInfo& field) const;
    // Stores `value` into the field when it is within the field's limits and reads as its type;
    // otherwise leaves everything as it was and returns the problem ("playerSpeed: expected ...").
    std::string Write(const engine::FieldInfo& field, const nlohmann::json& value);

    engine::TypeRegistry& Types() const { return *_types; }
    engine::AssetDatabase& Assets() const { return *_assets; }

private:
    const engine::TypeInfo* _type = nullptr;
    std::shared_ptr<engine::Asset> _asset;
    engine::TypeRegistry* _types = nullptr;
    engine::AssetDatabase* _assets = nullptr;
    void* _object = nullptr;                       // an asset's object
    std::shared_ptr<ConfigObject> _owner;          // a record's owner and field
    const engine::FieldInfo* _ownerField = nullptr;
};

} // namespace Velmora
