/*
 * Turns level time into a cell index and writes that cell's offset and scale to the material.
 * Start validates the fields and derives the cell size first, because Update divides by the column
 * and cell counts.
 */
#include "game/common/engine/SpriteAnimation.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/common/engine/LevelLoadClock.h"
#include "game/common/engine/ShaderParams.h"
#include "game/common/engine/TransformExtensions.h"

namespace Velmora {

bool SpriteAnimation::Validate() {
    auto report = [&](const char* field, const std::string& problem) {
        engine::Log::Error("SpriteAnimation on {}: field {}: {}; the animation is off",
                           TransformExtensions::GetScenePath(GetTransform()), field, problem);
        SetEnabled(false);
        return false;
    };
    if (uvTieX < 1) return report("uvTieX", fmt::format("must be at least 1, found {}", uvTieX));
    if (uvTieY < 1) return report("uvTieY", fmt::format("must be at least 1, found {}", uvTieY));
    if (!material) return report("material", "no material is set");
    return true;
}

void SpriteAnimation::Start() {
    if (!Validate()) return;
    _size = {1.0f / static_cast<float>(uvTieX), 1.0f / static_cast<float>(uvTieY)};
    // Creates the clock now; left to the first Update, it would count from that later moment.
    GetEngine().GetModule<LevelLoadClock>();
}

void SpriteAnimation::Update() {
    float time = GetEngine().GetModule<LevelLoadClock>().TimeSinceLevelLoad();
    // With 4 by 2 cells, fps 10 and startingFrame 0, 1.35 s gives int(13.5) % 8 = 5.
    int index = startingFrame + static_cast<int>(time * static_cast<float>(fps)) % (uvTieX * uvTieY);
    if (index == _lastIndex) return;
    // Offsets grow upward while rows count downward, hence the subtraction. Cell 5 of a 4 by 2
    // sheet is column 1, row 1: x = 0.25, y = 1 - 0.5 - 0.5 = 0.
    engine::Vector2 offset{_size.x * static_cast<float>(index % uvTieX),
                           1.0f - _size.y - _size.y * static_cast<float>(index / uvTieX)};
    material->SetTextureOffset(ShaderParams::mainTexture, offset);
    material->SetTextureScale(ShaderParams::mainTexture, _size);
    _lastIndex = index;
}

} // namespace Velmora
