#pragma once
// On a level's context object: while the level's scene is built (before anything in it wakes) it
// checks that the level holds what a round needs — the basket with its score trigger and magnet
// point, the player with its hands, column base and pickup detector, the player's spawn point and at
// least one ball spawn point, whether authored in the level or in a template it uses. A missing
// piece fails the level's load with one error naming the scene and every missing object, and
// nothing of the scene stays loaded. So does a level with two players, baskets or spawn points of one
// side, or with the player, the basket, a spawn point or a shooting spot outside the field's floor
// ("Field/Floor"), below it or inside one of the field's walls. It binds nothing.

#include <string>
#include <vector>

#include "engine/di/Installer.h"

namespace engine {
class SceneObject;
}

namespace Velmora {

class LevelContentCheck final : public engine::di::MonoInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;

    // What the objects under `roots` lack for a round, one phrase per missing object; empty when
    // nothing is missing.
    static std::vector<std::string> Missing(const std::vector<engine::SceneObject*>& roots);
    // What stands where a round cannot use it, one phrase per object; empty when all is in place.
    static std::vector<std::string> Misplaced(const std::vector<engine::SceneObject*>& roots);
};

} // namespace Velmora
