#include "game/shared/GameState.h"
