#include "ecs/Entity.h"
#include "engine/log/Log.h"
  #  include "game/shared/loop/FrameTimer.h"
#include "ecsgen/Components.h"
