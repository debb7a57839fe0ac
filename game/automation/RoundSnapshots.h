#pragma once
// --snapshots S: every S unscaled seconds a "Snapshot" event with the player's position, facing,
// carried count and flags, the number of free balls, the basket's position and both scores. Only
// made when asked for; it reads the world and changes nothing.

#include <nlohmann/json.hpp>

#include "ecsgen/Contexts.h"

namespace engine {
class EventLog;
}

namespace Velmora {

class RoundSnapshots {
public:
    RoundSnapshots(Contexts& contexts, engine::EventLog& log, double interval);

    // Writes a snapshot when `now` (unscaled seconds) reached the next due time.
    void Advance(double now);
    // The snapshot of the world as it is now.
    static nlohmann::json Take(Contexts& contexts);

private:
    Contexts& _contexts;
    engine::EventLog& _log;
    double _interval;
    double _next = 0;
};

} // namespace Velmora
