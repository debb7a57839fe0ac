#pragma once
// The music follows the game: the menu loop outside a round, the round loop in Preparation and
// Gameplay; and the audio pauses with the game (the Meta Paused flag).

#include "ecs/IExecuteSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
// Injected by type: complete here.
#include "engine/core/Engine.h"
#include "game/shared/ISoundService.h"

namespace Velmora {

class AudioStateSystem final : public ecs::IExecuteSystem, public engine::di::Injectable<AudioStateSystem> {
public:
    explicit AudioStateSystem(Contexts& contexts) : _contexts(contexts) {}
    void Init(ISoundService& sounds, engine::Engine& engine) {
        _sounds = &sounds;
        _engine = &engine;
    }
    void Execute() override;

private:
    Contexts& _contexts;
    ISoundService* _sounds = nullptr;
    engine::Engine* _engine = nullptr;
};

} // namespace Velmora
