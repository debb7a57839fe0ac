#pragma once
// Configuration assets and records held in a field: the field name and an "Edit" button that selects
// the value (pushes it on the editor's path under the field's name). An empty reference shows "none".

#include "game/devtools/ITypeDrawer.h"

namespace Velmora {

class SerializableObjectDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const engine::FieldInfo& field) const override;
    void Draw(RuntimeConfigEditor& editor, const engine::FieldInfo& field, ConfigObject& obj) override;
};

} // namespace Velmora
