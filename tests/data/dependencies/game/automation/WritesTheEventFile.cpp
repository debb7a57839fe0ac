// The event file's vocabulary lives here.
#include "engine/automation/EventLog.h"
#include <nlohmann/json.hpp>
