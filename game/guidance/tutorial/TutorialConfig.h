#pragma once
// The tutorial's switches. ballCaptureStep schedules the ball-capture step, which only makes sense
// while the capture takeover runs (keep both switches alike in a configuration).

#include "engine/data/Asset.h"

namespace Velmora {

class TutorialConfig final : public engine::Asset {
public:
    bool ballCaptureStep = false;
};

} // namespace Velmora
