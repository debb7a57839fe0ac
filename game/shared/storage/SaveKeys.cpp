/*
 * Builds the composed storage keys from the constant prefixes. Stored progress is found again only
 * by the identical text, so changing a format here orphans values saved under the old one.
 */
#include "game/shared/storage/SaveKeys.h"

#include <algorithm>

#include <fmt/format.h>

namespace Velmora {

std::string SaveKeys::ResourceKey(std::string_view resourceTypeName) {
    return fmt::format("{}.{}", resource, resourceTypeName);
}

std::string SaveKeys::CollectibleKey(int zoneNumber, int levelNumber, float x, float y, float z) {
    KeyBuffer buffer;
    return std::string(CollectibleKey(buffer, zoneNumber, levelNumber, x, y, z));
}

// The view points into the caller's buffer, is not null-terminated, and changes when the buffer is
// reused. Rounding keeps the sign: -0.0001 becomes "-0.000", a different key from "0.000".
std::string_view SaveKeys::CollectibleKey(KeyBuffer& buffer, int zoneNumber, int levelNumber, float x, float y,
                                          float z) {
    // Three coordinates of at most 39 digits each and the prefix fit: nothing is cut.
    auto written = fmt::format_to_n(buffer.data(), buffer.size(), "{}{}_{}_({:.3f}, {:.3f}, {:.3f})", collectibleID,
                                    zoneNumber, levelNumber, x, y, z);
    // format_to_n reports the untruncated length, so the minimum keeps the view inside the buffer.
    return {buffer.data(), std::min(written.size, buffer.size())};
}

std::string SaveKeys::UnlockedSkinKey(std::string_view skinName) {
    return std::string(unlockedSkin).append(skinName);
}

std::string SaveKeys::SkinPriceMultiplierKey(std::string_view rarityName) {
    return std::string(skinPriceMultiplier).append(rarityName);
}

std::string SaveKeys::SkinUnlockTokensKey(std::string_view skinName) {
    return std::string(skinUnlockTokens).append(skinName);
}

std::string SaveKeys::SkinRVDelayKey(std::string_view rarityName) {
    return std::string(skinRVDelay).append(rarityName);
}

} // namespace Velmora
