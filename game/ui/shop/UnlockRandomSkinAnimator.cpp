/*
 * Plays the lottery over a page's items and hands the already chosen winner to a callback.
 * AnimateDraw stores the draw and starts Run, which goes through the flicker and the final blink
 * using timed waits. Both the natural end and ForceFinish go through Finish, where _isAnimating
 * makes sure the callback runs once per draw. The random source affects only which candidates
 * flicker, not who wins.
 */
#include "game/ui/shop/UnlockRandomSkinAnimator.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tasks/Waits.h"
#include "game/meta/skins/Skin.h"
#include "game/ui/UiEvents.h"

namespace Velmora {

void UnlockRandomSkinAnimator::AnimateDraw(const std::vector<ShopItemView*>& shopItems, std::vector<const Skin*> lockedSkins,
                                           const Skin& skinToUnlock, std::function<void(const Skin&)> callback) {
    // Must come before the fields are overwritten, so that the earlier draw's callback still gets
    // its own winner.
    if (_isAnimating) ForceFinish();
    _shopItems = shopItems;
    _lockedSkins = std::move(lockedSkins);
    if (_lockedSkins.empty()) _lockedSkins.push_back(&skinToUnlock);
    _skinToUnlock = &skinToUnlock;
    _callback = std::move(callback);
    _lastHighlited = nullptr;
    _timePassed = 0;
    _frameTime = startEndTime.x;
    _isAnimating = true;
    UiEvents::Of(GetEngine()).LotteryStarted(skinToUnlock.rarity, _lockedSkins);
    // The winner was granted (and, once unlocked, worn) at the tap: its tile looks locked like every
    // other candidate's until the lottery reveals it.
    for (const Skin* candidate : _lockedSkins) Highlight(candidate, ShopItemView::State::Locked);
    _routine = StartRoutine(Run());
}

// Draws again until the result differs from the last highlight. The size check ends the loop for a
// single candidate, which could otherwise only repeat itself. AnimateDraw keeps the list from
// being empty.
const Skin* UnlockRandomSkinAnimator::PickCandidate() const {
    auto pick = [&] {
        const int index = _random ? _random->Range(0, static_cast<int>(_lockedSkins.size())) : 0;
        return _lockedSkins[static_cast<std::size_t>(index)];
    };
    const Skin* picked = pick();
    while (picked == _lastHighlited && _lockedSkins.size() > 1) picked = pick();
    return picked;
}

engine::Task<> UnlockRandomSkinAnimator::Run() {
    for (;;) {
        const Skin* picked = PickCandidate();
        if (_lastHighlited) Highlight(_lastHighlited, ShopItemView::State::Locked);
        Highlight(picked, ShopItemView::State::Lottery);
        _lastHighlited = picked;
        co_await engine::WaitForSeconds(_frameTime);
        _timePassed += _frameTime;
        const float progress = time > 0 ? std::clamp(_timePassed / time, 0.0f, 1.0f) : 1.0f;
        // With the defaults, the first hold is 0.05 s and the next 0.05 + 0.25 * (0.05 / 1.6),
        // about 0.058 s. The flicker stops after 13 highlights at about 1.79 s, since the hold
        // that crosses `time` is played out.
        _frameTime = startEndTime.x + (startEndTime.y - startEndTime.x) * progress;
        if (_lockedSkins.size() <= 1 || _timePassed >= time) break;
    }
    _finalTimePassed = 0;
    Highlight(_lastHighlited, ShopItemView::State::Locked);
    for (;;) {
        Highlight(_skinToUnlock, ShopItemView::State::Locked);
        co_await engine::WaitForSeconds(finalBlinkTimeBetween / 2);
        Highlight(_skinToUnlock, ShopItemView::State::Lottery);
        co_await engine::WaitForSeconds(finalBlinkTimeBetween / 2);
        // With the defaults, 0.8 s at 0.2 s a cycle makes four blinks.
        _finalTimePassed += finalBlinkTimeBetween;
        // A non-positive cycle would never reach the end.
        if (_finalTimePassed >= finalBlinkTime || finalBlinkTimeBetween <= 0) break;
    }
    // Cleared before Finish, because the callback may start a new draw whose routine id must not
    // be wiped afterwards.
    _routine = 0;
    Finish();
}

void UnlockRandomSkinAnimator::Highlight(const Skin* skin, ShopItemView::State state) {
    if (!skin) return;
    if (state == ShopItemView::State::Lottery) UiEvents::Of(GetEngine()).LotteryHighlighted(*skin);
    for (ShopItemView* item : _shopItems)
        if (item->GetSkin() == skin) item->SetState(state);
}

bool UnlockRandomSkinAnimator::TryForceFinish() {
    if (!_isAnimating) return false;
    ForceFinish();
    return true;
}

void UnlockRandomSkinAnimator::ForceFinish() {
    if (_routine != 0) StopRoutine(_routine);
    _routine = 0;
    Finish();
}

// The flag drops before the callback runs, so a draw started from it is not taken for one still
// running.
void UnlockRandomSkinAnimator::Finish() {
    if (!_isAnimating) return;
    _isAnimating = false;
    // The callback may start the next draw: hand it over first.
    std::function<void(const Skin&)> callback = std::move(_callback);
    _callback = nullptr;
    if (_skinToUnlock) UiEvents::Of(GetEngine()).LotteryEnded(*_skinToUnlock);
    if (callback && _skinToUnlock) callback(*_skinToUnlock);
}

} // namespace Velmora
