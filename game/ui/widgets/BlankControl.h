#pragma once
// A graphic that draws nothing but is hit by the pointer like any other: an invisible touch catcher
// (the play field's swipe area) or blocker. The renderer draws images, raw images and texts only.

#include "engine/ui/Graphic.h"

namespace Velmora {

class BlankControl final : public engine::Graphic {};

} // namespace Velmora
