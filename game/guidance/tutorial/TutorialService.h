#pragma once
// The tutorial's shared operations: the step showing (at most one, on the Tutorial entity) and the
// stored "completed" flags.

#include <optional>

#include "ecsgen/Contexts.h"
#include "game/shared/TutorialStep.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

class TutorialService {
public:
    TutorialService(Contexts& contexts, IStorageService& storage) : _contexts(contexts), _storage(storage) {}

    std::optional<TutorialStep> Current() const;
    bool IsShowing() const { return Current().has_value(); }
    bool IsShowing(TutorialStep step) const { return Current() == step; }
    // Shows `step`, replacing whatever shows.
    void Show(TutorialStep step);
    // Removes the step showing, if any.
    void Hide();

    bool IsCompleted(TutorialStep step) const;
    void Complete(TutorialStep step);

    // The stored flag's key of a step.
    static const char* FlagKey(TutorialStep step);
    // The ball positions of the swipe-to-attack set-up in zone 1, level 0.
    static constexpr float AttackBallX = 3.0f, AttackBallY = 0.99f, AttackBallZ = -1.86f;

private:
    MetaEntity* TutorialEntity();
    Contexts& _contexts;
    IStorageService& _storage;
};

} // namespace Velmora
