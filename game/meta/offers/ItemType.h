#pragma once
// A reward item's kind: an identity without fields.

#include "engine/data/Asset.h"

namespace Velmora {

class ItemType final : public engine::Asset {};

} // namespace Velmora
