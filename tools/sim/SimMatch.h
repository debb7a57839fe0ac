#pragma once
// One simulator match, played in the calling process (a worker): a fresh data folder whose store has
// every tutorial done and the level chosen (or, fresh, an empty store: a first-time player), the bot (--autoplay) against the opponent from the main
// menu's start button, headless on the seed, until the level is decided or `maxSeconds` of play
// passed. The counts come from the run's event file.

#include <cstdint>
#include <filesystem>
#include <string>

#include "SimReport.h"

namespace Velmora::Sim {

struct MatchPlan {
    std::string level; // scene name
    int zone = 0;      // the level's place in the zone list
    int index = 0;
    std::uint32_t seed = 0;
    std::string skill = "average";    // the bot's (--autoplay SKILL)
    bool fresh = false;               // a first-time player: no tutorial done, the first level
    double maxSeconds = 600;          // of play, after which the match counts as undecided
    std::filesystem::path content;    // the content folder
    std::filesystem::path work;       // an empty folder of its own
};

// Never throws: a run that could not be played is an Error result saying why.
MatchResult PlayMatch(const MatchPlan& plan);

} // namespace Velmora::Sim
