/*
 * Finds clip names by using the enumerator's number as an array index, so both tables must keep
 * the order of their enumerations.
 */
#include "game/shared/SoundId.h"

#include <array>

namespace Velmora {

const std::string& SoundName(SoundId sound) {
    static const std::array<std::string, 21> names = {
        "ui_tap", "ui_toggle", "shop_tick", "shop_reveal", "pickup",  "throw", "rim",
        "goal",   "goal_big",  "goal_enemy", "tackle",     "steal",   "knockout", "bumper",
        "landing", "coin",     "key",        "gem",        "win",     "lose",  "countdown"};
    // The id must be an enumerator, 0 to 20: GoalBig is 8 and gives "goal_big".
    return names[static_cast<std::size_t>(sound)];
}

const std::string& MusicName(MusicId music) {
    static const std::array<std::string, 2> names = {"music_menu", "music_round"};
    return names[static_cast<std::size_t>(music)];
}

} // namespace Velmora
