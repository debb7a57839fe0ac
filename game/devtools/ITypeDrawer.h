#pragma once
// Draws one field of an edited object in the configuration editor, for the field types it supports.

#include "engine/data/TypeRegistry.h"

namespace Velmora {

class ConfigObject;
class RuntimeConfigEditor;

class ITypeDrawer {
public:
    virtual ~ITypeDrawer() = default;
    virtual bool IsSupporting(const engine::FieldInfo& field) const = 0;
    virtual void Draw(RuntimeConfigEditor& editor, const engine::FieldInfo& field, ConfigObject& obj) = 0;
};

} // namespace Velmora
