#pragma once
// Writes what the interface does into the automation event file, as UiEvents tells it:
//   "Window"    name, phase ("opened" / "closed")
//   "Modal"     title, phase ("opened" / "closed"); a close also names the "button" (its caption
//               code, or null when the dialog went away without one)
//   "OpenUrl"   url
//   "Language"  language (the member's name), labels [{object, code, text}]: every visible label of
//               the tapped button's scene as the tap leaves it
//   "ShopPage"  page (the rarity's name), index
//   "Lottery"   phase: "started" (+ rarity, candidates), "highlight" (+ skin), "ended" (+ skin won)
// Made only while an event file is written; it is the interface's watcher for as long as it lives.

#include "game/ui/UiEvents.h"

namespace engine {
class Engine;
class EventLog;
} // namespace engine

namespace Velmora {

class InterfaceEvents final : public IUiWatcher {
public:
    InterfaceEvents(engine::Engine& engine, engine::EventLog& log);
    ~InterfaceEvents() override;
    InterfaceEvents(const InterfaceEvents&) = delete;
    InterfaceEvents& operator=(const InterfaceEvents&) = delete;

    void Window(std::string_view name, bool opened) override;
    void ModalOpened(std::string_view title) override;
    void ModalClosed(std::string_view title, const std::string* button) override;
    void OpenUrl(std::string_view url) override;
    void LanguageChosen(Language language, engine::Scene& scene) override;
    void ShopPage(Rarity rarity, int index) override;
    void LotteryStarted(Rarity rarity, const std::vector<const Skin*>& candidates) override;
    void LotteryHighlighted(const Skin& skin) override;
    void LotteryEnded(const Skin& skin) override;

    // The file's name of a language ("en_US", "PL", ...; "None" outside them).
    static const char* LanguageName(Language language);

private:
    engine::Engine& _engine;
    engine::EventLog& _log;
};

} // namespace Velmora
