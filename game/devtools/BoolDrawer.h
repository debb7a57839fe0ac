#pragma once
// Booleans: the field name and a "True" / "False" button that stores the opposite value.

#include "game/devtools/ITypeDrawer.h"

namespace Velmora {

class BoolDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const engine::FieldInfo& field) const override { return field.kind == engine::FieldKind::Bool; }
    void Draw(RuntimeConfigEditor& editor, const engine::FieldInfo& field, ConfigObject& obj) override;
};

} // namespace Velmora
