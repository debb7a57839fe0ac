/*
 * Passes the speeds, the lying and get-up times and some of the thresholds to NotNegative, each
 * with its field name for the report; the force fields are not tested here, so their sign is the
 * asset's own choice.
 */
#include "game/gameplay/movement/MovementConfig.h"

#include "game/gameplay/ConfigChecks.h"

namespace Velmora {

void MovementConfig::OnLoaded() {
    using namespace ConfigChecks;
    NotNegative(*this, "playerSpeed", playerSpeed);
    NotNegative(*this, "playerRotationSpeed", playerRotationSpeed);
    NotNegative(*this, "playerMinSwipeMagnitudeToTackle", playerMinSwipeMagnitudeToTackle);
    NotNegative(*this, "lyingTime", lyingTime);
    NotNegative(*this, "getUpTimeFromBelly", getUpTimeFromBelly);
    NotNegative(*this, "getUpTimeFromBack", getUpTimeFromBack);
    NotNegative(*this, "knockoutMagnetMinDistToShoot", knockoutMagnetMinDistToShoot);
    NotNegative(*this, "groundCheckDistance", groundCheckDistance);
}

} // namespace Velmora
