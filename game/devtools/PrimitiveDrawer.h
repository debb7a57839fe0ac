#pragma once
// Integers, floats and texts: the field name and a text field (RuntimeConfigEditor::DrawPrimitiveInputField).

#include "game/devtools/ITypeDrawer.h"

namespace Velmora {

class PrimitiveDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const engine::FieldInfo& field) const override;
    void Draw(RuntimeConfigEditor& editor, const engine::FieldInfo& field, ConfigObject& obj) override;
};

} // namespace Velmora
