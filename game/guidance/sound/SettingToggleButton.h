#pragma once
// A row of the settings' sound section: each click changes one FeedbackSettings choice (stored and
// flushed at once by the settings): `Volume` steps the volume down (100, 75, 50, 25 %, then back to
// 100) and writes it into `valueText`; `Sound`, `Music` and `ReducedMotion` switch. The button's image
// shows onColor while sound or music plays (or reduced motion is on), offColor otherwise.

#include <cstdint>

#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
// Injected by type: complete here.
#include "game/shared/FeedbackSettings.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Velmora {

enum class FeedbackSetting : std::int32_t { Volume = 0, Sound = 1, Music = 2, ReducedMotion = 3 };

class SettingToggleButton final : public engine::Behaviour, public engine::di::Injectable<SettingToggleButton> {
public:
    // Authored.
    FeedbackSetting setting = FeedbackSetting::Sound;
    engine::Color onColor = engine::Color::White();
    engine::Color offColor = engine::Color::White();
    engine::Text* valueText = nullptr; // the volume's "75%"; may be absent

    void Init(FeedbackSettings& settings);
    void OnButtonClicked();

protected:
    void OnDisable() override;

private:
    bool IsOn() const;
    void Paint();

    FeedbackSettings* _settings = nullptr;
    engine::Button* _button = nullptr;
    int _clickListener = 0;
};

} // namespace Velmora
