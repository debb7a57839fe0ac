#include "game/boot/CoreInstaller.h"
#include "game/boot/FixedStepSystems.h"
#include "game/shared/GameState.h"
#include "game/automation/GameEventRecorder.h"
