#include "RoundTestSupport.h"

#include <memory>
#include <stdexcept>

#include "ecsgen/Contexts.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/gameplay/balls/BallConfig.h"
#include "game/gameplay/balls/BallService.h"
#include "game/gameplay/camera/CameraService.h"
#include "game/gameplay/input/InputConfig.h"
#include "game/gameplay/movement/MovementConfig.h"
#include "game/gameplay/takeover/TakeoverConfig.h"
#include "game/gameplay/enemy/EnemyConfig.h"
#include "game/gameplay/enemy/EnemyService.h"
#include "game/guidance/feedback/FeedbackInstaller.h"
#include "game/guidance/haptics/DeviceHapticFeedbackService.h"
#include "game/ui/hud/CollectFlights.h"

namespace roundtest {
namespace {

// Creating throws, so a test that unexpectedly spawns something stops there instead of going on
// with a bogus object, while clean-up and prewarming calls do nothing and can run freely.
class NoPool final : public Velmora::IObjectPoolService {
public:
    engine::SceneObject& Create(const std::shared_ptr<engine::Template>&, const engine::Vector3&,
                                const engine::Quaternion&) override {
        throw std::logic_error("this test has no object pool");
    }
    engine::SceneObject& Create(const std::shared_ptr<engine::Template>& prefab) override {
        // Never returns: the overload it calls throws, so both ways of creating fail with the same
        // message.
        return Create(prefab, engine::Vector3(0), engine::math::Identity());
    }
    void Destroy(engine::SceneObject&) override {}
    void Prewarm(const std::shared_ptr<engine::Template>&, int) override {}
    void Clear() override {}
    void Clean() override {}
};

} // namespace

void BindRoundServices(engine::di::Container& container, engine::Engine& engine) {
    using namespace Velmora;
    container.Bind<InputConfig>().FromInstance(std::make_shared<InputConfig>());
    container.Bind<MovementConfig>().FromInstance(std::make_shared<MovementConfig>());
    container.Bind<BallConfig>().FromInstance(std::make_shared<BallConfig>());
    container.Bind<TakeoverConfig>().FromInstance(std::make_shared<TakeoverConfig>());
    container.Bind<EnemyConfig>().FromInstance(std::make_shared<EnemyConfig>());
    container.Bind<CameraService>().FromInstance(std::make_shared<CameraService>(nullptr));
    container.Bind<engine::PhysicsWorld>().FromInstance(engine.GetModule<engine::PhysicsWorld>());
    container.Bind<engine::Physics2DWorld>().FromInstance(engine.GetModule<engine::Physics2DWorld>());
    // A test that needs real objects must bind its own pool before calling this function, since
    // the check runs only here.
    if (!container.HasBinding<IObjectPoolService>())
        container.Bind<IObjectPoolService>().FromInstance(std::make_shared<NoPool>());
    container.Bind<BallService>().AsSingle();
    container.Bind<EnemyService>().AsSingle();
    // Haptics get the shared contexts, not a set that a test creates for itself.
    container.Bind<IHapticFeedbackService>().FromInstance(
        std::make_shared<DeviceHapticFeedbackService>(Contexts::sharedInstance(), nullptr));
    FeedbackInstaller::Install(container, engine, FeedbackConfig{});
    // The core scene binds it for the collect feedback; no HUD is attached here.
    container.Bind<CollectFlights>().AsSingle();
}

} // namespace roundtest
