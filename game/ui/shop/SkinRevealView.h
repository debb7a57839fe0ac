#pragma once
// The reveal of a draw's skin, over the shop once its lottery ended: the won skin's model (from the
// object pool, on the "UI" layer, dark while it still needs draws), its name and rarity in the rarity's
// colour, animated in (the card springs up, the model grows and spins to a stop, rays turn behind it).
// The draw itself was decided, paid and granted at the tap, and a skin it unlocked is worn from then
// on: the reveal only shows it. Once the animation settles the player keeps it on (wearButton) or puts
// the skin worn before the draw back on (notNowButton); a draw that only added a token shows the
// progress and okButton. While the lottery runs the shop's preview keeps the skin worn before the tap,
// so nothing gives the result away early. Closing the shop ends the reveal with the skin as it is. With
// reduced motion chosen the card only fades in, the model standing still.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/effects/Material.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/meta/skins/Rarity.h"
#include "game/meta/skins/SkinService.h"
#include "game/shared/FeedbackSettings.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Renderer;
class SceneObject;
class Text;
} // namespace engine

namespace Velmora {

class CurrentSkinPreview;
class LocalizeLabel;
class Skin;
class Window;

class SkinRevealView final : public engine::Behaviour, public engine::di::Injectable<SkinRevealView> {
public:
    // Authored.
    engine::SceneObject* card = nullptr;
    engine::SceneObject* rays = nullptr;
    engine::SceneObject* pivot = nullptr; // the model hangs here
    LocalizeLabel* title = nullptr;
    LocalizeLabel* nameLabel = nullptr;
    LocalizeLabel* rarityLabel = nullptr;
    engine::Text* progressLabel = nullptr;
    engine::Image* cardFrame = nullptr;   // these three take the rarity's colour
    engine::Image* rarityPlate = nullptr;
    engine::Image* raysImage = nullptr;
    engine::Button* wearButton = nullptr;
    engine::Button* notNowButton = nullptr;
    engine::Button* okButton = nullptr;
    engine::Color commonColor{0.42f, 0.76f, 1, 1};
    engine::Color chestColor{1, 0.6f, 0.16f, 1};
    engine::Color epicColor{0.8f, 0.4f, 1, 1};
    engine::MaterialPtr lockedMaterial;
    float settleTime = 0.9f; // seconds until the model stands still and the choice shows
    float turnSpeed = 30;    // degrees a second once settled

    // The feedback settings are optional (tests run without them).
    void Init(SkinService& skinService, IObjectPoolService& objectPoolService, FeedbackSettings* feedback);

    // At a draw's tap, before it is granted: `wornBefore` is what the player wore until now.
    void DrawStarted(const Skin& wornBefore);
    // The lottery ended on `won`: show it.
    void Reveal(const Skin& won);
    void Wear();
    void NotNow();
    void Close();

    bool IsShowing() const { return _won != nullptr; }

protected:
    void Update() override;
    void OnDetached() override;

private:
    void Hook();
    void Animate();
    void ShowModel(const Skin& skin, bool locked);
    void DropModel();
    CurrentSkinPreview* Preview();
    void OnWindowClosed(Window* window);
    engine::Color RarityColor(Rarity rarity) const;

    SkinService* _skinService = nullptr;
    IObjectPoolService* _objectPoolService = nullptr;
    FeedbackSettings* _feedback = nullptr;
    engine::CanvasGroup* _group = nullptr;
    engine::WeakRef<Window> _window;
    engine::WeakRef<CurrentSkinPreview> _preview;
    bool _hooked = false;
    int _wearListener = 0, _notNowListener = 0, _okListener = 0;

    const Skin* _won = nullptr;
    const Skin* _wornBefore = nullptr;
    bool _owned = false;
    float _time = 0;
    engine::Vector3 _pivotScale{1};
    engine::Quaternion _pivotRotation{1, 0, 0, 0};
    engine::WeakRef<engine::SceneObject> _model;
    std::vector<engine::Renderer*> _renderers;
    std::vector<engine::MaterialPtr> _materials; // each renderer's own, put back before the model returns
};

} // namespace Velmora
