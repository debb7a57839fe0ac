/*
 * Passes a language tag to the page's JavaScript hook, when one is set.
 */
#include "engine/platform/PageLanguage.h"

#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine {

void TellPageLanguage(std::string_view tag) {
#ifdef __EMSCRIPTEN__
    // UTF8ToString reads up to a terminating null, which a string_view may lack.
    const std::string text(tag);
    MAIN_THREAD_EM_ASM({ if (Module['velmoraLanguage']) Module['velmoraLanguage'](UTF8ToString($0)); }, text.c_str());
#else
    (void)tag;
#endif
}

} // namespace engine
