#pragma once

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

// First-time hints: each step starts when its situation first arises and ends when the player does
// what it asks; a completed step is stored and never shown again. Runs every rendered frame.
class TutorialSystem final : public InjectableFeature {
public:
    explicit TutorialSystem(Contexts& contexts);
};

} // namespace Velmora
