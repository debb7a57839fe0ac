#pragma once
#include "game/flow/state/GameState.h"
#include "game/boot/GameController.h"
