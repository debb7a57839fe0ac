#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// TutorialStep, TutorialConfig and the tutorial's views.
void RegisterTutorialTypes(engine::TypeRegistry& registry);

} // namespace Velmora
