#pragma once
// What the interface does, told to whoever watches (the automation event file): windows opening and
// closing, dialogs shown and closed, addresses a button would open. One per engine (an engine
// module) so views and the automation session meet without knowing each other. With no sink set
// nothing is built or written.

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace Velmora {

class UiEvents final : public engine::EngineModule {
public:
    using Sink = std::function<void(std::string_view event, const nlohmann::json& fields)>;

    explicit UiEvents(engine::Engine&) {}
    static UiEvents& Of(engine::Engine& engine) { return engine.GetModule<UiEvents>(); }

    void SetSink(Sink sink) { _sink = std::move(sink); }
    bool HasSink() const { return static_cast<bool>(_sink); }

    // "Window": name, phase ("opened" / "closed").
    void Window(std::string_view name, bool opened);
    // "Modal": title (the header's code when it was shown through one, else its text), phase
    // ("opened" / "closed"); a close names the button chosen ("button": its caption code, or null
    // when the dialog went away without one: a background tap, a newer dialog, code).
    void ModalOpened(std::string_view title);
    void ModalClosed(std::string_view title, const std::string* button);
    // "OpenUrl": url.
    void OpenUrl(std::string_view url);
    // "Language": language (the member's name), labels [{object, code, text}] — the visible labels as a
    // language button leaves them.
    void Language(std::string_view language, const nlohmann::json& labels);
    // "ShopPage": page (the rarity's name), index — the shop's page on screen changed.
    void ShopPage(std::string_view rarity, int index);
    // "Lottery": phase ("started" with rarity and candidates, "highlight" with skin, "ended" with the
    // skin won).
    void Lottery(std::string_view phase, const nlohmann::json& fields);

private:
    Sink _sink;
};

} // namespace Velmora
