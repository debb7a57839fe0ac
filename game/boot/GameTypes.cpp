/*
 * Fills the type registry in one pass: RegisterGameTypes hands the same registry to the engine's
 * registration functions and then to the game's, one per area. The boot area's own list is
 * RegisterBootTypes, which ties each name used in data to a C++ class and its authored members.
 * The pass has to be over before game data is loaded, since loading looks types up by these names.
 */
#include "game/boot/GameTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/di/SceneContext.h"
#include "engine/effects/EffectsTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/SceneTypes.h"
#include "engine/tween/TweenRegistration.h"
#include "engine/ui/UiTypes.h"
#include "game/boot/AppEventsInstaller.h"
#include "game/boot/ApplicationEventManager.h"
#include "game/boot/BootInstaller.h"
#include "game/boot/BootLoadingScreenView.h"
#include "game/boot/BootStrapper.h"
#include "game/boot/CoreInstaller.h"
#include "game/boot/FixedStepSystems.h"
#include "game/shared/loop/FrameTimer.h"
#include "game/boot/GameController.h"
#include "game/boot/SkyvaultInitializer.h"
#include "game/shared/loop/UpdateManager.h"
#include "game/boot/UpdateManagerInstaller.h"
#include "game/boot/VariableStepSystems.h"
#include "game/common/CommonTypes.h"
#include "game/common/devtools/DevelopmentOnly.h"
#include "game/common/pooling/PoolingTypes.h"
#include "game/devtools/DevToolsTypes.h"
#include "game/ecs/binding/BindingTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/gameplay/enemy/ContactTypes.h"
#include "game/guidance/GuidanceTypes.h"
#include "game/guidance/tutorial/TutorialTypes.h"
#include "game/meta/collectibles/CollectibleTypes.h"
#include "game/meta/offers/OfferTypes.h"
#include "game/meta/resources/ResourceTypes.h"
#include "game/meta/skins/SkinTypes.h"
#include "game/services/analytics/AnalyticsTypes.h"
#include "game/services/abtest/ABTestTypes.h"
#include "game/services/localization/LocalizationTypes.h"
#include "game/ui/GameUiTypes.h"

namespace Velmora {
namespace {

// The strings are what data files refer to, so a C++ member can be renamed freely, while changing
// a string also means changing the data that uses it.
void RegisterBootTypes(engine::TypeRegistry& r) {
    // BootInstaller and CoreInstaller derive from InstallerAsset and are therefore registered as
    // assets; the other types in this function are components placed on scene objects.
    r.Asset<BootInstaller>("BootInstaller");
    r.Asset<CoreInstaller>("CoreInstaller");
    r.Component<AppEventsInstaller>("AppEventsInstaller")
        .Field("applicationEventManager", &AppEventsInstaller::applicationEventManager);
    r.Component<UpdateManagerInstaller>("UpdateManagerInstaller")
        .Field("updateManager", &UpdateManagerInstaller::updateManager);
    r.Component<ApplicationEventManager>("ApplicationEventManager");
    // Only the scene names are authored. The boot operations are left out because they arrive
    // through Init.
    r.Component<BootStrapper>("BootStrapper")
        .Field("coreScene", &BootStrapper::coreScene)
        .Field("additionalScenesToLoad", &BootStrapper::additionalScenesToLoad);
    r.Component<SkyvaultInitializer>("SkyvaultInitializer").Field("bootStrapper", &SkyvaultInitializer::bootStrapper);
    // Has no fields: the trees, the clock and the container are all passed to Init by injection.
    r.Component<GameController>("GameController");
    // Min applies to the field named just before it, so duration and delay have a lower bound of
    // 0, with 0 itself allowed. canvasGroup may stay null: the view then removes its object at
    // once, without a fade.
    r.Component<BootLoadingScreenView>("BootLoadingScreenView")
        .Field("canvasGroup", &BootLoadingScreenView::canvasGroup)
        .Field("duration", &BootLoadingScreenView::duration)
        .Min(0)
        .Field("delay", &BootLoadingScreenView::delay)
        .Min(0)
        .Field("ease", &BootLoadingScreenView::ease);
    r.Component<UpdateManager>("UpdateManager");
    r.Component<DevelopmentOnly>("DevelopmentOnly");
}

} // namespace

// A new type belongs in the function of its area; a new area needs its own call here, after the
// engine's.
void RegisterGameTypes(engine::TypeRegistry& registry) {
    // The engine's authored components first: the game's types build on them.
    engine::di::RegisterDiTypes(registry);
    engine::RegisterSceneTypes(registry);
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterNavigationTypes(registry);
    engine::RegisterAnimationTypes(registry);
    engine::RegisterEffectsTypes(registry);
    engine::RegisterUiTypes(registry);
    engine::RegisterTweenTypes(registry);
    RegisterCommonTypes(registry);
    // Follows the engine's calls because BootLoadingScreenView has fields of the engine types
    // CanvasGroup and Ease.
    RegisterBootTypes(registry);
    RegisterBindingTypes(registry);
    RegisterPoolingTypes(registry);
    RegisterFlowTypes(registry);
    RegisterGameplayTypes(registry);
    RegisterContactTypes(registry);
    RegisterResourceTypes(registry);
    RegisterCollectibleTypes(registry);
    RegisterSkinTypes(registry);
    RegisterOfferTypes(registry);
    RegisterTutorialTypes(registry);
    RegisterAnalyticsTypes(registry);
    RegisterGuidanceTypes(registry);
    RegisterLocalizationTypes(registry);
    RegisterABTestTypes(registry);
    RegisterGameUiTypes(registry);
    RegisterDevToolsTypes(registry);
}

} // namespace Velmora
