// Sections, in order: lifecycle and controller · binding (bones, state behaviours) · parameters ·
// states (info, Play, entering and leaving) · update (transitions, sampling, blending the layers, Tick).

#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Guarded.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenValue.h"

namespace engine {

namespace {

// Plays a controller's layered states on a hierarchy of bones and calls hooks on state behaviours
// along the way. A tick binds if needed, lets each layer advance its time and take at most one
// transition, then samples and blends the layers into one pose and writes it to the bones.
// Parameters set from outside stay in a value table that the transition conditions read.
// Controller data is read by index, and the runtime layers, states, machines and parameter values
// use the same indices, so binding has to come before anything that touches them.
enum : unsigned { PositionBit = 1, RotationBit = 2, ScaleBit = 4 };

// The article is part of the text because Find puts two of these names into "is {} parameter, not
// {}", giving for example "is an Int parameter, not a Bool".
const char* KindName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "a Float";
    case AnimatorParameterType::Int:
        return "an Int";
    case AnimatorParameterType::Bool:
        return "a Bool";
    case AnimatorParameterType::Trigger:
        return "a Trigger";
    }
    return "?";
}

} // namespace

// ---- lifecycle and controller ----

int Animator::StringToHash(std::string_view name) {
    // FNV-1a, 32 bits.
    std::uint32_t h = 2166136261u;
    // The cast to unsigned char keeps bytes above 127 from being sign-extended, so a name hashes
    // alike whether plain char is signed or not.
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // The same 32 bits are handed out as an int, so about half of all hashes are negative; a
    // negative hash is not an error mark.
    return static_cast<int>(h);
}

void Animator::OnEnable() {
    AnimationSystem::Of(GetEngine()).Add(*this);
}
// Disabling just stops the ticks. Layers, times and parameters keep their values, so enabling
// again resumes where the animator stood.
void Animator::OnDisable() {
    AnimationSystem::Of(GetEngine()).Remove(*this);
}

// Nothing is rebuilt here; the next call that needs the binding does it. Passing the controller
// already in use finds the bones again but, with an unchanged layer count, keeps parameters and
// playing states.
void Animator::SetController(std::shared_ptr<AnimatorController> newController) {
    controller = std::move(newController);
    _bound = false;
}

// ---- binding ----

bool Animator::EnsureBound() {
    // Comparing the pointers also catches a controller that was assigned to the field directly,
    // without SetController.
    if (_bound && _boundController == controller) return true;
    if (!controller) return false;
    bool same = _boundController == controller;
    _boundController = controller;
    // Set before the hooks below run: a hook that reads or sets a parameter comes back into
    // EnsureBound and has to return at once instead of binding again.
    _bound = true;
    // Fresh layers, behaviour copies and parameter defaults are needed when the controller differs
    // or its layer count no longer matches. Otherwise playback continues and just the bones are
    // looked up again.
    if (!same || _layers.size() != controller->layers.size()) {
        _layers.assign(controller->layers.size(), LayerRuntime{});
        MakeBehaviours();
        ResetParameters();
    }
    BindBones();
    for (LayerRuntime& layer : _layers)
        for (auto& state : layer.states)
            for (auto& b : state.behaviours)
                RunGuarded("OnAnimatorBound", [&] { b->OnAnimatorBound(*this); }, "state behaviour ");
    for (LayerRuntime& layer : _layers)
        for (auto& machine : layer.machines)
            for (auto& b : machine)
                RunGuarded("OnAnimatorBound", [&] { b->OnAnimatorBound(*this); }, "state behaviour ");
    return true;
}

// Clones the authored behaviours, so that animators sharing a controller do not share the objects
// the hooks run on. Needs _layers to have one entry per controller layer already.
void Animator::MakeBehaviours() {
    auto copies = [&](const std::vector<std::shared_ptr<StateMachineBehaviour>>& authored) {
        std::vector<std::shared_ptr<StateMachineBehaviour>> out;
        for (const auto& b : authored) {
            // Null entries and behaviours that cannot be cloned are left out, so a copied list can
            // be shorter than the authored one and its positions need not match.
            if (!b) continue;
            if (auto copy = b->Clone())
                out.push_back(std::move(copy));
            else
                Log::Error("animator '{}': state behaviour type is not registered", GetSceneObject().Name());
        }
        return out;
    };
    for (std::size_t l = 0; l < _layers.size(); ++l) {
        const AnimatorLayer& layer = controller->layers[l];
        LayerRuntime& rt = _layers[l];
        // States and machines keep one entry each even when they have no behaviours, because
        // EnterState and ExitState look them up by the controller's own indices.
        rt.states.assign(layer.states.size(), StateRuntime{});
        for (std::size_t s = 0; s < layer.states.size(); ++s)
            rt.states[s].behaviours = copies(layer.states[s].behaviours);
        rt.machines.clear();
        for (const AnimatorStateMachine& m : layer.machines)
            rt.machines.push_back(copies(m.behaviours));
    }
}

void Animator::ResetParameters() {
    _parameters.assign(controller->parameters.size(), ParameterValue{});
    for (std::size_t p = 0; p < _parameters.size(); ++p) {
        const AnimatorParameter& def = controller->parameters[p];
        // A trigger starts unset even if its authored default is true; otherwise a transition
        // waiting for it could fire without anyone having set it.
        _parameters[p] = {def.defaultFloat, def.defaultInt,
                          def.defaultBool && def.type != AnimatorParameterType::Trigger};
    }
}

// Returns the index of the bone's binding and makes one on first sight. Tracks of different clips,
// states and layers that move the same bone thus share one index, which is what lets their poses
// be blended entry by entry.
int Animator::BindingFor(Transform& bone) {
    for (std::size_t i = 0; i < _bindings.size(); ++i)
        if (_bindings[i].bone.Get() == &bone.GetSceneObject()) return static_cast<int>(i);
    Binding b;
    b.bone.Reset(&bone.GetSceneObject());
    // The pose the bone has at this moment becomes its default: the start of the base layer and
    // what Rebind restores.
    b.defaultPosition = bone.LocalPosition();
    b.defaultRotation = bone.LocalRotation();
    b.defaultScale = bone.LocalScale();
    _bindings.push_back(b);
    return static_cast<int>(_bindings.size() - 1);
}

// Resolves the track paths to binding indices once, so that sampling needs no search by name. Runs
// after _layers has been sized, and sizes the pose buffers to the bindings at the end.
void Animator::BindBones() {
    _bindings.clear();
    Transform& root = GetTransform();
    for (std::size_t l = 0; l < _layers.size(); ++l) {
        const AnimatorLayer& layer = controller->layers[l];
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            StateRuntime& rt = _layers[l].states[s];
            rt.trackBindings.clear();
            const auto& clip = layer.states[s].clip;
            if (!clip) continue;
            for (const BoneTrack& track : clip->tracks) {
                Transform* bone = track.path.empty() ? &root : root.Find(track.path);
                if (!bone) {
                    Log::Error("animator '{}': clip '{}' animates '{}', which is not below it",
                               GetSceneObject().Name(), clip->AssetName(), track.path);
                    // The -1 holds the place of the missing bone. With tracks A, B, C and B not
                    // found the list is 0, -1, 1, so track C still finds its own entry; SamplePose
                    // skips the -1.
                    rt.trackBindings.push_back(-1);
                    continue;
                }
                rt.trackBindings.push_back(BindingFor(*bone));
            }
        }
    }
    _pose.assign(_bindings.size(), Pose{});
    _layerPose = _blendPose = _pose;
}

// Puts the bones back to their default pose and restarts all layers and parameters. The bones are
// restored first because BindBones records their current pose as the new default; the other way
// round, an animated pose would become the default.
void Animator::Rebind() {
    for (const Binding& b : _bindings)
        if (SceneObject* bone = b.bone.Get()) {
            Transform& t = bone->GetTransform();
            t.SetLocalPosition(b.defaultPosition);
            t.SetLocalRotation(b.defaultRotation);
            t.SetLocalScale(b.defaultScale);
        }
    if (!controller) return;
    // A changed controller takes the full path, which makes new behaviours and calls
    // OnAnimatorBound. With the same controller the existing behaviours stay and no hook is
    // called.
    if (_boundController != controller) {
        _bound = false;
        EnsureBound();
        return;
    }
    for (LayerRuntime& layer : _layers) {
        // A layer that is not entered starts its default state on the next tick. The states
        // playing until now get no exit hooks.
        layer.entered = false;
        layer.current = layer.next = -1;
        layer.time = layer.nextTime = layer.elapsed = layer.duration = 0;
    }
    ResetParameters();
    BindBones();
}

// ---- parameters ----

void Animator::Report(int hash, std::string_view name, const std::string& problem) const {
    // One message per parameter hash for this animator, so a bad call repeated every frame does
    // not flood the log. A later, different problem with the same hash stays silent too.
    if (!_reported.insert(hash).second) return;
    std::string what =
        name.empty() ? fmt::format("the parameter with hash {}", hash) : fmt::format("'{}'", name);
    Log::Error("animator '{}' (controller '{}'): {} {}", GetSceneObject().Name(),
               controller ? controller->AssetName() : std::string("none"), what, problem);
}

const Animator::ParameterValue* Animator::Find(int hash, std::string_view name,
                                               AnimatorParameterType wanted) const {
    // Looking up a parameter may bind the animator first, which changes members, so the const
    // getters go through the non-const version.
    return const_cast<Animator*>(this)->Find(hash, name, wanted);
}

// Returns the value slot, or null after reporting why there is none. The pointer leads into
// _parameters and is meant for immediate use, as ResetParameters refills that table.
Animator::ParameterValue* Animator::Find(int hash, std::string_view name, AnimatorParameterType wanted) {
    if (!EnsureBound()) {
        Report(hash, name, "cannot be used: the animator has no controller");
        return nullptr;
    }
    int index = controller->FindParameter(hash);
    if (index < 0) {
        Report(hash, name, "is not a parameter");
        return nullptr;
    }
    AnimatorParameterType type = controller->parameters[static_cast<std::size_t>(index)].type;
    // A trigger may be read and written as a Bool, but a Bool is refused where a trigger is
    // wanted. Int and Float are not converted into each other.
    bool fits =
        type == wanted || (wanted == AnimatorParameterType::Bool && type == AnimatorParameterType::Trigger);
    if (!fits) {
        Report(hash, name, fmt::format("is {} parameter, not {}", KindName(type), KindName(wanted)));
        return nullptr;
    }
    return &_parameters[static_cast<std::size_t>(index)];
}

void Animator::SetBool(int hash, bool value, std::string_view name) {
    if (ParameterValue* p = Find(hash, name, AnimatorParameterType::Bool)) p->b = value;
}
void Animator::SetFloat(int hash, float value, std::string_view name) {
    if (ParameterValue* p = Find(hash, name, AnimatorParameterType::Float)) p->f = value;
}
void Animator::SetInteger(int hash, int value, std::string_view name) {
    if (ParameterValue* p = Find(hash, name, AnimatorParameterType::Int)) p->i = value;
}
// The trigger stays set until a transition that has it among its conditions fires, or until it is
// reset by hand.
void Animator::SetTrigger(int hash, std::string_view name) {
    if (ParameterValue* p = Find(hash, name, AnimatorParameterType::Trigger)) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (ParameterValue* p = Find(StringToHash(name), name, AnimatorParameterType::Trigger)) p->b = false;
}
// A failed lookup reads as false; the number getters below give 0 in the same case.
bool Animator::GetBool(std::string_view name) const {
    const ParameterValue* p = Find(StringToHash(name), name, AnimatorParameterType::Bool);
    return p && p->b;
}
float Animator::GetFloat(std::string_view name) const {
    const ParameterValue* p = Find(StringToHash(name), name, AnimatorParameterType::Float);
    return p ? p->f : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    const ParameterValue* p = Find(StringToHash(name), name, AnimatorParameterType::Int);
    return p ? p->i : 0;
}
// Asks the controller directly, so it neither binds nor logs, and suits a test before using an
// optional parameter.
bool Animator::HasParameter(std::string_view name) const {
    return controller && controller->FindParameter(StringToHash(name)) >= 0;
}

// ---- states ----

int Animator::LayerCount() const {
    return controller ? static_cast<int>(controller->layers.size()) : 0;
}

AnimatorStateInfo Animator::Info(int layer, int state, float normalizedTime) const {
    AnimatorStateInfo info;
    if (!controller || layer < 0 || layer >= LayerCount()) return info;
    const AnimatorLayer& l = controller->layers[static_cast<std::size_t>(layer)];
    if (state < 0 || state >= static_cast<int>(l.states.size())) return info;
    const AnimatorState& s = l.states[static_cast<std::size_t>(state)];
    info.name = s.name;
    info.nameHash = StringToHash(s.name);
    float speedAbs = std::fabs(s.speed);
    // The length is the time one play takes at the state's own speed: a base length of 2 at speed
    // -2 gives 1. At speed 0 the base length is given, which avoids dividing by zero. The
    // animator's speed is not counted.
    info.length = speedAbs > 0 ? s.BaseLength() / speedAbs : s.BaseLength();
    info.speed = s.speed;
    info.normalizedTime = normalizedTime;
    info.loop = s.Loops();
    info.valid = true;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (!controller || layer < 0 || layer >= LayerCount()) return {};
    const auto index = static_cast<std::size_t>(layer);
    // Until the layer is entered, the answer is the default state at time 0, which the first tick
    // will start. Asking does not bind the animator.
    if (!_bound || _boundController != controller || index >= _layers.size() || !_layers[index].entered)
        return Info(layer, controller->layers[index].defaultIndex, 0);
    return Info(layer, _layers[index].current, _layers[index].time);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const LayerRuntime& rt = _layers[static_cast<std::size_t>(layer)];
    return Info(layer, rt.next, rt.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return _bound && _boundController == controller && layer >= 0 &&
           layer < static_cast<int>(_layers.size()) && _layers[static_cast<std::size_t>(layer)].next >= 0;
}

// Switches at once, without blending, and needs no transition. Playing the current state again
// leaves and re-enters it.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!EnsureBound() || layer < 0 || layer >= LayerCount()) return;
    const AnimatorLayer& l = controller->layers[static_cast<std::size_t>(layer)];
    int index = l.FindState(std::string(stateName));
    if (index < 0) {
        Log::Error("animator '{}' (controller '{}'): layer {} has no state '{}'", GetSceneObject().Name(),
                   controller->AssetName(), layer, stateName);
        return;
    }
    LayerRuntime& rt = _layers[static_cast<std::size_t>(layer)];
    int previous = rt.entered ? rt.current : -1;
    // During a transition two states are active, and both have had their enter hook. The incoming
    // one is left first, then the current one, so each enter is matched by an exit.
    if (rt.next >= 0) {
        ExitState(layer, rt.next, index);
        rt.next = -1;
    }
    if (previous >= 0) ExitState(layer, previous, index);
    // Marks the layer as started, so that the next tick does not replace this state with the
    // default one.
    rt.entered = true;
    rt.current = index;
    rt.time = normalizedTime;
    EnterState(layer, index, previous);
}

void Animator::EnterState(int layer, int state, int previous) {
    const AnimatorLayer& l = controller->layers[static_cast<std::size_t>(layer)];
    LayerRuntime& rt = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState& s = l.states[static_cast<std::size_t>(state)];
    int machine = s.machineIndex;
    int previousMachine = previous >= 0 ? l.states[static_cast<std::size_t>(previous)].machineIndex : -1;
    // At the start of a timed transition the state is already rt.next, so its time is nextTime; in
    // an immediate switch it is current and uses time.
    AnimatorStateInfo info = Info(layer, state, state == rt.next ? rt.nextTime : rt.time);
    // Copies: a hook may change the animator.
    auto own = rt.states[static_cast<std::size_t>(state)].behaviours;
    std::vector<std::shared_ptr<StateMachineBehaviour>> machineOwn;
    if (machine >= 0) machineOwn = rt.machines[static_cast<std::size_t>(machine)];
    // Moving between two states of the same machine does not count as entering it. With no
    // previous state previousMachine is -1, so the first entry does count.
    if (machine >= 0 && machine != previousMachine) {
        int hash = StringToHash(s.machine);
        for (auto& b : machineOwn)
            RunGuarded("OnStateMachineEnter", [&] { b->OnStateMachineEnter(*this, hash); }, "state behaviour ");
    }
    for (auto& b : own)
        RunGuarded("OnStateEnter", [&] { b->OnStateEnter(*this, info, layer); }, "state behaviour ");
    for (auto& b : machineOwn)
        RunGuarded("OnStateEnter", [&] { b->OnStateEnter(*this, info, layer); }, "state behaviour ");
}

// Mirrors EnterState: the state's own hooks come first, then the machine's, and the machine exit
// comes last, if the following state is outside the machine.
void Animator::ExitState(int layer, int state, int following) {
    const AnimatorLayer& l = controller->layers[static_cast<std::size_t>(layer)];
    LayerRuntime& rt = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState& s = l.states[static_cast<std::size_t>(state)];
    int machine = s.machineIndex;
    int followingMachine = following >= 0 ? l.states[static_cast<std::size_t>(following)].machineIndex : -1;
    AnimatorStateInfo info = Info(layer, state, state == rt.current ? rt.time : rt.nextTime);
    auto own = rt.states[static_cast<std::size_t>(state)].behaviours;
    std::vector<std::shared_ptr<StateMachineBehaviour>> machineOwn;
    if (machine >= 0) machineOwn = rt.machines[static_cast<std::size_t>(machine)];
    for (auto& b : own)
        RunGuarded("OnStateExit", [&] { b->OnStateExit(*this, info, layer); }, "state behaviour ");
    for (auto& b : machineOwn)
        RunGuarded("OnStateExit", [&] { b->OnStateExit(*this, info, layer); }, "state behaviour ");
    if (machine >= 0 && machine != followingMachine) {
        int hash = StringToHash(s.machine);
        for (auto& b : machineOwn)
            RunGuarded("OnStateMachineExit", [&] { b->OnStateMachineExit(*this, hash); }, "state behaviour ");
    }
}

// ---- update ----

float Animator::Advance(const AnimatorState& state, float normalizedTime, float step) const {
    float length = state.BaseLength();
    // A state without length counts as played through once, so an exit time of up to 1 is reached
    // immediately.
    if (length <= 0) return std::max(normalizedTime, 1.0f);
    return normalizedTime + step * state.speed / length;
}

// All conditions have to hold; a transition without conditions holds, leaving the decision to its
// exit time.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue& p = _parameters[static_cast<std::size_t>(c.parameterIndex)];
        bool isInt = controller->parameters[static_cast<std::size_t>(c.parameterIndex)].type ==
                     AnimatorParameterType::Int;
        // Greater and Less compare as floats, so an Int is converted and can be tested against a
        // threshold such as 2.5.
        float number = isInt ? static_cast<float>(p.i) : p.f;
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            holds = p.b;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !p.b;
            break;
        case AnimatorConditionMode::Greater:
            holds = number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // Equality works on whole numbers with the threshold rounded, so 2.6 is compared as 3.
            holds = p.i == static_cast<int>(std::lround(c.threshold));
            break;
        case AnimatorConditionMode::NotEqual:
            holds = p.i != static_cast<int>(std::lround(c.threshold));
            break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, const AnimatorState& state, float before,
                               float now) const {
    if (!t.hasExitTime) return true;
    // A looping state reaches an exit time below 1 once in every play.
    if (state.Loops() && t.exitTime < 1)
        return std::floor(before - t.exitTime) < std::floor(now - t.exitTime) || now == t.exitTime;
    // An exit time of 1 or more counts whole plays: 2.5 on a looping state means after two and a
    // half, and it stays reached from then on.
    return now >= t.exitTime;
}

void Animator::Fire(int layer, const AnimatorTransition& t) {
    LayerRuntime& rt = _layers[static_cast<std::size_t>(layer)];
    // The triggers are used up before any hook runs, so one that a hook sets again survives for a
    // later transition.
    for (const AnimatorCondition& c : t.conditions)
        if (controller->parameters[static_cast<std::size_t>(c.parameterIndex)].type ==
            AnimatorParameterType::Trigger)
            _parameters[static_cast<std::size_t>(c.parameterIndex)].b = false;
    // Without a duration the old state is left before the new one is entered. In a timed
    // transition the new state is entered now and the old one is left when the blend ends, in
    // UpdateLayer.
    if (t.duration <= 0) {
        int previous = rt.current;
        ExitState(layer, previous, t.toIndex);
        rt.current = t.toIndex;
        rt.time = t.offset;
        EnterState(layer, t.toIndex, previous);
        return;
    }
    rt.next = t.toIndex;
    rt.nextTime = t.offset;
    rt.elapsed = 0;
    rt.duration = t.duration;
    EnterState(layer, t.toIndex, rt.current);
}

// Order within a tick: enter the default state if needed, advance the times, finish or choose a
// transition, then call the update hooks. While a transition runs no other is considered.
void Animator::UpdateLayer(int layer, float step) {
    const AnimatorLayer& l = controller->layers[static_cast<std::size_t>(layer)];
    LayerRuntime& rt = _layers[static_cast<std::size_t>(layer)];
    if (!rt.entered) {
        rt.entered = true;
        rt.current = l.defaultIndex;
        rt.time = 0;
        EnterState(layer, rt.current, -1);
    }
    // Looked up after the entry hooks, since a hook may call Play and change the current state.
    const AnimatorState& state = l.states[static_cast<std::size_t>(rt.current)];
    float before = rt.time;
    rt.time = Advance(state, rt.time, step);
    if (rt.next >= 0) {
        rt.nextTime = Advance(l.states[static_cast<std::size_t>(rt.next)], rt.nextTime, step);
        // The absolute step lets a blend finish even when the animator runs backwards. With
        // duration 0.25 and steps of 0.1 it ends on the third tick after it began.
        rt.elapsed += std::fabs(step);
        if (rt.elapsed >= rt.duration) {
            int leaving = rt.current;
            int following = rt.next;
            float arrived = rt.nextTime;
            // Cleared before the exit hooks, so they see the transition as over. The target and
            // its time were copied beforehand because the hooks may change the layer.
            rt.next = -1;
            ExitState(layer, leaving, following);
            rt.current = following;
            rt.time = arrived;
        }
    } else {
        const AnimatorTransition* chosen = nullptr;
        // The first pass looks at transitions from any state, the second at those from the current
        // state. Within a pass the first one in authored order that may fire wins.
        for (int pass = 0; pass < 2 && !chosen; ++pass) {
            for (const AnimatorTransition& t : l.transitions) {
                bool any = t.fromIndex < 0;
                if ((pass == 0) != any) continue;
                if (!any && t.fromIndex != rt.current) continue;
                // Without this a condition that stays true would restart the state it has just led
                // to on tick after tick.
                if (any && t.toIndex == rt.current && !t.canTransitionToSelf) continue;
                if (!ExitTimeReached(t, state, before, rt.time) || !ConditionsHold(t)) continue;
                chosen = &t;
                break;
            }
        }
        if (chosen) Fire(layer, *chosen);
    }
    // Taken after the transition step, so a state entered in this tick already gets its update.
    // During a blend the outgoing state is updated before the incoming one.
    int playing[2] = {rt.current, rt.next};
    for (int s : playing) {
        if (s < 0) continue;
        AnimatorStateInfo info = Info(layer, s, s == rt.current ? rt.time : rt.nextTime);
        // The spare vector saves an allocation per tick. It is moved out while in use, so a hook
        // that leads back here works on an empty vector of its own; the copied pointers keep the
        // behaviours alive during the calls.
        auto walk = std::move(_spareBehaviours);
        const auto& own = rt.states[static_cast<std::size_t>(s)].behaviours;
        walk.assign(own.begin(), own.end());
        for (auto& b : walk)
            RunGuarded("OnStateUpdate", [&] { b->OnStateUpdate(*this, info, layer); }, "state behaviour ");
        int machine = l.states[static_cast<std::size_t>(s)].machineIndex;
        if (machine >= 0) {
            const auto& machineOwn = rt.machines[static_cast<std::size_t>(machine)];
            walk.assign(machineOwn.begin(), machineOwn.end());
            for (auto& b : walk)
                RunGuarded("OnStateUpdate", [&] { b->OnStateUpdate(*this, info, layer); }, "state behaviour ");
        }
        walk.clear();
        _spareBehaviours = std::move(walk);
    }
}

// Writes just the parts the clip animates and marks them in the mask. Everything else in the
// output keeps what the caller put there, so the caller fills it first; a state without a clip
// changes nothing.
void Animator::SamplePose(int layer, int state, float normalizedTime, std::vector<Pose>& out) const {
    const AnimatorState& s =
        controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    if (!s.clip) return;
    const AnimationClip& clip = *s.clip;
    float seconds = normalizedTime * clip.length;
    if (clip.loop && clip.length > 0) {
        // For a clip of length 2, time 2.25 is 4.5 seconds and wraps to 0.5. Playing backwards,
        // -0.25 is -0.5 seconds; fmod keeps the sign, so the length is added and gives 1.5.
        seconds = std::fmod(seconds, clip.length);
        if (seconds < 0) seconds += clip.length;
    } else {
        seconds = std::clamp(seconds, 0.0f, clip.length);
    }
    const auto& bindings =
        _layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].trackBindings;
    // Both sizes are checked because the bindings were made earlier and the clip's track list may
    // have another length by now.
    for (std::size_t track = 0; track < bindings.size() && track < clip.tracks.size(); ++track) {
        int b = bindings[track];
        if (b < 0) continue;
        BonePose pose = clip.Sample(track, seconds);
        Pose& p = out[static_cast<std::size_t>(b)];
        if (pose.position) {
            p.position = *pose.position;
            p.mask |= PositionBit;
        }
        if (pose.rotation) {
            p.rotation = *pose.rotation;
            p.mask |= RotationBit;
        }
        if (pose.scale) {
            p.scale = *pose.scale;
            p.mask |= ScaleBit;
        }
    }
}

// Blends from the lowest layer up: inside a layer the current state with the incoming one, then
// the result onto the pose of the layers below. The bones are written once, at the end.
void Animator::ApplyPose() {
    if (_bindings.empty()) return;
    // The base layer starts from the bound pose; a layer above it from the pose below, so that blending
    // from a state that leaves a bone alone to one that moves it starts where the bone is.
    auto defaults = [&](std::vector<Pose>& poses, int layer) {
        for (std::size_t i = 0; i < _bindings.size(); ++i)
            poses[i] = layer == 0 ? Pose{_bindings[i].defaultPosition, _bindings[i].defaultRotation, _bindings[i].defaultScale, 0}
                                  : Pose{_pose[i].position, _pose[i].rotation, _pose[i].scale, 0};
    };
    defaults(_pose, 0);
    for (int layer = 0; layer < static_cast<int>(_layers.size()); ++layer) {
        const LayerRuntime& rt = _layers[static_cast<std::size_t>(layer)];
        if (rt.current < 0) continue;
        defaults(_layerPose, layer);
        SamplePose(layer, rt.current, rt.time, _layerPose);
        if (rt.next >= 0) {
            defaults(_blendPose, layer);
            SamplePose(layer, rt.next, rt.nextTime, _blendPose);
            // The share of the incoming state: 0.1 seconds into a blend of 0.4 gives 0.25, which
            // moves a position from 0 towards 2 to 0.5.
            float w = rt.duration > 0 ? std::clamp(rt.elapsed / rt.duration, 0.0f, 1.0f) : 1.0f;
            for (std::size_t i = 0; i < _bindings.size(); ++i) {
                Pose& a = _layerPose[i];
                const Pose& b = _blendPose[i];
                a.position = a.position + (b.position - a.position) * w;
                a.rotation = TweenValue<Quaternion>::Lerp(a.rotation, b.rotation, w);
                a.scale = a.scale + (b.scale - a.scale) * w;
                // A part moved by either state counts as animated by the layer. The state that
                // leaves it alone supplies the starting pose, so the part fades in or out instead
                // of jumping.
                a.mask |= b.mask;
            }
        }
        // The base layer counts in full whatever its authored weight, since there is no pose below
        // it to mix with.
        float weight =
            layer == 0 ? 1.0f
                       : std::clamp(controller->layers[static_cast<std::size_t>(layer)].weight, 0.0f, 1.0f);
        for (std::size_t i = 0; i < _bindings.size(); ++i) {
            const Pose& src = _layerPose[i];
            Pose& dst = _pose[i];
            if (layer == 0) {
                // Copied whole, ignoring the mask: parts that the base state does not animate go
                // back to the default pose.
                dst = src;
                continue;
            }
            // Upper layers touch just the parts they animate. At weight 0.5, a position of 2 below
            // and 4 in this layer gives 3.
            if (src.mask & PositionBit) dst.position = dst.position + (src.position - dst.position) * weight;
            if (src.mask & RotationBit)
                dst.rotation = TweenValue<Quaternion>::Lerp(dst.rotation, src.rotation, weight);
            if (src.mask & ScaleBit) dst.scale = dst.scale + (src.scale - dst.scale) * weight;
        }
    }
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        SceneObject* bone = _bindings[i].bone.Get();
        // A bone object that no longer exists is skipped; its binding stays, so the indices of the
        // others remain right.
        if (!bone) continue;
        Transform& t = bone->GetTransform();
        // All three parts are written on each tick, so a move made to a bound bone by other code
        // is overwritten.
        t.SetLocalPosition(_pose[i].position);
        t.SetLocalRotation(_pose[i].rotation);
        t.SetLocalScale(_pose[i].scale);
    }
}

// The layers are all updated before the pose is built, so the bones show the states and parameters
// as the hooks of this tick left them.
void Animator::Tick(float dt) {
    if (!EnsureBound()) return;
    float step = dt * speed;
    for (int layer = 0; layer < static_cast<int>(_layers.size()); ++layer)
        UpdateLayer(layer, step);
    ApplyPose();
}

} // namespace engine
