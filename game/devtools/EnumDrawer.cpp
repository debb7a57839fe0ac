/*
 * Steps an enum field through its registered members, one per press; an unknown or empty enum, or
 * a value that is not text, gets a plain label and cannot be changed.
 */
#include "game/devtools/EnumDrawer.h"

#include "game/devtools/ConfigObject.h"
#include "game/devtools/RuntimeConfigEditor.h"

namespace Velmora {

void EnumDrawer::Draw(RuntimeConfigEditor& editor, const engine::FieldInfo& field, ConfigObject& obj) {
    const engine::EnumInfo* info = editor.Types().FindEnumByName(field.typeName);
    nlohmann::json value = obj.Read(field);
    editor.Ui().Label(field.name);
    if (!info || info->members.empty() || !value.is_string()) {
        editor.Ui().Label(value.is_string() ? value.get<std::string>() : "?");
        return;
    }
    std::size_t at = 0;
    while (at < info->members.size() && info->members[at].first != value.get<std::string>()) ++at;
    // The modulo wraps the last member to the first: with three members, index 2 gives (2 + 1) % 3
    // = 0.
    if (editor.Ui().Button(value.get<std::string>()))
        editor.Store(field, obj, info->members[(at + 1) % info->members.size()].first);
}

} // namespace Velmora
