/*
 * Keeps a text in step with one banked amount. Init finds the text, remembers its authored content
 * as the format and registers a listener; the first paint and later changes both go through Show,
 * which formats the number. The map lookup and the formatting are free functions that other labels
 * share.
 */
#include "game/meta/resources/ResourceLabel.h"

#include <fmt/format.h>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Velmora {

std::string FormatResourceAmount(const std::string& format, bool rich, int amount) {
    if (!rich) return std::to_string(amount);
    try {
        // The format "{0} pts" with 5 gives "5 pts".
        return fmt::format(fmt::runtime(format), amount);
    } catch (const fmt::format_error&) {
        return std::to_string(amount);
    }
}

int AmountIn(const std::map<ResourceType, std::int32_t>& values, ResourceType type) {
    auto it = values.find(type);
    return it == values.end() ? 0 : it->second;
}

void ResourceLabel::Init(Contexts& contexts) {
    _label = GetSceneObject().GetComponent<engine::Text>();
    // Must be read before the first Show, which overwrites the text and with it the placeholder.
    if (_label) _format = _label->text;
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyStoredResourcesListener(this);
    _listener = listener;
    // With no bank yet, the authored text stays until the first change arrives.
    if (contexts.meta.hasStoredResources()) Show(AmountIn(contexts.meta.storedResources()->values, resourceType));
}

void ResourceLabel::OnAnyStoredResources(MetaEntity*, const std::map<ResourceType, std::int32_t>& values) {
    Show(AmountIn(values, resourceType));
}

void ResourceLabel::Show(int amount) {
    if (_label) _label->SetText(FormatResourceAmount(_format, richText, amount));
}

void ResourceLabel::OnDestroy() {
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
