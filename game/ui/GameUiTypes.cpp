#include "game/ui/GameUiTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/ui/pooling/WorldUIPoolInstaller.h"

namespace Velmora {

void RegisterGameUiTypes(engine::TypeRegistry& r) { r.Component<WorldUIPoolInstaller>("WorldUIPoolInstaller"); }

} // namespace Velmora
