/*
 * Installs itself as the draw listener of SkinService and forwards each draw while the events have
 * a sink.
 */
#include "game/meta/skins/SkinDrawEvents.h"

#include "game/gameplay/RoundEvents.h"

namespace Velmora {

SkinDrawEvents::SkinDrawEvents(SkinService& skinService, engine::Engine& engine) {
    RoundEvents& events = engine.GetModule<RoundEvents>();
    skinService.SetDrawListener([&events](Rarity rarity, int price, const Skin& winner) {
        if (!events.HasSink()) return;
        // A price of -1 is written as "ad", while 200 stays the number 200.
        events.Write("SkinDraw", {{"rarity", RarityName(rarity)},
                                  {"price", price < 0 ? nlohmann::json("ad") : nlohmann::json(price)},
                                  {"skin", winner.Name()}});
    });
}

} // namespace Velmora
