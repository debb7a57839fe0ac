#pragma once
// Animator state behaviours of the characters' controllers (authored on states in the controller
// files). Those that touch components act on the character's entity (StateBehaviourEntity) and do
// nothing when the component to remove is absent or the one to add is present.
//
//   AddOrRemoveFallingOnState     on enter / exit (onStateEnter, onStateExit): Remove → remove Falling,
//                                 else Add → add Falling
//   RemovePushedOnExit            on exit: remove Pushed
//   RemoveStrikeOnState           on enter / exit: remove StrikeAttack
//   FireTriggerOnEnter            on enter: set triggerName
//   SetInt                        on enter and machine enter (when = Enter) or exit and machine exit
//                                 (when = Exit): set propertyName to value
//   SetRandomFloat                on enter: uniform in [min, max]; roundToInt: an integer from min to
//                                 max inclusive (bounds truncated towards zero)
//   SetRandomInt                  on enter: an integer from min to max inclusive; dontRepeat draws
//                                 again while it equals the last one (unless the range holds one value)
//   SetRandomWeightedFloat        on enter: weights.GetRandomIndex()
//   SetRandomWeightedFloatWithCooldown  as above, but defaultValue for `cooldown` seconds after a
//                                 pick that was not defaultValue
//   BroadcastMessageOnEnter       on enter: methodName to the animator's object and all below it

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/StateMachineBehaviour.h"

namespace engine {
class Random;
class TypeRegistry;
} // namespace engine

namespace Velmora {

class WeightedRandomConfig;

enum class StateAction : int { Enter = 0, Exit = 1 };

class AddOrRemoveFallingOnState final : public engine::StateMachineBehaviour {
public:
    bool Add = false;
    bool Remove = false;
    bool onStateEnter = false;
    bool onStateExit = false;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;

private:
    void Apply(engine::Animator& animator) const;
};

class RemovePushedOnExit final : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
};

class RemoveStrikeOnState final : public engine::StateMachineBehaviour {
public:
    bool onStateEnter = false;
    bool onStateExit = false;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
};

class FireTriggerOnEnter final : public engine::StateMachineBehaviour {
public:
    std::string triggerName;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
};

class SetInt final : public engine::StateMachineBehaviour {
public:
    std::string propertyName;
    int value = 0;
    StateAction when = StateAction::Enter;
    void OnAnimatorBound(engine::Animator&) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
    void OnStateMachineEnter(engine::Animator& animator, int) override;
    void OnStateMachineExit(engine::Animator& animator, int) override;

private:
    int _propertyHash = 0;
};

class SetRandomFloat final : public engine::StateMachineBehaviour {
public:
    float min = 0;
    float max = 1;
    std::string propertyName;
    bool roundToInt = false;
    void OnAnimatorBound(engine::Animator&) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
    float Draw(engine::Random& random) const;

private:
    int _propertyId = 0;
};

class SetRandomInt final : public engine::StateMachineBehaviour {
public:
    int min = 0;
    int max = 1;
    std::string propertyName;
    bool dontRepeat = false;
    void OnAnimatorBound(engine::Animator&) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
    int Draw(engine::Random& random);

private:
    int _propertyId = 0;
    int _currentVal = INT_MIN;
};

class SetRandomWeightedFloat : public engine::StateMachineBehaviour {
public:
    std::shared_ptr<WeightedRandomConfig> weights;
    std::string propertyName;
    void OnAnimatorBound(engine::Animator&) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;

protected:
    int _propertyId = 0;
};

class SetRandomWeightedFloatWithCooldown final : public SetRandomWeightedFloat {
public:
    float defaultValue = 0;
    float cooldown = 5;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
    // The value for an entry at `now` when `drawn` would be picked (and remembers a non-default pick).
    float Choose(float now, float drawn);

private:
    float _lastTime = -1e30f;
};

class BroadcastMessageOnEnter final : public engine::StateMachineBehaviour {
public:
    std::string methodName;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
};

void RegisterAnimatorStateBehaviours(engine::TypeRegistry& registry);

} // namespace Velmora
