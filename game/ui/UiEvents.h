#pragma once
// What the interface does, for whoever watches (automation's event file): windows opening and
// closing, dialogs shown and closed, addresses a button would open, a language chosen, the shop's
// page, a draw's lottery. One per engine (an engine module), so views and the watcher meet without
// knowing each other. The views tell plain values; only the watcher knows how they are written.
// With no watcher set the calls do nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "game/meta/skins/Rarity.h"
#include "game/services/localization/Language.h"

namespace engine {
class Scene;
}

namespace Velmora {

class Skin;

class IUiWatcher {
public:
    virtual ~IUiWatcher() = default;
    virtual void Window(std::string_view name, bool opened) = 0;
    // `title`: the header's code when it was shown through one, else its text. A close names the
    // button chosen (its caption code), or null when the dialog went away without one.
    virtual void ModalOpened(std::string_view title) = 0;
    virtual void ModalClosed(std::string_view title, const std::string* button) = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    // A language button was tapped; `scene` is the one it belongs to, as the tap leaves it.
    virtual void LanguageChosen(Language language, engine::Scene& scene) = 0;
    virtual void ShopPage(Rarity rarity, int index) = 0;
    virtual void LotteryStarted(Rarity rarity, const std::vector<const Skin*>& candidates) = 0;
    virtual void LotteryHighlighted(const Skin& skin) = 0;
    virtual void LotteryEnded(const Skin& skin) = 0;
};

class UiEvents final : public engine::EngineModule {
public:
    explicit UiEvents(engine::Engine&) {}
    static UiEvents& Of(engine::Engine& engine) { return engine.GetModule<UiEvents>(); }

    void SetWatcher(IUiWatcher* watcher) { _watcher = watcher; }

    void Window(std::string_view name, bool opened) {
        if (_watcher) _watcher->Window(name, opened);
    }
    void ModalOpened(std::string_view title) {
        if (_watcher) _watcher->ModalOpened(title);
    }
    void ModalClosed(std::string_view title, const std::string* button) {
        if (_watcher) _watcher->ModalClosed(title, button);
    }
    void OpenUrl(std::string_view url) {
        if (_watcher) _watcher->OpenUrl(url);
    }
    void LanguageChosen(Language language, engine::Scene& scene) {
        if (_watcher) _watcher->LanguageChosen(language, scene);
    }
    void ShopPage(Rarity rarity, int index) {
        if (_watcher) _watcher->ShopPage(rarity, index);
    }
    void LotteryStarted(Rarity rarity, const std::vector<const Skin*>& candidates) {
        if (_watcher) _watcher->LotteryStarted(rarity, candidates);
    }
    void LotteryHighlighted(const Skin& skin) {
        if (_watcher) _watcher->LotteryHighlighted(skin);
    }
    void LotteryEnded(const Skin& skin) {
        if (_watcher) _watcher->LotteryEnded(skin);
    }

private:
    IUiWatcher* _watcher = nullptr;
};

} // namespace Velmora
