#include "game/common/pooling/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "ecs/Group.h"

#include "game/ecs/binding/ComponentCache.h"
#include "game/flow/levels/LevelConfig.h"
#include "ecsgen/Contexts.h"
// #include "game/shared/storage/PreferencesFile.h" is only a comment
