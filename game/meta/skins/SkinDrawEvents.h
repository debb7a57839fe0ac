#pragma once
// Tells the round events (the automation event file) of every skin draw: "SkinDraw" with the
// rarity, the price paid ("ad" for a video draw) and the skin won.

#include "engine/core/Engine.h"
#include "game/meta/skins/SkinService.h"

namespace Velmora {

class SkinDrawEvents final {
public:
    SkinDrawEvents(SkinService& skinService, engine::Engine& engine);
};

} // namespace Velmora
