#pragma once
// The boot loading screen: when booting is done it fades its canvas group out (after `delay`, over
// `duration`, with `ease`) and then removes its own object.

#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace Velmora {

class BootLoadingScreenView final : public engine::Behaviour {
public:
    BootLoadingScreenView();

    engine::CanvasGroup* canvasGroup = nullptr;
    float duration;
    float delay;
    engine::Ease ease;

    void OnBootDone();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Velmora
