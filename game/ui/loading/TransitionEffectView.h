#pragma once
// The full-screen overlay played while a level loads: it shrinks from `fadeInFromScale` and turns
// from `fadeInFromRotation` degrees into place, fades in, then drives its material's "_Transition"
// float from 0 to 1 (the artwork). The show sequence runs on unscaled time and is kept for replays.
// A load shows it (FadeIn) and, when the load has finished, hides it (FadeOut) by playing the
// sequence backwards, but never before it has played `minimumShowTime` seconds of scaled time: an
// earlier FadeOut only schedules the close. While shown (playing or complete) the overlay blocks
// touches; rewound, it lets them through.

#include <memory>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/effects/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/AsyncOperation.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Velmora {

class TransitionEffectView final : public engine::Behaviour,
                                   public engine::di::Injectable<TransitionEffectView>,
                                   public IAnyLevelLoadingListener {
public:
    static inline const std::string TransitionProperty = "_Transition";

    // Authored.
    engine::Image* image = nullptr;
    engine::RectTransform* globalRectTransform = nullptr;
    engine::CanvasGroup* globalCanvas = nullptr;
    bool disableResetOnStart = false;
    float fadeInShapeAnimDuration = 0.4f;
    float fadeInFromScale = 8;
    engine::Ease fadeInScaleEase = engine::Ease::OutQuint;
    float fadeInAlphaDuration = 0.1f;
    float fadeInFromRotation = 80;
    engine::Ease fadeInRotationEase = engine::Ease::OutQuint;
    float fadeInArtOffset = 0.2f;
    float fadeInArtDuration = 0.25f;
    engine::Ease fadeInArtEase = engine::Ease::Linear;
    float minimumShowTime = 0.25f;

    void Init(Contexts& contexts);
    void OnAnyLevelLoading(MetaEntity* entity, const engine::AsyncOperation& task) override;

    void FadeIn();
    void FadeOut();

    bool IsPlaying() const { return _isPlaying; }
    bool IsCloseScheduled() const { return _closeScheduled; }
    float ShowTimer() const { return _showTimer; }
    const engine::SequencePtr& GetSequence() const { return _sequence; }
    // The private copy the artwork is drawn with.
    const engine::MaterialPtr& GetMaterial() const { return _material; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildSequence();
    void SetBlocking(bool blocking);
    void PlayBackwards();
    engine::Task<> ShowWhileLoading(engine::AsyncOperation task);

    float _showTimer = 0;
    bool _closeScheduled = false;
    bool _isPlaying = false;
    float _rotation = 0;
    engine::SequencePtr _sequence;
    engine::MaterialPtr _material;
    ecs::EntityRef<MetaEntity> _myEntity;
};

} // namespace Velmora
