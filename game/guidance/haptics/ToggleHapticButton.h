#pragma once
// The haptics switch of the settings: each click flips the value stored under persistentName
// (true = haptics off), writes the store to disk at once and mirrors it in HapticDisabled; the
// button's image shows onColor while the stored value is true, offColor otherwise. Authored with
// persistentName "vlm.haptic", the key start-up reads, so the choice holds after a restart.

#include <string>

#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "ecsgen/Contexts.h"
#include "game/shared/storage/IStorageService.h"

namespace engine {
class Button;
}

namespace Velmora {


class ToggleHapticButton final : public engine::Behaviour, public engine::di::Injectable<ToggleHapticButton> {
public:
    std::string persistentName = "qz.hapticFeedback";
    engine::Color onColor = engine::Color::White();
    engine::Color offColor = engine::Color::White();

    void Init(IStorageService& storageService, Contexts& contexts);
    void OnButtonClicked();

protected:
    void OnDisable() override;

private:
    void Paint(bool value);

    engine::Button* _button = nullptr;
    IStorageService* _storageService = nullptr;
    Contexts* _contexts = nullptr;
    int _clickListener = 0;
};

} // namespace Velmora
