/*
 * Draws the field name and leaves reading, parsing and storing the text to the editor.
 */
#include "game/devtools/PrimitiveDrawer.h"

#include "game/devtools/RuntimeConfigEditor.h"

namespace Velmora {

bool PrimitiveDrawer::IsSupporting(const engine::FieldInfo& field) const {
    using K = engine::FieldKind;
    // Booleans match too, but the editor asks BoolDrawer first, so they do not reach this drawer
    // there.
    return field.kind == K::Bool || field.kind == K::Integer || field.kind == K::Float || field.kind == K::String;
}

void PrimitiveDrawer::Draw(RuntimeConfigEditor& editor, const engine::FieldInfo& field, ConfigObject& obj) {
    editor.Ui().Label(field.name);
    editor.DrawPrimitiveInputField(field, obj);
}

} // namespace Velmora
