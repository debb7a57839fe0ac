#pragma once
// In a browser the page around the game shows messages of its own (loading, another tab, storage); it
// shows them in the language the game shows, which the game tells it here as a language tag ("en",
// "pt-BR", "zh-Hant"). Outside a browser there is no page to tell.

#include <string_view>

namespace engine {

void TellPageLanguage(std::string_view tag);

} // namespace engine
