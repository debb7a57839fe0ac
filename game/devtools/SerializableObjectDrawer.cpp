/*
 * Wraps the object held in a field as a ConfigObject and, on a click, hands it to the editor's
 * Select, so a nested value opens as a deeper level instead of being edited inline.
 */
#include "game/devtools/SerializableObjectDrawer.h"

#include "engine/data/AssetDatabase.h"
#include "game/devtools/ConfigObject.h"
#include "game/devtools/RuntimeConfigEditor.h"

namespace Velmora {

bool SerializableObjectDrawer::IsSupporting(const engine::FieldInfo& field) const {
    return field.kind == engine::FieldKind::AssetRef || field.kind == engine::FieldKind::Record;
}

void SerializableObjectDrawer::Draw(RuntimeConfigEditor& editor, const engine::FieldInfo& field, ConfigObject& obj) {
    editor.Ui().Label(field.name);
    std::shared_ptr<ConfigObject> value;
    if (field.kind == engine::FieldKind::Record) {
        value = ConfigObject::OfRecord(obj.shared_from_this(), field);
    } else if (nlohmann::json name = obj.Read(field); name.is_string()) {
        // A reference reads as an asset name; anything but a string leaves value null and ends in
        // "none".
        value = ConfigObject::OfAsset(obj.Assets().TryLoad(name.get<std::string>()), obj.Types(), obj.Assets());
    }
    if (!value) {
        editor.Ui().Label("none");
        return;
    }
    if (editor.Ui().Button("Edit")) editor.Select(std::move(value), field.name);
}

} // namespace Velmora
