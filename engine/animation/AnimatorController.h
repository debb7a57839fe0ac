#pragma once
// A parameter-driven state machine over animation clips, authored as an asset
// (data/assets/**/<name>.json, {"type": "AnimatorController", ...}):
//
//   "parameters": [{"name": "isMoving", "type": "Bool"}, {"name": "speed", "type": "Float", "defaultFloat":
//   0},
//                  {"name": "variant", "type": "Int"}, {"name": "pushed", "type": "Trigger"}],
//   "layers": [{"name": "Base", "defaultState": "Idle", "weight": 1,
//     "states": [{"name": "Idle", "clip": "IdleClip"}, {"name": "Run", "clip": "RunClip", "speed": 1.5},
//                {"name": "Pushed", "length": 0.8, "machine": "Hit", "behaviours": [{"type": "...", ...}]}],
//     "machines": [{"name": "Hit", "behaviours": [...]}],
//     "transitions": [
//       {"from": "Idle", "to": "Run", "duration": 0.1, "conditions": [{"parameter": "isMoving", "mode":
//       "If"}]},
//       {"from": "*", "to": "Pushed", "conditions": [{"parameter": "pushed", "mode": "If"}]},
//       {"from": "Pushed", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.2}]}]
//
// A state plays its clip (or, without one, just lasts `length` seconds) at `speed`. A transition fires when
// all its conditions hold and, with an exit time, once the state's normalized time reaches `exitTime`;
// "*" as `from` means any state (checked first, in file order, and never into the state already playing
// unless `canTransitionToSelf`). `duration` is the blend in seconds; `offset` the normalized time the new
// state starts at. Condition modes: If / IfNot (Bool, Trigger), Greater / Less (Float, Int), Equals /
// NotEqual (Int). `machine` puts a state into a named sub-state machine of its layer.
// Names are checked when the file loads: an unknown state, parameter, machine or a mode that does not fit
// its parameter is a DataError naming the file and the JSON path.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/data/Asset.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    int parameterIndex = -1; // resolved on load
};

struct AnimatorTransition {
    std::string from; // a state name, or "*" for any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1; // normalized
    float duration = 0; // seconds
    float offset = 0;   // normalized start time in the new state
    bool canTransitionToSelf = false;
    int fromIndex = -1; // resolved on load; -1 for any state
    int toIndex = -1;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    float length = 1; // seconds, used when there is no clip
    std::string machine;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    int machineIndex = -1; // resolved on load

    // Seconds of one play at speed 1.
    float BaseLength() const { return clip ? clip->length : length; }
    bool Loops() const { return clip && clip->loop; }
};

struct AnimatorStateMachine {
    std::string name;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorLayer {
    std::string name;
    std::string defaultState;
    float weight = 1;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorStateMachine> machines;
    int defaultIndex = 0; // resolved on load

    int FindState(const std::string& stateName) const;
};

class AnimatorController final : public Asset {
public:
    // Authored.
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Index of the parameter with that name hash, or -1.
    int FindParameter(int nameHash) const;

    // Checks and resolves the names; throws a DataError for a bad one. Loading calls it; controllers
    // built in code call it once they are complete.
    void OnLoaded() override;
    void Resolve(const std::string& file);

private:
    std::unordered_map<int, int> _parameterByHash;
};

} // namespace engine
