#include "game/automation/StateHash.h"
#include "game/meta/skins/SkinService.h"
