#pragma once
// World-space interface drawn over the 3D scene: SetOnTop gives an image (or raw image) a private copy
// of the material it renders with, whose depth test is `comparison`; with Always (the default) the
// image draws over every model, so a hint placed in the arena is never hidden behind a character or a
// stand. DrawImageOverEverything does it for its own image when it starts; WorldUiOverEverythingRecursively,
// when it wakes, for every image and raw image under it, inactive ones included (texts keep theirs).

#include "engine/effects/CompareFunction.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Graphic;
}

namespace Velmora {

namespace WorldUiExtensions {
void SetOnTop(engine::Graphic& image, engine::CompareFunction comparison = engine::CompareFunction::Always);
} // namespace WorldUiExtensions

class DrawImageOverEverything final : public engine::Behaviour {
public:
    // Authored.
    engine::CompareFunction comparison = engine::CompareFunction::Always;

protected:
    void Start() override;
};

class WorldUiOverEverythingRecursively final : public engine::Behaviour {
public:
    // Authored.
    engine::CompareFunction comparison = engine::CompareFunction::Always;

protected:
    void Awake() override;
};

} // namespace Velmora
