/*
 * Keeps the intro key of the current level and shows it in a timed panel when the game state turns
 * to Gameplay. The level listener stores the key, the state listener shows or hides, and Update
 * counts the time. _shownFor is both timer and flag. The key must arrive before the Gameplay
 * change, because it is read only then.
 */
#include "game/ui/hud/LevelIntroView.h"

#include <fmt/format.h>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/flow/levels/LevelConfig.h"
#include "game/services/localization/CommonLocalizationKeys.h"
#include "game/services/localization/LocalizeLabel.h"
#include "game/ui/UiProblems.h"

namespace Velmora {

void LevelIntroView::Init(Contexts& contexts, LevelService& levelService) {
    _levelService = &levelService;
    if (!panel) UiProblems::Report(GetSceneObject(), "LevelIntroView", "panel", "not set");
    if (!title) UiProblems::Report(GetSceneObject(), "LevelIntroView", "title", "not set");
    if (!news) UiProblems::Report(GetSceneObject(), "LevelIntroView", "news", "not set");
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyCurrentLevelListener(this);
    listener->AddAnyGameStateListener(this);
    _listener = listener;
    // A level set before this listener existed is picked up here.
    if (contexts.meta.hasCurrentLevel())
        OnAnyCurrentLevel(nullptr, contexts.meta.currentLevel()->number, contexts.meta.currentLevel()->levelConfig);
    Hide();
}

void LevelIntroView::OnAnyCurrentLevel(MetaEntity*, std::int32_t, const LevelConfig* levelConfig) {
    _intro = levelConfig ? levelConfig->intro : std::string();
}

void LevelIntroView::OnAnyGameState(MetaEntity*, GameState current, GameState) {
    // Every change to another state hides the panel at once, even before its time is up.
    if (current == GameState::Gameplay && !_intro.empty()) Show();
    else Hide();
}

void LevelIntroView::Show() {
    if (!panel || !title || !news) return;
    panel->SetActive(true);
    // "LEVEL" and the number as a literal part: the label joins them (see LocalizeLabel).
    title->SetLocalizedText(fmt::format("{} + \" {}\"", CommonLocalizationKeys::LEVEL, _levelService->GetTotalCompletedLevels() + 1));
    news->SetLocalizedText(_intro);
    // Zero starts the count in Update, and showing again restarts it.
    _shownFor = 0;
}

void LevelIntroView::Update() {
    if (_shownFor < 0) return;
    _shownFor += GetEngine().GetTime().DeltaTime();
    if (_shownFor >= showSeconds) Hide();
}

void LevelIntroView::Hide() {
    _shownFor = -1;
    if (panel) panel->SetActive(false);
}

void LevelIntroView::OnDestroy() {
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
