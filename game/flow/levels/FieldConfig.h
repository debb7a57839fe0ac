#pragma once
// Tuning of one level's field.

#include <memory>
#include <string>

#include "engine/data/Asset.h"
#include "engine/effects/Texture.h"

namespace Velmora {

class EnemyConfig;

class FieldConfig final : public engine::Asset {
public:
    float DoublePointsThreshold = 6;   // shots from at least this far score 2
    float TriplePointsThreshold = 10;  // and from at least this far 3
    int winConditionScoreCount = 6;    // the score each side counts down from
    std::shared_ptr<engine::Texture> colorTheme; // the court's texture on this field; none: the authored one
    bool enemyRespawn = true;
    bool ballRespawn = true;
    std::shared_ptr<EnemyConfig> enemyConfig; // the opponent on this field; none: the configuration's

    // The point distances must rise (2 points from Double on, 3 beyond Triple): otherwise both keep
    // their defaults, logged with the file and the field.
    void OnLoaded() override;
};

} // namespace Velmora
