/*
 * Describes the animation enums, records, assets and the Animator component to the type registry,
 * pairing each data name with a value or member. Simple records come before the types that hold
 * them, up to the two assets and the component. The names are what data refers to, so renaming a
 * C++ member leaves them as they are.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& r) {
    r.Enum<AnimatorParameterType>("AnimatorParameterType", {{"Float", AnimatorParameterType::Float},
                                                            {"Int", AnimatorParameterType::Int},
                                                            {"Bool", AnimatorParameterType::Bool},
                                                            {"Trigger", AnimatorParameterType::Trigger}});
    // If and IfNot test the bool value and ignore the threshold; the other four compare a number
    // with it.
    r.Enum<AnimatorConditionMode>("AnimatorConditionMode", {{"If", AnimatorConditionMode::If},
                                                            {"IfNot", AnimatorConditionMode::IfNot},
                                                            {"Greater", AnimatorConditionMode::Greater},
                                                            {"Less", AnimatorConditionMode::Less},
                                                            {"Equals", AnimatorConditionMode::Equals},
                                                            {"NotEqual", AnimatorConditionMode::NotEqual}});

    r.Record<Vector3Key>("Vector3Key").Field("time", &Vector3Key::time).Field("value", &Vector3Key::value);
    r.Record<RotationKey>("RotationKey")
        .Field("time", &RotationKey::time)
        .Field("value", &RotationKey::value);
    r.Record<BoneTrack>("BoneTrack")
        .Field("path", &BoneTrack::path)
        .Field("position", &BoneTrack::position)
        .Field("rotation", &BoneTrack::rotation)
        .Field("scale", &BoneTrack::scale);
    // Length and key times are in seconds. A length of 0 or less is replaced at load by the latest
    // key time over all tracks.
    r.Asset<AnimationClip>("AnimationClip")
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("tracks", &AnimationClip::tracks);

    // All three defaults can be given whatever the type is. The Animator copies them all, except
    // that a Trigger starts unset even if defaultBool is true.
    r.Record<AnimatorParameter>("AnimatorParameter")
        .Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
    r.Record<AnimatorCondition>("AnimatorCondition")
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
    // exitTime and offset are in plays of a state, where 1 is one full play, while duration is in
    // seconds. The lower limit of 0 follows the duration field; a duration of 0 switches states at
    // once without a blend. The Animator works with fromIndex and toIndex, which are not
    // registered as data fields.
    r.Record<AnimatorTransition>("AnimatorTransition")
        .Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration)
        .Min(0)
        .Field("offset", &AnimatorTransition::offset)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
    r.Record<AnimatorState>("AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("length", &AnimatorState::length)
        .Field("machine", &AnimatorState::machine)
        .Field("behaviours", &AnimatorState::behaviours);
    r.Record<AnimatorStateMachine>("AnimatorStateMachine")
        .Field("name", &AnimatorStateMachine::name)
        .Field("behaviours", &AnimatorStateMachine::behaviours);
    // The weight is clamped to 0..1 when poses are blended and has no effect on the first layer,
    // which is applied in full.
    r.Record<AnimatorLayer>("AnimatorLayer")
        .Field("name", &AnimatorLayer::name)
        .Field("defaultState", &AnimatorLayer::defaultState)
        .Field("weight", &AnimatorLayer::weight)
        .Field("states", &AnimatorLayer::states)
        .Field("transitions", &AnimatorLayer::transitions)
        .Field("machines", &AnimatorLayer::machines);
    r.Asset<AnimatorController>("AnimatorController")
        .Field("parameters", &AnimatorController::parameters)
        .Field("layers", &AnimatorController::layers);

    r.Component<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime);
}

} // namespace engine
