/*
 * Reads the game state from the meta context each frame and makes at most one successful button
 * press. A decided level is counted once, then the chest room's steps run, and the continue button
 * is tried when they have nothing to press. Every press goes through Press, so all buttons share
 * one time limit.
 */
#include "tools/soak/SoakPilot.h"

#include <fmt/format.h>

#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiEventSystem.h"
#include "game/meta/offers/ChestRoom.h"
#include "game/shared/GameState.h"

namespace Velmora {

void SoakPilot::BeforeFrame(double now) {
    auto& meta = Contexts::sharedInstance().meta;
    _inMainMenu = false;
    if (!meta.hasGameState()) return;
    const GameState state = meta.gameState()->current;
    const GameResult result = meta.hasGameResult() ? meta.gameResult()->value : GameResult::None;
    if (state == GameState::GameOver && result != GameResult::None) {
        // The GameOver state lasts for many frames. _decided lets the first of them count the
        // level and restart the chest steps, and it stays set until the state changes.
        if (!_decided) {
            (result == GameResult::Success ? _won : _lost) += 1;
            _chestStep = 0;
            _stepSince = now;
        }
        _decided = true;
        if (VisitChestRoom(now)) return;
        Press("ContinueButton", now);
        return;
    }
    if (state != GameState::GameOver) _decided = false;
    if (state == GameState::MainMenu && !meta.hasLevelLoading()) {
        _inMainMenu = true;
        Press("StartButton", now);
    }
}

bool SoakPilot::VisitChestRoom(double now) {
    constexpr int ChestCount = ChestRoom::ChestCount;
    // A button that stays hidden (a room that closed itself, an opened chest taken away) is given up
    // after a few seconds, so the run never waits on it.
    const bool givenUp = now - _stepSince > 5.0;
    if (_chestStep == 0) {
        // Press also returns false within a second of the last press, but the continue button is
        // refused in that frame too, so an offer isn't skipped for that reason.
        if (Press("OfferChestRoomButton", now)) {
            ++_chestRooms;
            _chestStep = 1;
            _stepSince = now;
            return true;
        }
        return false; // not offered: on to the continue button
    }
    if (_chestStep <= ChestCount) {
        if (Press(fmt::format("Chest{}", _chestStep).c_str(), now) || givenUp) ++_chestStep, _stepSince = now;
        return true;
    }
    if (_chestStep == ChestCount + 1) {
        if (Press("ChestRoomCloseButton", now) || givenUp) ++_chestStep, _stepSince = now;
        return true;
    }
    return false;
}

bool SoakPilot::Press(const char* button, double now) {
    if (now - _lastPress < 1.0) return false;
    if (!_engine.GetModule<engine::UiEventSystem>().ClickButton(button)) return false;
    _lastPress = now;
    return true;
}

} // namespace Velmora
