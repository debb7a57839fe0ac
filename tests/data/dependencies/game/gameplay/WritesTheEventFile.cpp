// A goal telling the event file itself: the event log's include and every line with JSON break the rules.
#include "engine/automation/EventLog.h"
#include <nlohmann/json.hpp>
#include "game/shared/GameState.h"
void Tell(engine::EventLog& log) { log.Write("Goal", nlohmann::json{{"who", "Player"}}); }
