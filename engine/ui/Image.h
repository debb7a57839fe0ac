#pragma once
// A UI image of a sprite tinted by `color`. A filled image shows the fraction `fillAmount` (0..1) of
// itself, cut by `fillMethod` from `fillOrigin` (progress bars and rings).

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image final : public Graphic, public LayoutInput {
public:
    // Authored.
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;

    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // Marks the UI layout dirty (the preferred size is the sprite's).
    void SetSprite(std::shared_ptr<Sprite> newSprite);

    // The sprite's size in pixels divided by the canvas scale is not known here: the sprite's pixel size.
    Vector2 PreferredSize() const override;

protected:
    void OnAttached() override { WatchLayout(*this); }
    void OnDetached() override { UnwatchLayout(); }
    bool TakeLayoutChange() override { return Differs(_seenSprite, sprite.get()); }

private:
    const Sprite* _seenSprite = nullptr;
};

} // namespace engine
