#pragma once
// On a level's floor: gives the court the colour theme of the level's field. On every change of
// CurrentLevel (and at once when injected into a level already current), the main texture of the
// first renderer's shared material below this object becomes the field's colorTheme, when the level
// has a zone, a FieldConfig and a theme; otherwise the court keeps its texture.

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Renderer;
}

namespace Velmora {

class GroundMaterialBehaviour final : public engine::Behaviour,
                                      public engine::di::Injectable<GroundMaterialBehaviour>,
                                      public IAnyCurrentLevelListener {
public:
    void Init(Contexts& contexts);
    void OnAnyCurrentLevel(MetaEntity* entity, std::int32_t number, const LevelConfig* levelConfig) override;

protected:
    void OnDestroy() override;

private:
    void Apply(const LevelConfig* levelConfig);

    Contexts* _contexts = nullptr;
    engine::Renderer* _renderer = nullptr;
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
