/*
 * Reports missing required templates once the asset is loaded; it logs and carries on, so users of
 * the templates still check for null.
 */
#include "game/gameplay/balls/BallConfig.h"

#include "engine/log/Log.h"

namespace Velmora {

void BallConfig::OnLoaded() {
    const std::string& file = SourceFile().empty() ? AssetName() : SourceFile();
    if (!ballStackPrefab) engine::Log::Error("{}: /ballStackPrefab: missing", file);
    if (!ballCollectiblePrefab) engine::Log::Error("{}: /ballCollectiblePrefab: missing", file);
}

} // namespace Velmora
