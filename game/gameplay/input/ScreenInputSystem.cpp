/*
 * Initialize creates the single pointer entity, and Execute then refreshes it in a fixed order:
 * positions, history, pressed flag. TouchState comes last because it copies the position just
 * written. Init must precede both, as it provides the config, input and clock.
 */
#include "game/gameplay/input/ScreenInputSystem.h"

#include <vector>

#include "ecsgen/Entities.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/gameplay/input/InputConfig.h"

namespace Velmora {

void ScreenInputSystem::Init(InputConfig& inputConfig, engine::Input& input, engine::Time& time) {
    _inputConfig = &inputConfig;
    _input = &input;
    _time = &time;
}

void ScreenInputSystem::Initialize() {
    _input->SetMultiTouchEnabled(_inputConfig->isMultiTouchEnabled);
    InputEntity* entity = _contexts.input.CreateEntity();
    entity->isScreenInput(true);
    entity->AddPosition(engine::Vector3(0));
    entity->AddPreviousPosition(engine::Vector3(0));
    // A negative configured size is clamped to 0, giving an empty history, which UpdateQueue
    // tolerates.
    std::vector<engine::Vector3> queue(static_cast<std::size_t>(std::max(_inputConfig->inputQueueSize, 0)),
                                       engine::Vector3(0));
    entity->AddInputQueue(queue, _time->GameTime());
}

void ScreenInputSystem::Execute() {
    if (_contexts.meta.isPaused()) return;
    InputEntity* entity = _contexts.input.screenInputEntity();
    if (!entity) return;
    const engine::Vector2 pointer = _input->PointerPosition();
    // The old position has to be saved before the next line overwrites it.
    entity->ReplacePreviousPosition(entity->position()->value);
    entity->ReplacePosition(engine::Vector3(pointer.x, pointer.y, 0));
    UpdateQueue(*entity);
    TouchState(*entity);
}

void ScreenInputSystem::UpdateQueue(InputEntity& entity) {
    auto* queue = entity.inputQueue();
    const float now = _time->GameTime();
    // The interval counts from the last sample taken, so with 0.02 s and frames of 0.016 s every
    // second frame is sampled.
    if (now < queue->timestamp + _inputConfig->inputQueueTime) return;
    // In place and without a notification: nobody listens to the history.
    auto& values = queue->value;
    // Shifts from the back so no value is overwritten before it is copied: [a, b, c] becomes [a,
    // a, b], then slot 0 takes the new sample.
    for (std::size_t k = values.size(); k-- > 1;) values[k] = values[k - 1];
    const engine::Vector2 pointer = _input->PointerPosition();
    if (!values.empty()) values[0] = engine::Vector3(pointer.x, pointer.y, 0);
    queue->timestamp = now;
}

void ScreenInputSystem::TouchState(InputEntity& entity) {
    const bool held = _input->PointerHeld();
    if (entity.isPressed() && !held) {
        entity.isPressed(false);
    } else if (held && !entity.isPressed()) {
        entity.isPressed(true);
        // The first pressed frame has no movement.
        entity.ReplacePreviousPosition(entity.position()->value);
    }
}

} // namespace Velmora
