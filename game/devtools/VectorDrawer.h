#pragma once
// 2D and 3D vectors: the field name, then per component a 20-wide label (x, y, z) and a text field; a
// changed component is stored into the vector and the vector back into the field.

#include "game/devtools/ITypeDrawer.h"

namespace Velmora {

class VectorDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const engine::FieldInfo& field) const override;
    void Draw(RuntimeConfigEditor& editor, const engine::FieldInfo& field, ConfigObject& obj) override;
};

} // namespace Velmora
