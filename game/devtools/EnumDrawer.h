#pragma once
// Enumerations: the field name and a button labelled with the member's name; pressing it stores the
// next member in declaration order, wrapping after the last.

#include "game/devtools/ITypeDrawer.h"

namespace Velmora {

class EnumDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const engine::FieldInfo& field) const override { return field.kind == engine::FieldKind::Enum; }
    void Draw(RuntimeConfigEditor& editor, const engine::FieldInfo& field, ConfigObject& obj) override;
};

} // namespace Velmora
