#pragma once
// The dialog's look: the background sprites of its buttons (a single button is blue; in a row the
// last one is green). The sprites are white shapes, so each comes with the tint that colours it.

#include <memory>

#include "engine/data/Asset.h"
#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"

namespace Velmora {

class ModalConfig final : public engine::Asset {
public:
    std::shared_ptr<engine::Sprite> buttonGreen;
    std::shared_ptr<engine::Sprite> buttonBlue;
    engine::Color greenColor{0.22f, 0.72f, 0.36f, 1.0f};
    engine::Color blueColor{0.16f, 0.42f, 0.86f, 1.0f};
};

} // namespace Velmora
