#pragma once
// The level intro in the HUD: for `showSeconds` after a level's Gameplay begins, `panel` shows the
// level's number ("LEVEL 17", counted over every zone as the HUD's level title is) in `title` and
// what is new in the level (the translation key LevelConfig::intro) in `news`; a level without an
// intro shows none. Its texts never take touches: the round is already being played under it.

#include <string>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/flow/levels/LevelService.h"

namespace engine {
class SceneObject;
}

namespace Velmora {

class LocalizeLabel;

class LevelIntroView final : public engine::Behaviour,
                             public engine::di::Injectable<LevelIntroView>,
                             public IAnyCurrentLevelListener,
                             public IAnyGameStateListener {
public:
    // Authored.
    engine::SceneObject* panel = nullptr;
    LocalizeLabel* title = nullptr;
    LocalizeLabel* news = nullptr;
    float showSeconds = 3.5f;

    void Init(Contexts& contexts, LevelService& levelService);
    void OnAnyCurrentLevel(MetaEntity* entity, std::int32_t number, const LevelConfig* levelConfig) override;
    void OnAnyGameState(MetaEntity* entity, GameState current, GameState previous) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Show();
    void Hide();

    LevelService* _levelService = nullptr;
    std::string _intro;
    float _shownFor = -1; // seconds of scaled time since the panel showed; negative: hidden
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
