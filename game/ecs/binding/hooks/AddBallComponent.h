#pragma once
// Authoring behaviour on a ball: adds Ball with its two trail colours and trails, no spawn point and
// no last owner yet.

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/ISceneObjectEntity.h"

namespace engine {
class TrailRenderer;
}

namespace Velmora {

class AddBallComponent final : public engine::Behaviour, public ISceneObjectEntity {
public:
    // Authored.
    engine::Color originalTrailColor = engine::Color::White();
    engine::Color scoreMultiplierTrailColor = engine::Color::White();
    engine::TrailRenderer* ballTrail = nullptr;
    engine::TrailRenderer* knockoutTrail = nullptr;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
