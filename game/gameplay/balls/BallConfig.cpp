/*
 * Checks the ball settings after loading and logs an error for each missing required template.
 * Users of the templates still test for null themselves, because a missing one does not stop the
 * load here.
 */
#include "game/gameplay/balls/BallConfig.h"

#include "engine/log/Log.h"
#include "game/gameplay/ConfigChecks.h"

namespace Velmora {

void BallConfig::OnLoaded() {
    using namespace ConfigChecks;
    Positive(*this, "ballColliderRadiusInPlayerHands", ballColliderRadiusInPlayerHands);
    Positive(*this, "ballColliderRadiusInEnemyHands", ballColliderRadiusInEnemyHands);
    Positive(*this, "ballColliderRadiusOnCollectible", ballColliderRadiusOnCollectible);
    // An asset without a source file is named by its asset name instead.
    const std::string& file = SourceFile().empty() ? AssetName() : SourceFile();
    if (!ballStackPrefab) engine::Log::Error("{}: /ballStackPrefab: missing", file);
    if (!ballCollectiblePrefab) engine::Log::Error("{}: /ballCollectiblePrefab: missing", file);
}

} // namespace Velmora
