#pragma once
// A flip-book over a texture sheet of uvTieX columns by uvTieY rows: every rendered frame it shows
// cell startingFrame + (int(time since the level loaded x fps) mod cells), by setting the "_MainTex"
// offset and scale of `material` (the shared asset: every user of it animates together). Cell 0 is
// the top-left one; cells run along a row, then down.
//   {"type": "SpriteAnimation", "uvTieX": 4, "uvTieY": 2, "fps": 10, "material": "FireSheet"}
// A sheet without cells or a missing material is reported when it starts, and the animation stays off.

#include "engine/effects/Material.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace Velmora {

class SpriteAnimation : public engine::Behaviour {
public:
    int uvTieX = 1;
    int uvTieY = 1;
    int fps = 10;
    engine::MaterialPtr material;
    int startingFrame = 0;

protected:
    void Start() override;
    void Update() override;

private:
    bool Validate();

    engine::Vector2 _size{1, 1};
    int _lastIndex = -1;
};

} // namespace Velmora
