/*
 * Gives one way to read and write the fields of an asset or of a record nested in it. An asset's
 * object applies the field descriptors to a direct pointer; a record knows only its owner and the
 * owner's field, so its reads and writes climb the owner chain until they reach the asset.
 */
#include "game/devtools/ConfigObject.h"

#include <typeinfo>

#include "engine/data/AssetDatabase.h"
#include "engine/data/DataError.h"
#include "engine/data/LoadContext.h"

namespace Velmora {

std::shared_ptr<ConfigObject> ConfigObject::OfAsset(std::shared_ptr<engine::Asset> asset, engine::TypeRegistry& types,
                                                    engine::AssetDatabase& assets) {
    if (!asset) return nullptr;
    const engine::Asset& a = *asset;
    // typeid on a reference gives the dynamic type, so a derived asset is looked up as its own
    // class and not as engine::Asset.
    const engine::TypeInfo* type = types.Find(std::type_index(typeid(a)));
    if (!type || type->kind != engine::TypeKind::Asset || !type->assetObject) return nullptr;
    auto object = std::make_shared<ConfigObject>();
    object->_type = type;
    object->_object = type->assetObject(asset.get());
    object->_asset = std::move(asset);
    object->_types = &types;
    object->_assets = &assets;
    return object;
}

std::shared_ptr<ConfigObject> ConfigObject::OfRecord(std::shared_ptr<ConfigObject> owner, const engine::FieldInfo& field) {
    if (!owner || field.kind != engine::FieldKind::Record) return nullptr;
    const engine::TypeInfo* type = owner->Types().Find(field.typeName);
    if (!type) return nullptr;
    auto object = std::make_shared<ConfigObject>();
    object->_type = type;
    object->_asset = owner->_asset;
    object->_types = owner->_types;
    object->_assets = owner->_assets;
    // Only the address is kept, so the caller's descriptor must outlive this object.
    object->_ownerField = &field;
    object->_owner = std::move(owner);
    return object;
}

bool ConfigObject::Is(const ConfigObject& other) const {
    if (_object || other._object) return _object == other._object;
    // Records have no pointer to compare; two are the same when they sit in the same field of the
    // same owner, checked up the chain.
    return _ownerField == other._ownerField && _owner && other._owner && _owner->Is(*other._owner);
}

nlohmann::json ConfigObject::Read(const engine::FieldInfo& field) const {
    if (_object) return field.write(_object);
    nlohmann::json record = _owner->Read(*_ownerField);
    return record.is_object() && record.contains(field.name) ? record[field.name] : nlohmann::json();
}

std::string ConfigObject::Write(const engine::FieldInfo& field, const nlohmann::json& value) {
    if (std::string problem = field.Problem(value); !problem.empty()) return field.name + ": " + problem;
    if (!_object) {
        // A record is read whole, changed in one member and written back through its owner:
        // setting y to 5 in a field holding {x: 1, y: 2} writes {x: 1, y: 5} to that field.
        nlohmann::json record = _owner->Read(*_ownerField);
        if (!record.is_object()) return field.name + ": its record cannot be read";
        record[field.name] = value;
        std::string problem = _owner->Write(*_ownerField, record);
        return problem.empty() ? problem : field.name + ": " + problem;
    }
    // The field's own reader refuses a value of the wrong type before storing anything.
    engine::LoadContext ctx(_asset->AssetName(), *_types, _assets);
    try {
        ctx.Push(field.name);
        field.read(_object, value, ctx);
    } catch (const engine::DataError& e) {
        return field.name + ": " + e.Problem();
    }
    return {};
}

} // namespace Velmora
