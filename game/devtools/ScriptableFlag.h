#pragma once
// A feature flag's identity (a configuration asset without fields): its asset name.

#include "engine/data/Asset.h"

namespace Velmora {

class ScriptableFlag final : public engine::Asset {};

} // namespace Velmora
