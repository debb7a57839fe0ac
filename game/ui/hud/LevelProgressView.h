#pragma once
// A fill that follows the level's progress (LevelProgress, 0..1); empty when injected.

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

namespace Velmora {

class LevelProgressView final : public engine::Behaviour,
                                public engine::di::Injectable<LevelProgressView>,
                                public IAnyLevelProgressListener {
public:
    // Authored: a filled image (radial or bar).
    engine::Image* fill = nullptr;

    void Init(Contexts& contexts);
    void OnAnyLevelProgress(MetaEntity* entity, float value) override;

protected:
    void OnDestroy() override;

private:
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
