/*
 * Mirrors a chest room's state onto scene objects: shut and open looks, prize icons, labels, won
 * skin models and remaining keys. Init stores pointers to the room and the localization service,
 * subscribes to the room's changes and draws once; after that each change runs a full Refresh,
 * which passes each chest's skin to ShowSkin. Both services must outlive their use here.
 */
#include "game/ui/chest/ChestRoomView.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/effects/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/offers/ChestRoom.h"
#include "game/meta/skins/Skin.h"

namespace Velmora {

namespace {

// A short list and an empty slot both give null, so callers need a single test.
template <typename T> T* At(const std::vector<T*>& list, std::size_t i) { return i < list.size() ? list[i] : nullptr; }

} // namespace

void ChestRoomView::Init(ChestRoom& chestRoom, LocalizationService& localization) {
    _chestRoom = &chestRoom;
    _localization = &localization;
    _chestRoom->Changed().Add(Callback<>(this, &ChestRoomView::Refresh));
    Refresh();
}

void ChestRoomView::OnDetached() {
    // Init may never have run, hence the test. The callback must name the same object and method
    // as the one added.
    if (_chestRoom) _chestRoom->Changed().Remove(Callback<>(this, &ChestRoomView::Refresh));
}

engine::SceneObject* ChestRoomView::SkinModel(std::size_t index) const {
    return index < _models.size() ? _models[index].Get() : nullptr;
}

void ChestRoomView::Refresh() {
    const auto& chests = _chestRoom->Chests();
    for (std::size_t i = 0; i < chests.size(); ++i) {
        const ChestRoom::Chest& chest = chests[i];
        const Skin* skin = chest.opened ? chest.skin : nullptr;
        if (engine::SceneObject* closed = At(closedLooks, i)) closed->SetActive(!chest.opened);
        if (engine::SceneObject* opened = At(openedLooks, i)) opened->SetActive(chest.opened);
        std::shared_ptr<engine::Sprite> icon;
        engine::Color tint = coinColor;
        if (chest.opened && !skin) {
            switch (chest.prize.kind) {
            case ChestPrizeKind::Gems: icon = gemSprite, tint = gemColor; break;
            case ChestPrizeKind::Keys: icon = keySprite, tint = keyColor; break;
            // A skin token with no locked Chest skin left was paid out as coins.
            case ChestPrizeKind::Coins:
            case ChestPrizeKind::SkinToken: icon = coinSprite, tint = coinColor; break;
            }
        }
        if (engine::Image* image = At(prizeIcons, i)) {
            if (icon) {
                image->SetSprite(icon);
                image->color = tint;
            }
            // A shut chest or one holding a skin leaves icon empty, which hides the image.
            image->GetSceneObject().SetActive(icon != nullptr);
        }
        ShowSkin(i, skin);
        if (engine::Text* label = At(chestLabels, i)) {
            std::string shown;
            // A won skin shows its name and an amount of 50 shows "+50"; a shut chest gets empty
            // text, which clears the previous round's label.
            if (skin) shown = _localization->GetLocalizedText(skin->NameCode(), skin->Name());
            else if (chest.opened) shown = fmt::format("+{}", chest.prize.amount);
            label->SetText(std::move(shown));
        }
    }
    const int left = _chestRoom->KeysLeft();
    // With two keys left, objects 0 and 1 are active and the rest are not.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i]) keys[i]->SetActive(static_cast<int>(i) < left);
}

// The won skin's model stands in its chest, on the UI layer like the shop's previews; it goes when the
// room is opened again (the chests are shut and shuffled then).
void ChestRoomView::ShowSkin(std::size_t index, const Skin* skin) {
    if (_models.size() <= index) {
        _models.resize(index + 1);
        _modelSkins.resize(index + 1, nullptr);
    }
    // Refresh runs on every change, so an unchanged skin keeps its model instead of being
    // instantiated again. If that model has meanwhile been destroyed, Get() is null and it is
    // rebuilt.
    if (_modelSkins[index] == skin && (skin == nullptr || _models[index].Get())) return;
    engine::SceneManager& scenes = GetSceneObject().GetEngine().Scenes();
    if (engine::SceneObject* old = _models[index].Get()) scenes.Destroy(*old);
    _models[index].Reset(nullptr);
    _modelSkins[index] = skin;
    engine::SceneObject* pivot = At(skinPivots, index);
    if (!skin || !pivot) return;
    const std::shared_ptr<engine::Template>& model = skin->previewGraphics ? skin->previewGraphics : skin->graphics;
    if (!model) return;
    engine::SceneObject& shown = scenes.Instantiate(*model, &pivot->GetTransform());
    shown.GetTransform().SetLocalPositionAndRotation(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
    const int uiLayer = engine::Layers::NameToLayer("UI");
    shown.SetLayer(uiLayer);
    // Child renderers sit on their own objects, so each is moved to the UI layer as well as the
    // root.
    for (engine::Renderer* renderer : shown.GetComponentsInChildren<engine::Renderer>(true))
        renderer->GetSceneObject().SetLayer(uiLayer);
    _models[index].Reset(&shown);
}

} // namespace Velmora
