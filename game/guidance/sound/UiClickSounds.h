#pragma once
// Every button press the interface runs sounds: a toggle's (the haptics and settings switches) or a
// plain tap. Listens to the UI event system while enabled; lives on the game scene's Audio object.

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
// Injected by type: complete here.
#include "game/shared/ISoundService.h"

namespace engine {
class Button;
}

namespace Velmora {

class UiClickSounds final : public engine::Behaviour, public engine::di::Injectable<UiClickSounds> {
public:
    void Init(ISoundService& sounds) { _sounds = &sounds; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pressed(engine::Button& button);

    ISoundService* _sounds = nullptr;
    int _listener = 0;
};

} // namespace Velmora
