/*
 * Derives a skin's translation code from its asset name.
 */
#include "game/meta/skins/Skin.h"

#include <algorithm>
#include <cctype>

namespace Velmora {

std::string Skin::NameCode() const {
    std::string code = "SKIN_" + Name();
    // The unsigned char parameter matters: toupper is undefined for negative char values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

} // namespace Velmora
