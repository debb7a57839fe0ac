#pragma once
#include "game/shared/GameState.h"
#include "game/boot/GameController.h"
