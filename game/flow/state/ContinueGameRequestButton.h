#pragma once
// The game-over screen's continue: resumes and requests the next load (the next level after a win,
// the same level otherwise). It takes no click while a load is requested or running, so a second tap
// cannot start a second load.

#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/flow/pause/PauseService.h"

namespace Velmora {

class ContinueGameRequestButton final : public engine::Behaviour,
                                        public engine::di::Injectable<ContinueGameRequestButton> {
public:
    void Init(Contexts& contexts, PauseService& pauseService);
    void Click();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Contexts* _contexts = nullptr;
    PauseService* _pauseService = nullptr;
    int _clickListener = 0;
};

} // namespace Velmora
