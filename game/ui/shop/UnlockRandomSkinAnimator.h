#pragma once
// The lottery of a shop draw, in scaled game time. Flicker: a random candidate other than the last one
// is highlighted (Lottery) and the last one dimmed (Locked), held for an interval that grows linearly
// from startEndTime.x to startEndTime.y over `time` seconds of highlights; with one candidate it is
// highlighted once. Then the winner blinks (Locked, Lottery, each half of finalBlinkTimeBetween) until
// finalBlinkTime has passed, and the callback gets the winner. ForceFinish ends it at once with the same
// winner. Highlighting a skin sets the state of every item on the page showing it.

#include <functional>
#include <vector>

#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/ui/shop/ShopItemView.h"
#include "engine/core/Random.h"

namespace Velmora {

class Skin;

class UnlockRandomSkinAnimator final : public engine::Behaviour, public engine::di::Injectable<UnlockRandomSkinAnimator> {
public:
    // Authored.
    float time = 1.6f;
    engine::Vector2 startEndTime{0.05f, 0.3f};
    float finalBlinkTime = 0.8f;
    float finalBlinkTimeBetween = 0.2f;

    void Init(engine::Random& random) { _random = &random; }

    void AnimateDraw(const std::vector<ShopItemView*>& shopItems, std::vector<const Skin*> lockedSkins, const Skin& skinToUnlock,
                     std::function<void(const Skin&)> callback);
    // Ends a running lottery now (the callback runs); false when none runs.
    bool TryForceFinish();
    void ForceFinish();
    bool IsAnimating() const { return _isAnimating; }
    // The interval the next highlight is held for.
    float FrameTime() const { return _frameTime; }

private:
    engine::Task<> Run();
    void Highlight(const Skin* skin, ShopItemView::State state);
    const Skin* PickCandidate() const;
    void Finish();

    engine::Random* _random = nullptr;
    std::vector<ShopItemView*> _shopItems;
    std::vector<const Skin*> _lockedSkins;
    const Skin* _skinToUnlock = nullptr;
    const Skin* _lastHighlited = nullptr;
    std::function<void(const Skin&)> _callback;
    float _timePassed = 0;
    float _frameTime = 0;
    float _finalTimePassed = 0;
    bool _isAnimating = false;
    RoutineId _routine = 0;
};

} // namespace Velmora
