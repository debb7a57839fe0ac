#include "game/common/pooling/ObjectPool.h"
#include "game/flow/levels/LevelService.h"
