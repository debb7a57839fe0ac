/*
 * Turns interface happenings into named records with JSON fields and hands them to one shared
 * sink. Each method checks the sink first, so without one the call does nothing. Opening and
 * closing share an event name and differ in the "phase" field.
 */
#include "game/ui/UiEvents.h"

namespace Velmora {

void UiEvents::Window(std::string_view name, bool opened) {
    if (_sink) _sink("Window", {{"name", name}, {"phase", opened ? "opened" : "closed"}});
}

void UiEvents::ModalOpened(std::string_view title) {
    if (_sink) _sink("Modal", {{"title", title}, {"phase", "opened"}});
}

void UiEvents::ModalClosed(std::string_view title, const std::string* button) {
    if (!_sink) return;
    nlohmann::json fields{{"title", title}, {"phase", "closed"}};
    // The key is present even without a button: a null pointer becomes JSON null, which stays
    // distinct from a button with an empty name.
    fields["button"] = button ? nlohmann::json(*button) : nlohmann::json(nullptr);
    _sink("Modal", fields);
}

void UiEvents::OpenUrl(std::string_view url) {
    if (_sink) _sink("OpenUrl", {{"url", url}});
}

void UiEvents::Language(std::string_view language, const nlohmann::json& labels) {
    if (_sink) _sink("Language", {{"language", language}, {"labels", labels}});
}

void UiEvents::ShopPage(std::string_view rarity, int index) {
    if (_sink) _sink("ShopPage", {{"page", rarity}, {"index", index}});
}

void UiEvents::Lottery(std::string_view phase, const nlohmann::json& fields) {
    if (!_sink) return;
    // Copied because the caller's object is const. A "phase" already in it is replaced, and it
    // must be an object or null, as a string key on other JSON types throws.
    nlohmann::json all = fields;
    all["phase"] = phase;
    _sink("Lottery", all);
}

} // namespace Velmora
