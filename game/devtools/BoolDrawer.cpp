/*
 * Draws a boolean as a button that flips it; a value that does not read as a JSON boolean shows as
 * False, so a press stores true.
 */
#include "game/devtools/BoolDrawer.h"

#include "game/devtools/ConfigObject.h"
#include "game/devtools/RuntimeConfigEditor.h"

namespace Velmora {

void BoolDrawer::Draw(RuntimeConfigEditor& editor, const engine::FieldInfo& field, ConfigObject& obj) {
    const bool value = obj.Read(field).is_boolean() && obj.Read(field).get<bool>();
    editor.Ui().Label(field.name);
    if (editor.Ui().Button(value ? "True" : "False")) editor.Store(field, obj, !value);
}

} // namespace Velmora
