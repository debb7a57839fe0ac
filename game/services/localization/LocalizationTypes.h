#pragma once
// Authored types of localisation: the Language enumeration, the translation table and its records,
// the installer asset and the LocalizeLabel behaviour.

namespace engine {
class TypeRegistry;
}

namespace Velmora {

void RegisterLocalizationTypes(engine::TypeRegistry& registry);

} // namespace Velmora
