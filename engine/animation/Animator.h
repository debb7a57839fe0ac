#pragma once
// Plays an AnimatorController on the bone objects below its own object. While enabled (and active) it is
// advanced once per rendered frame by the AnimationSystem, in the Update phase after the behaviours'
// Update, by the scaled frame time (or the unscaled one with `unscaledTime`) times `speed`: parameters set
// during a frame's Update take effect in that frame. Each update advances every layer, fires at most one
// transition per layer, runs the state behaviours' hooks and writes the local poses of the bones the
// controller's clips animate (bones no clip of the playing states animates go back to the pose they had
// when the animator bound). Disabled, it writes nothing, so the bones are free for physics; its state and
// parameters are kept (parameters may be set while disabled) and it resumes where it was when enabled.
//
// Parameters are addressed by name or by StringToHash(name). An unknown name or a parameter of another
// kind is logged as an error (once per name and animator) and ignored. Triggers stay set until a
// transition uses them. Transitions do not interrupt each other: while one blends, the layer waits.
// Order inside one update when a transition fires: with a blend the new state is entered at once and the
// old one exited when the blend ends; without one, the old state exits before the new one enters.
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class SceneObject;
class Transform;

class Animator final : public Component {
public:
    // Authored.
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;
    bool unscaledTime = false;

    // Stable 32-bit hash of a parameter or state name.
    static int StringToHash(std::string_view name);

    void SetController(std::shared_ptr<AnimatorController> newController);

    // ---- parameters ----
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int hash, bool value) { SetBool(hash, value, {}); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int hash, float value) { SetFloat(hash, value, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int hash, int value) { SetInteger(hash, value, {}); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int hash) { SetTrigger(hash, {}); }
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // ---- states ----
    // Every layer back to its default state from the start, parameters back to their defaults and the
    // bones back to the pose they had when first bound; bone paths are looked up again.
    void Rebind();
    // Switches a layer to a state at once (exit and enter hooks run); an unknown name is logged.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    int LayerCount() const;
    // The state a layer plays (its default state before the first update); `valid` false for a missing layer.
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    // The state a blending transition goes to (`valid` false when none).
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // One update of `dt` seconds; the AnimationSystem calls it. Binds on first use.
    void Tick(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Binding {
        WeakRef<SceneObject> bone;
        Vector3 defaultPosition{0};
        Quaternion defaultRotation{1, 0, 0, 0};
        Vector3 defaultScale{1};
    };
    struct StateRuntime {
        std::vector<int> trackBindings; // binding of each clip track, -1 when the bone is missing
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    };
    struct LayerRuntime {
        bool entered = false;
        int current = -1;
        float time = 0;
        int next = -1;
        float nextTime = 0;
        float elapsed = 0;
        float duration = 0;
        std::vector<StateRuntime> states;
        std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>> machines;
    };
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        unsigned mask = 0; // 1 position, 2 rotation, 4 scale
    };

    bool EnsureBound();
    void BindBones();
    void MakeBehaviours();
    void ResetParameters();
    int BindingFor(Transform& bone);
    const ParameterValue* Find(int hash, std::string_view name, AnimatorParameterType wanted) const;
    ParameterValue* Find(int hash, std::string_view name, AnimatorParameterType wanted);
    void Report(int hash, std::string_view name, const std::string& problem) const;
    void SetBool(int hash, bool value, std::string_view name);
    void SetFloat(int hash, float value, std::string_view name);
    void SetInteger(int hash, int value, std::string_view name);
    void SetTrigger(int hash, std::string_view name);

    void UpdateLayer(int layer, float step);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, const AnimatorState& state, float before,
                         float now) const;
    void Fire(int layer, const AnimatorTransition& t);
    void EnterState(int layer, int state, int previous);
    void ExitState(int layer, int state, int following);
    AnimatorStateInfo Info(int layer, int state, float normalizedTime) const;
    float Advance(const AnimatorState& state, float normalizedTime, float step) const;
    void SamplePose(int layer, int state, float normalizedTime, std::vector<Pose>& out) const;
    void ApplyPose();

    bool _bound = false;
    std::shared_ptr<AnimatorController> _boundController;
    std::vector<ParameterValue> _parameters;
    std::vector<Binding> _bindings;
    std::vector<LayerRuntime> _layers;
    // The copy of a state's behaviours that an update walks (they may change the lists), kept between
    // frames; a nested update takes a new one.
    std::vector<std::shared_ptr<StateMachineBehaviour>> _spareBehaviours;
    std::vector<Pose> _pose, _layerPose, _blendPose;
    mutable std::unordered_set<int> _reported;
};

} // namespace engine
