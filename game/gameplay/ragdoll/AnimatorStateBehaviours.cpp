/*
 * Behaviours for animator states that act when a state is entered or left: some change gameplay
 * components on the animator's entity, others write a parameter, fire a trigger or broadcast a
 * message. Parameter names are hashed in OnAnimatorBound, so binding has to come before the first
 * state callback. The component changes steer other systems: PlayerMovementSystem holds a falling
 * or pushed player still and issues no move during a strike, so removing these marks gives control
 * back. The last function registers the types and their authored fields.
 */
#include "game/gameplay/ragdoll/AnimatorStateBehaviours.h"

#include <cmath>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/common/random/WeightedRandomConfig.h"
#include "game/gameplay/ragdoll/StateBehaviourEntity.h"

namespace Velmora {

// Remove wins when both flags are set, and with neither set nothing happens. The mark is written
// only when it really changes, so entering several such states in a row does not write it again.
void AddOrRemoveFallingOnState::Apply(engine::Animator& animator) const {
    GameEntity* entity = StateBehaviourEntity(animator);
    if (!entity) return;
    if (Remove) {
        if (entity->isFalling()) entity->isFalling(false);
    } else if (Add && !entity->isFalling()) {
        entity->isFalling(true);
    }
}

void AddOrRemoveFallingOnState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (onStateEnter) Apply(animator);
}

void AddOrRemoveFallingOnState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (onStateExit) Apply(animator);
}

// Ends a push when the state is left. Until then ObstacleReactiveSystem ignores contacts of the
// pushed entity; a push already removed elsewhere is no error.
void RemovePushedOnExit::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (GameEntity* entity = StateBehaviourEntity(animator); entity && entity->hasPushed()) entity->RemovePushed();
}

namespace {

// Shared by the enter and exit callbacks. The strike may already be gone, since an obstacle hit
// removes it too, hence the test before removal.
void RemoveStrike(engine::Animator& animator) {
    if (GameEntity* entity = StateBehaviourEntity(animator); entity && entity->hasStrikeAttack()) entity->RemoveStrikeAttack();
}

} // namespace

void RemoveStrikeOnState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (onStateEnter) RemoveStrike(animator);
}

void RemoveStrikeOnState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (onStateExit) RemoveStrike(animator);
}

void FireTriggerOnEnter::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // An empty name means that no trigger is fired.
    if (!triggerName.empty()) animator.SetTrigger(triggerName);
}

// Hashing once per binding spares the callbacks the string work; a propertyName changed afterwards
// has no effect until the next binding.
void SetInt::OnAnimatorBound(engine::Animator&) { _propertyHash = engine::Animator::StringToHash(propertyName); }

void SetInt::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (when == StateAction::Enter) animator.SetInteger(_propertyHash, value);
}

void SetInt::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (when == StateAction::Exit) animator.SetInteger(_propertyHash, value);
}

// Entering or leaving a whole state machine follows the same `when` choice as a single state, so
// the behaviour can be placed on either.
void SetInt::OnStateMachineEnter(engine::Animator& animator, int) {
    if (when == StateAction::Enter) animator.SetInteger(_propertyHash, value);
}

void SetInt::OnStateMachineExit(engine::Animator& animator, int) {
    if (when == StateAction::Exit) animator.SetInteger(_propertyHash, value);
}

void SetRandomFloat::OnAnimatorBound(engine::Animator&) { _propertyId = engine::Animator::StringToHash(propertyName); }

// Without rounding the result is a point on the line from min to max: 2 and 5 with a random value
// of 0.5 give 3.5.
float SetRandomFloat::Draw(engine::Random& random) const {
    if (!roundToInt) return min + (max - min) * random.Value();
    // Truncation cuts towards zero, so bounds of 0.9 and 3.7 become 0 and 3, and -1.5 becomes -1.
    const int low = static_cast<int>(std::trunc(min));
    const int high = static_cast<int>(std::trunc(max));
    // The + 1 counts on the integer Range leaving out its upper end, so that high itself can be
    // drawn. Reversed bounds give low without a draw.
    return high < low ? static_cast<float>(low) : static_cast<float>(random.Range(low, high + 1));
}

void SetRandomFloat::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    animator.SetFloat(_propertyId, Draw(animator.GetEngine().GetRandom()));
}

void SetRandomInt::OnAnimatorBound(engine::Animator&) { _propertyId = engine::Animator::StringToHash(propertyName); }

// Each path stores its result in _currentVal, which is what the next call compares with when
// dontRepeat is set.
int SetRandomInt::Draw(engine::Random& random) {
    // Reversed bounds give min each time, even with dontRepeat.
    if (max < min) return _currentVal = min;
    int value = random.Range(min, max + 1);
    // Draws again until the value differs from the last one: with 1 to 3 and a last value of 2,
    // draws of 2, 2, 3 give 3. The max > min test is essential, because with a single possible
    // value the loop would never end once that value had been stored.
    if (dontRepeat && max > min)
        while (value == _currentVal) value = random.Range(min, max + 1);
    return _currentVal = value;
}

void SetRandomInt::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    animator.SetInteger(_propertyId, Draw(animator.GetEngine().GetRandom()));
}

void SetRandomWeightedFloat::OnAnimatorBound(engine::Animator&) {
    _propertyId = engine::Animator::StringToHash(propertyName);
}

void SetRandomWeightedFloat::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The parameter receives the drawn index as a float, not the weight behind it. Without weights
    // it keeps the value it had.
    if (weights) animator.SetFloat(_propertyId, static_cast<float>(weights->GetRandomIndex(animator.GetEngine().GetRandom())));
}

// Only a result other than defaultValue starts the cooldown, so defaults may follow one another
// freely. With a cooldown of 5, a default of 0 and a 2 chosen at time 10, calls before 15 give 0,
// and from 15 on the drawn value counts again.
float SetRandomWeightedFloatWithCooldown::Choose(float now, float drawn) {
    if (now < _lastTime + cooldown) return defaultValue;
    if (drawn != defaultValue) _lastTime = now;
    return drawn;
}

void SetRandomWeightedFloatWithCooldown::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    engine::Engine& engine = animator.GetEngine();
    const float now = engine.GetTime().GameTime();
    // The same test as in Choose, made early so that no random number is used up during the
    // cooldown. Choose below gets the same time and therefore passes its own test.
    if (now < _lastTime + cooldown) {
        animator.SetFloat(_propertyId, defaultValue);
        return;
    }
    // Without weights the drawn value equals the default, so the cooldown is not started.
    const float drawn = weights ? static_cast<float>(weights->GetRandomIndex(engine.GetRandom())) : defaultValue;
    animator.SetFloat(_propertyId, Choose(now, drawn));
}

void BroadcastMessageOnEnter::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!methodName.empty()) animator.GetSceneObject().BroadcastMessage(methodName);
}

// The strings are the names by which the registry knows the types and fields, so they must stay in
// step with the authored data even when a C++ member is renamed. A new authored field also needs
// its entry here.
void RegisterAnimatorStateBehaviours(engine::TypeRegistry& r) {
    // Registered ahead of SetInt, whose `when` field is of this type.
    r.Enum<StateAction>("StateAction", {{"Enter", StateAction::Enter}, {"Exit", StateAction::Exit}});
    engine::RegisterStateMachineBehaviour<AddOrRemoveFallingOnState>(r, "AddOrRemoveFallingOnState")
        .Field("Add", &AddOrRemoveFallingOnState::Add)
        .Field("Remove", &AddOrRemoveFallingOnState::Remove)
        .Field("onStateEnter", &AddOrRemoveFallingOnState::onStateEnter)
        .Field("onStateExit", &AddOrRemoveFallingOnState::onStateExit);
    engine::RegisterStateMachineBehaviour<RemovePushedOnExit>(r, "RemovePushedOnExit");
    engine::RegisterStateMachineBehaviour<RemoveStrikeOnState>(r, "RemoveStrikeOnState")
        .Field("onStateEnter", &RemoveStrikeOnState::onStateEnter)
        .Field("onStateExit", &RemoveStrikeOnState::onStateExit);
    engine::RegisterStateMachineBehaviour<FireTriggerOnEnter>(r, "FireTriggerOnEnter")
        .Field("triggerName", &FireTriggerOnEnter::triggerName);
    engine::RegisterStateMachineBehaviour<SetInt>(r, "SetInt")
        .Field("propertyName", &SetInt::propertyName)
        .Field("value", &SetInt::value)
        .Field("when", &SetInt::when);
    engine::RegisterStateMachineBehaviour<SetRandomFloat>(r, "SetRandomFloat")
        .Field("min", &SetRandomFloat::min)
        .Field("max", &SetRandomFloat::max)
        .Field("propertyName", &SetRandomFloat::propertyName)
        .Field("roundToInt", &SetRandomFloat::roundToInt);
    engine::RegisterStateMachineBehaviour<SetRandomInt>(r, "SetRandomInt")
        .Field("min", &SetRandomInt::min)
        .Field("max", &SetRandomInt::max)
        .Field("propertyName", &SetRandomInt::propertyName)
        .Field("dontRepeat", &SetRandomInt::dontRepeat);
    engine::RegisterStateMachineBehaviour<SetRandomWeightedFloat>(r, "SetRandomWeightedFloat")
        .Field("weights", &SetRandomWeightedFloat::weights)
        .Field("propertyName", &SetRandomWeightedFloat::propertyName);
    engine::RegisterStateMachineBehaviour<SetRandomWeightedFloatWithCooldown>(r, "SetRandomWeightedFloatWithCooldown")
        .Field("weights", &SetRandomWeightedFloatWithCooldown::weights)
        .Field("propertyName", &SetRandomWeightedFloatWithCooldown::propertyName)
        .Field("defaultValue", &SetRandomWeightedFloatWithCooldown::defaultValue)
        .Field("cooldown", &SetRandomWeightedFloatWithCooldown::cooldown);
    engine::RegisterStateMachineBehaviour<BroadcastMessageOnEnter>(r, "BroadcastMessageOnEnter")
        .Field("methodName", &BroadcastMessageOnEnter::methodName);
}

} // namespace Velmora
