/*
 * Turns the interface's watcher calls into text lines that a test can compare as one sequence.
 * Constructing the object registers it with the given engine's UiEvents, and destroying it sets
 * that watcher back to null. In between, the overrides append to `calls` in call order. The engine
 * is held by reference, so it must outlive this object.
 */
#pragma once
// The interface's watcher for view tests: every call UiEvents passes on, as one short line
// ("Window Shop opened", "Modal QUIT_QUESTION closed NO", "OpenUrl https://...", ...).

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/meta/skins/Skin.h"
#include "game/ui/UiEvents.h"

namespace uitest {

class RecordingUiWatcher : public Velmora::IUiWatcher {
public:
    explicit RecordingUiWatcher(engine::Engine& engine) : _engine(engine) {
        Velmora::UiEvents::Of(engine).SetWatcher(this);
    }
    ~RecordingUiWatcher() override { Velmora::UiEvents::Of(_engine).SetWatcher(nullptr); }
    // A copy's destructor would clear the engine's watcher while the original was still recording.
    RecordingUiWatcher(const RecordingUiWatcher&) = delete;
    RecordingUiWatcher& operator=(const RecordingUiWatcher&) = delete;

    void Window(std::string_view name, bool opened) override {
        // The name is copied into the line, so the viewed text need not outlive the call.
        calls.push_back("Window " + std::string(name) + (opened ? " opened" : " closed"));
    }
    void ModalOpened(std::string_view title) override {
        calls.push_back("Modal " + std::string(title) + " opened");
    }
    void ModalClosed(std::string_view title, const std::string* button) override {
        // A null `button` is written as "-", for example "Modal QUIT_QUESTION closed -".
        calls.push_back("Modal " + std::string(title) + " closed " + (button ? *button : "-"));
    }
    void OpenUrl(std::string_view url) override { calls.push_back("OpenUrl " + std::string(url)); }
    void LanguageChosen(Velmora::Language language, engine::Scene&) override {
        calls.push_back("Language " + std::to_string(static_cast<int>(language)));
    }
    void ShopPage(Velmora::Rarity rarity, int index) override {
        calls.push_back("ShopPage " + std::string(Velmora::RarityName(rarity)) + " " + std::to_string(index));
    }
    void LotteryStarted(Velmora::Rarity rarity,
                        const std::vector<const Velmora::Skin*>& candidates) override {
        // The line holds the number of candidates, not their names.
        calls.push_back("Lottery started " + std::string(Velmora::RarityName(rarity)) + " " +
                        std::to_string(candidates.size()));
    }
    void LotteryHighlighted(const Velmora::Skin& skin) override {
        calls.push_back("Lottery highlight " + skin.Name());
    }
    void LotteryEnded(const Velmora::Skin& skin) override { calls.push_back("Lottery ended " + skin.Name()); }

    std::vector<std::string> calls;

private:
    engine::Engine& _engine;
};

} // namespace uitest
