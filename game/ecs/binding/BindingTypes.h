#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// The authored types of the scene-object binding: the binding, its extender, the trigger detector
// and the authoring behaviours that add components.
void RegisterBindingTypes(engine::TypeRegistry& registry);

} // namespace Velmora
