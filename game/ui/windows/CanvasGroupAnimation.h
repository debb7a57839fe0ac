#pragma once
// How a window's group comes and goes (configuration assets, data/assets/ui/animations/). Used by
// AnimateWindowOpenClose: Initialize once for a group, then Animate on each open or close. Both run on
// unscaled time, so a screen opened while the game is paused still animates.
//
// CanvasGroupFadeAnimation: fades the group in (from 0 when it shows anything) or out (from 1), linear,
// over `duration`.
// CanvasGroupBouncyAnimation: Initialize keeps, per group, a paused reusable sequence that fades the
// group from 0 to the opacity it had then and scales it from `bounceSize` to the scale it had then with
// an out-elastic ease; Animate restarts it (nothing for a group never initialised).
// A new animation of a group stops the one running on it, so a window reopened while it fades out
// does not flicker between the two.

#include <cstdint>
#include <unordered_map>

#include "engine/data/Asset.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
}

namespace Velmora {

class CanvasGroupAnimation : public engine::Asset {
public:
    virtual void Initialize(engine::CanvasGroup& group) = 0;
    virtual void Animate(engine::CanvasGroup& group) = 0;

protected:
    static constexpr const char* FadeId = "CanvasGroupFade";
    static constexpr const char* BounceId = "CanvasGroupBounce";
    // Ends this family's tweens on the group: fades are killed, kept sequences paused.
    static void StopRunning(engine::CanvasGroup& group);
};

class CanvasGroupFadeAnimation final : public CanvasGroupAnimation {
public:
    // Authored.
    float duration = 0.2f;
    bool isIn = true;

    void Initialize(engine::CanvasGroup&) override {}
    void Animate(engine::CanvasGroup& group) override;
};

class CanvasGroupBouncyAnimation final : public CanvasGroupAnimation {
public:
    // Authored.
    float fadeDuration = 0.15f;
    float bounceDuration = 0.5f;
    float bounceSize = 0.8f;

    void Initialize(engine::CanvasGroup& group) override;
    void Animate(engine::CanvasGroup& group) override;
    bool IsInitialized(const engine::CanvasGroup& group) const;

private:
    // By the group's instance id; a sequence whose group is gone was killed with it and is remade.
    std::unordered_map<std::uint64_t, engine::SequencePtr> _tweenCache;
};

} // namespace Velmora
