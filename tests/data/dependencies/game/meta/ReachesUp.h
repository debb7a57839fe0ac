#pragma once
#include "game/shared/GameState.h"
#include "game/ui/windows/Window.h"
#include "game/gameplay/balls/BallService.h"
