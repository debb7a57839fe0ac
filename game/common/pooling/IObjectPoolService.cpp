/*
 * Expands a prewarm list into single requests, which the implementing service carries out.
 */
#include "game/common/pooling/IObjectPoolService.h"

#include "engine/log/Log.h"
#include "game/common/pooling/PrewarmConfig.h"

namespace Velmora {

void IObjectPoolService::Prewarm(const PrewarmConfig& config) {
    for (std::size_t i = 0; i < config.list.size(); ++i) {
        const auto& record = config.list[i];
        if (!record.prefab) {
            engine::Log::Error("PrewarmConfig '{}': list[{}]: prefab is not set; skipped", config.AssetName(), i);
            continue;
        }
        // Virtual call: the concrete service decides how the idle instances are made or removed.
        Prewarm(record.prefab, record.count);
    }
}

} // namespace Velmora
