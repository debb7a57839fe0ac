/*
 * Translates interface callbacks into event lines, one line per call, with nothing remembered
 * between calls. The object puts itself into the watcher slot of UiEvents when it is built and
 * empties the slot when it is destroyed. LanguageChosen does more than map its arguments: it walks
 * the scene to collect the labels on show.
 */
#include "game/automation/InterfaceEvents.h"

#include <nlohmann/json.hpp>

#include "engine/automation/EventLog.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/meta/skins/Skin.h"
#include "game/services/localization/LocalizeLabel.h"
#include "game/ui/UiProblems.h"

namespace Velmora {

using nlohmann::json;

InterfaceEvents::InterfaceEvents(engine::Engine& engine, engine::EventLog& log) : _engine(engine), _log(log) {
    UiEvents::Of(engine).SetWatcher(this);
}

InterfaceEvents::~InterfaceEvents() {
    // The slot is emptied without looking at who holds it, so two instances must not be alive at
    // the same time.
    if (auto* ui = _engine.FindModule<UiEvents>()) ui->SetWatcher(nullptr);
}

const char* InterfaceEvents::LanguageName(Language language) {
    static constexpr const char* names[LanguageCount] = {"en_US", "PL", "DE", "FR", "ES", "PTBR",
                                                         "ZHT",   "KO", "RU", "JA", "IT", "ZHS"};
    // The table is indexed by the enumerator's value, so its order must follow Language: 0 gives
    // "en_US" and 5 gives "PTBR". Testing both ends keeps a negative or too large value from
    // reading outside the array.
    const int index = static_cast<int>(language);
    return index >= 0 && index < LanguageCount ? names[index] : "None";
}

void InterfaceEvents::Window(std::string_view name, bool opened) {
    _log.Write("Window", {{"name", name}, {"phase", opened ? "opened" : "closed"}});
}

void InterfaceEvents::ModalOpened(std::string_view title) {
    _log.Write("Modal", {{"title", title}, {"phase", "opened"}});
}

void InterfaceEvents::ModalClosed(std::string_view title, const std::string* button) {
    _log.Write("Modal",
               {{"title", title}, {"phase", "closed"}, {"button", button ? json(*button) : json(nullptr)}});
}

void InterfaceEvents::OpenUrl(std::string_view url) {
    _log.Write("OpenUrl", {{"url", url}});
}

void InterfaceEvents::LanguageChosen(Language language, engine::Scene& scene) {
    json labels = json::array();
    // The texts are read during this call, so the labels must already show the new language when
    // it is made.
    for (engine::SceneObject* root : scene.RootObjects())
        for (LocalizeLabel* label : root->GetComponentsInChildren<LocalizeLabel>()) {
            const engine::SceneObject& object = label->GetSceneObject();
            const auto* text = object.GetComponent<engine::Text>();
            // A label with no Text beside it, or whose resolved canvas group alpha is zero or
            // less, shows nothing to the player and is left out.
            if (!text || engine::CanvasGroup::Resolve(object).alpha <= 0) continue;
            labels.push_back({{"object", UiProblems::PathOf(object)},
                              {"code", label->LocalizeCode()},
                              {"text", text->text}});
        }
    _log.Write("Language", {{"language", LanguageName(language)}, {"labels", labels}});
}

void InterfaceEvents::ShopPage(Rarity rarity, int index) {
    _log.Write("ShopPage", {{"page", RarityName(rarity)}, {"index", index}});
}

void InterfaceEvents::LotteryStarted(Rarity rarity, const std::vector<const Skin*>& candidates) {
    json names = json::array();
    // Entries are dereferenced unchecked, so the list must hold no null. The names keep its order,
    // and an empty list gives an empty array.
    for (const Skin* skin : candidates)
        names.push_back(skin->Name());
    _log.Write("Lottery", {{"phase", "started"}, {"rarity", RarityName(rarity)}, {"candidates", names}});
}

void InterfaceEvents::LotteryHighlighted(const Skin& skin) {
    _log.Write("Lottery", {{"phase", "highlight"}, {"skin", skin.Name()}});
}

void InterfaceEvents::LotteryEnded(const Skin& skin) {
    _log.Write("Lottery", {{"phase", "ended"}, {"skin", skin.Name()}});
}

} // namespace Velmora
