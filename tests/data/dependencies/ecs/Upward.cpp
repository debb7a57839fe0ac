#include "ecs/Entity.h"
#include "engine/log/Log.h"
  #  include "game/boot/FrameTimer.h"
#include "ecsgen/Components.h"
