#pragma once
// The game's sound effects and music loops. Each is a clip of data/audio, named by SoundName /
// MusicName (tools/sound writes them).

#include <cstdint>
#include <string>

namespace Velmora {

enum class SoundId : std::int32_t {
    UiTap = 0,
    UiToggle,
    ShopTick,
    ShopReveal,
    Pickup,
    Throw,
    Rim,
    Goal,
    GoalBig,
    GoalEnemy,
    Tackle,
    Steal,
    Knockout,
    Bumper,
    Landing,
    Coin,
    Key,
    Gem,
    Win,
    Lose,
    Countdown,
};

enum class MusicId : std::int32_t { Menu = 0, Round };

// The clip's name ("ui_tap", "goal_big", ...): the file under data/audio and the name in the event file.
const std::string& SoundName(SoundId sound);
const std::string& MusicName(MusicId music);

} // namespace Velmora
