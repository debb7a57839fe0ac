#pragma once
// Line 2; a list ; and [ an open bracket

#include <vector>
#include "engine/core/Object.h"
#include "ecs/Entity.h"
#include "game/shared/GameState.h"
#include <ecsgen/Contexts.h>
#include "engine/automation/ApplicationObserver.h"
