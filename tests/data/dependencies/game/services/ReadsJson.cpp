// Services read their data as JSON; only the event log is out of reach below game/automation.
#include <nlohmann/json.hpp>
#include "engine/automation/EventLog.h"
nlohmann::json Parse(const char* text) { return nlohmann::json::parse(text); }
