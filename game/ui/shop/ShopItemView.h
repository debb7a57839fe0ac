#pragma once
// One skin's button on a shop page. The page hands it a skin (Skin set: its preview model is built
// under previewPivot, hidden, on the "UI" layer) and a state; the state objects show which state it
// is in (owned, locked, highlighted by the lottery, worn) and the preview shows while owned or worn.
// A tap selects the skin on its page and, when owned, wears it; a change of the worn skin while the
// window is open updates the state. The A/B gate: the item works only when "the current variant is
// one of `tests`" equals `enable`; an item that does not work ignores injection and states, and its
// page leaves it out.

#include <memory>
#include <vector>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/effects/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Object.h"
#include "game/shared/IHapticFeedbackService.h"
#include "game/shared/ISoundService.h"
#include "game/meta/skins/SkinService.h"
#include "game/services/abtest/ABTestConfigMap.h"

namespace engine {
class Button;
class Renderer;
class ParticleSystem;
class SceneObject;
} // namespace engine

namespace Velmora {

class ConfigVariant;
class ItemTokensView;
class ShopPageView;
class Skin;
class Window;

class ShopItemView : public engine::Behaviour,
                     public engine::di::Injectable<ShopItemView>,
                     public IAnyCurrentSkinListener {
public:
    enum class State : std::int32_t { Unlocked = 0, Locked = 1, Lottery = 2, Active = 3 };

    // Authored.
    engine::SceneObject* unlocked = nullptr;
    engine::SceneObject* locked = nullptr;
    engine::SceneObject* lottery = nullptr;
    engine::SceneObject* active = nullptr;
    engine::SceneObject* selected = nullptr;
    ItemTokensView* tokens = nullptr;
    engine::SceneObject* previewPivot = nullptr;
    engine::ParticleSystem* unlockedParticle = nullptr;
    std::vector<std::shared_ptr<ConfigVariant>> tests;
    bool enable = false;
    engine::MaterialPtr lockedMaterial;

    void Init(Contexts& contexts, SkinService& skinService, IHapticFeedbackService& haptics, ISoundService& sounds,
              ABTestConfigMap& configMap);

    bool IsWorking() const;
    virtual void SetState(State state);
    State GetState() const { return _myState; }
    void Click();
    // Raises the page's OnElementSelected with this item's skin.
    void Select();
    const Skin* GetSkin() const { return _skin; }
    void SetSkin(const Skin* skin);
    void EnablePreview(bool enabled);
    engine::SceneObject* Preview() const { return _skinPreview.Get(); }
    bool IsSelected() const;
    void OnElementSelected(const Skin* skin);
    void WindowClosed(Window* window);
    void OnAnyCurrentSkin(MetaEntity* entity, const Skin* value) override;
    void OnCurrentSkin(const Skin* skin);
    void ChangeMaterial(bool isLocked);

protected:
    void OnDetached() override;

    // The state objects for `state` (unlocked, locked, lottery and active each shown exactly in theirs).
    void ShowStateObjects(State state);
    void RefreshTokens();
    bool LotteryRuns() const;
    void PulseSelection();
    void PlayUnlocked();

    State _myState = State::Locked;
    const Skin* _skin = nullptr;
    SkinService* _skinService = nullptr;
    IHapticFeedbackService* _hapticFeedback = nullptr;
    ISoundService* _sounds = nullptr;
    ABTestConfigMap* _configMap = nullptr;
    engine::WeakRef<Window> _window;
    bool _injected = false; // working and injected

private:
    void BuildPreview(const Skin& skin);

    engine::Button* _button = nullptr;
    ShopPageView* _page = nullptr;
    int _uiLayer = 0;
    int _clickListener = 0;

    engine::WeakRef<engine::SceneObject> _skinPreview;
    std::vector<engine::Renderer*> _skinRenderer; // mesh renderers, skinned or not
    std::vector<engine::MaterialPtr> _templateMaterials; // per renderer, as instantiated
    engine::MaterialPtr _defaultMaterial;
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
