#pragma once
// The round's presentation of an event in one place: a sound, a haptic pulse, an effect at a point of
// the world, a camera shake, a hit-stop. Shakes and hit-stops do nothing under reduced motion. None
// of it feeds back into the game: effects come from the pool and run on their own generator, the shake
// moves only the picture (engine::CameraShake) and the hit-stop holds only the picture
// (engine::FrameHold).

#include <memory>

#include "engine/math/Math.h"
#include "game/guidance/feedback/FeedbackConfig.h"
// Injected by type: complete here.
#include "engine/core/Engine.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/shared/FeedbackSettings.h"
#include "game/shared/IHapticFeedbackService.h"
#include "game/shared/ISoundService.h"
#include "game/shared/HapticFeedbcakType.h"
#include "game/shared/SoundId.h"

namespace Velmora {

class FeedbackPlayer {
public:
    FeedbackPlayer(engine::Engine& engine, FeedbackConfig& config, ISoundService& sounds,
                   IHapticFeedbackService& haptics, IObjectPoolService& pool);
    void Init(FeedbackSettings& settings) { _settings = &settings; }

    const FeedbackConfig& Config() const { return _config; }
    void Sound(SoundId sound, float volume = 1, float pitch = 1);
    void Haptic(HapticFeedbcakType type);
    // Takes `effect` from the pool at `at` and plays its particle systems, tinted by `tint` when given.
    void Effect(const std::shared_ptr<engine::Template>& effect, const engine::Vector3& at,
                const engine::Color* tint = nullptr);
    void Shake(float strength, float seconds);
    void HitStop(int frames);

private:
    engine::Engine& _engine;
    FeedbackConfig _config;
    ISoundService& _sounds;
    IHapticFeedbackService& _haptics;
    IObjectPoolService& _pool;
    FeedbackSettings* _settings = nullptr;
};

} // namespace Velmora
