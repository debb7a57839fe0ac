#pragma once
// Base of the two score labels: shows a side's remaining score (never below 0) in the first text
// element among its children; every change after the first (the reset) punches the label, flashes its
// digits in flashColor back to their own colour, and shows "+points" of the goal in currentBonusText
// until that text's own punch ends. Listens through a Meta
// entity of its own, made when injected and destroyed with the label.

#include <cstdint>

#include "ecs/EntityRef.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

namespace Velmora {

class Contexts;
class MetaEntity;

class ScoreLabel : public engine::Behaviour {
public:
    engine::Text* currentBonusText = nullptr; // authored
    engine::Color flashColor{1, 1, 1, 1}; // authored

    // Shows a score change (the listener call of the subclass).
    void Show(std::int32_t value, std::int32_t lastBonus);

protected:
    MetaEntity* MakeListenerEntity(Contexts& contexts);
    void OnDestroy() override;

private:
    engine::Text* _text = nullptr;
    engine::Color _textColor{1, 1, 1, 1}; // the digits' own colour, taken at the reset
    bool _initialized = false;
    ecs::EntityRef<MetaEntity> _listenerEntity;
};

} // namespace Velmora
