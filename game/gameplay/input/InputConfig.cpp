#include "game/gameplay/input/InputConfig.h"

#include <string>

#include "game/gameplay/ConfigChecks.h"

namespace Velmora {
namespace {

// The ranges of single fields are registration limits (GameplayTypes.cpp); what is left here relates
// two fields.
template <typename Magnet>
void CheckMagnet(const engine::Asset& a, const std::string& name, const Magnet& m) {
    ConfigChecks::AtLeast(a, name + "/maxDistanceToRemoveMagnetableBall", m.maxDistanceToRemoveMagnetableBall,
                          m.minDistanceToRemoveMagnetableBall);
}

} // namespace

void InputConfig::OnLoaded() {
    using namespace ConfigChecks;
    AtLeast(*this, "swipe/maxDistance", swipe.maxDistance, swipe.minDistance);
    CheckMagnet(*this, "playerMagnetSystemConfigData", playerMagnetSystemConfigData);
    CheckMagnet(*this, "enemyBallMagnetSystem", enemyBallMagnetSystem);
    CheckMagnet(*this, "ballToEnemyMagnetSystem", ballToEnemyMagnetSystem);
    AtLeast(*this, "maxSpeedForUpForce", maxSpeedForUpForce, minSpeedForUpForce);
}

} // namespace Velmora
