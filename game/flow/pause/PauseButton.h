/*
 * Declares a behaviour with two inputs: clicks on its own button, and pause events from the meta
 * context. The events keep the image right when something else changes the pause state.
 */
#pragma once
// Pauses and resumes during gameplay; shows the play sprite while paused, the pause sprite otherwise.

#include <memory>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/flow/pause/PauseService.h"

namespace Velmora {

class PauseButton final : public engine::Behaviour,
                          public engine::di::Injectable<PauseButton>,
                          public IAnyPausedListener,
                          public IAnyPausedRemovedListener {
public:
    std::shared_ptr<engine::Sprite> playSprite;
    std::shared_ptr<engine::Sprite> pauseSprite;
    // May stay null: the button then still pauses, but shows no sprite change.
    engine::Image* buttonImage = nullptr;

    void Init(PauseService& pauseService, Contexts& contexts);
    void Click();
    void OnAnyPaused(MetaEntity* entity) override;
    void OnAnyPausedRemoved(MetaEntity* entity) override;

protected:
    void OnDestroy() override;

private:
    void Show(const std::shared_ptr<engine::Sprite>& sprite);
    PauseService* _pauseService = nullptr;
    Contexts* _contexts = nullptr;
    // Null when the scene object has no Button; no click is hooked then, but the image still
    // follows the pause state.
    engine::Button* _button = nullptr;
    // Handle from AddListener, needed to remove the click handler again.
    int _clickListener = 0;
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
