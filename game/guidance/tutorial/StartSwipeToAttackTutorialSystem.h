#pragma once
// Entering gameplay in zone 1, level 0 (no level request or load under way): once SwipeToAttack was
// completed, two extra balls at (−3, 0.99, −1.86) and (3, 0.99, −1.86); before that the step
// SwipeToAttack (replacing DragToMove if that was just shown).

#include "engine/di/Container.h"
#include "game/flow/state/EnterGameStateSystem.h"
#include "game/guidance/tutorial/ITutorialBalls.h"
#include "game/guidance/tutorial/TutorialService.h"

namespace Velmora {

class StartSwipeToAttackTutorialSystem final : public EnterGameStateSystem,
                                               public engine::di::Injectable<StartSwipeToAttackTutorialSystem> {
public:
    explicit StartSwipeToAttackTutorialSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}
    void Init(TutorialService& tutorial, ITutorialBalls& balls) {
        _tutorial = &tutorial;
        _balls = &balls;
    }

protected:
    void OnEnter(GameState previous) override;

private:
    TutorialService* _tutorial = nullptr;
    ITutorialBalls* _balls = nullptr;
};

// The two balls of the swipe-to-attack set-up.
void SpawnSwipeToAttackBalls(ITutorialBalls& balls);

} // namespace Velmora
