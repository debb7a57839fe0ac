#include "game/boot/CoreInstaller.h"
#include "game/boot/FixedStepSystems.h"
#include "game/flow/state/GameState.h"
#include "game/automation/GameEventRecorder.h"
