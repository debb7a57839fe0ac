/*
 * Logs a message only the first time its key is seen.
 */
#include "engine/render/RenderReport.h"

#include "engine/log/Log.h"

namespace engine {

bool RenderReport::Once(const std::string& key, const std::string& message) {
    if (!_seen.insert(key).second) return false;
    Log::Error(message);
    return true;
}

} // namespace engine
