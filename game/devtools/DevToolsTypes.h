#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// The developer tools' authored types: the command holders, the configuration editor and feature flags.
void RegisterDevToolsTypes(engine::TypeRegistry& registry);

} // namespace Velmora
