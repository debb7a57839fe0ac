/*
 * Turns the names written in a controller into indexes and rejects a controller whose names or
 * values do not fit together. OnLoaded hands the asset's source file to Resolve, which first
 * builds the hash-to-index map of the parameters and then walks each layer: states, default state,
 * transitions and their conditions. The order matters, because transitions look up states that
 * were already checked for duplicates, and conditions go through FindParameter, which reads the
 * map. The first problem throws and ends the walk, so indexes after that point keep their earlier
 * values.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/data/DataError.h"

namespace engine {

namespace {

// Equality is accepted for Int only, so a Float condition has to use Greater or Less.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
        return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
        return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
        return type == AnimatorParameterType::Int;
    }
    // Reached only by a value outside the enumerators; false makes Resolve reject the condition.
    return false;
}

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "Float";
    case AnimatorParameterType::Int:
        return "Int";
    case AnimatorParameterType::Bool:
        return "Bool";
    case AnimatorParameterType::Trigger:
        return "Trigger";
    }
    return "?";
}

} // namespace

// Linear search that returns the first match, which Resolve relies on to detect duplicates.
int AnimatorLayer::FindState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// Finds nothing until Resolve has filled the map, and the index goes stale if `parameters` is
// reordered afterwards.
int AnimatorController::FindParameter(int nameHash) const {
    auto it = _parameterByHash.find(nameHash);
    return it == _parameterByHash.end() ? -1 : it->second;
}

void AnimatorController::OnLoaded() {
    Resolve(SourceFile());
}

void AnimatorController::Resolve(const std::string& file) {
    // Never returns, so the code after each check can rely on what was checked. Paths follow the
    // JSON nesting with zero-based indexes, such as /layers/0/transitions/2/conditions/1/mode.
    auto fail = [&](const std::string& path, const std::string& problem) {
        throw DataError(file, path, problem);
    };

    // Without this, a second Resolve would report every parameter as a duplicate.
    _parameterByHash.clear();
    for (std::size_t p = 0; p < parameters.size(); ++p) {
        const std::string& name = parameters[p].name;
        std::string path = fmt::format("/parameters/{}/name", p);
        if (name.empty()) fail(path, "a parameter needs a name");
        // The map is keyed by hash, so emplace also refuses a different name that hashes to the
        // same value.
        if (!_parameterByHash.emplace(Animator::StringToHash(name), static_cast<int>(p)).second)
            fail(path, fmt::format("parameter '{}' is declared twice", name));
    }
    if (layers.empty()) fail("/layers", "a controller needs at least one layer");

    for (std::size_t l = 0; l < layers.size(); ++l) {
        AnimatorLayer& layer = layers[l];
        std::string at = fmt::format("/layers/{}", l);
        if (layer.states.empty()) fail(at + "/states", "a layer needs at least one state");
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            AnimatorState& state = layer.states[s];
            std::string statePath = fmt::format("{}/states/{}", at, s);
            if (state.name.empty()) fail(statePath + "/name", "a state needs a name");
            // With states Idle, Run, Idle, the search at s = 2 returns 0, so the later duplicate
            // is the one reported.
            if (layer.FindState(state.name) != static_cast<int>(s))
                fail(statePath + "/name", fmt::format("state '{}' is declared twice", state.name));
            // Stays -1 for a state that belongs to no machine.
            state.machineIndex = -1;
            if (!state.machine.empty()) {
                for (std::size_t m = 0; m < layer.machines.size(); ++m)
                    if (layer.machines[m].name == state.machine) state.machineIndex = static_cast<int>(m);
                if (state.machineIndex < 0)
                    fail(statePath + "/machine", fmt::format("unknown state machine '{}'", state.machine));
            }
            // A state with a clip takes its duration from the clip, so its `length` is not
            // checked.
            if (!state.clip && state.length < 0) fail(statePath + "/length", "a length cannot be negative");
        }
        // Index 0 exists because an empty state list was rejected above.
        if (layer.defaultState.empty())
            layer.defaultIndex = 0;
        else {
            layer.defaultIndex = layer.FindState(layer.defaultState);
            if (layer.defaultIndex < 0)
                fail(at + "/defaultState", fmt::format("unknown state '{}'", layer.defaultState));
        }
        for (std::size_t t = 0; t < layer.transitions.size(); ++t) {
            AnimatorTransition& tr = layer.transitions[t];
            std::string trPath = fmt::format("{}/transitions/{}", at, t);
            tr.fromIndex = tr.from == "*" ? -1 : layer.FindState(tr.from);
            // An index of -1 stands for both "*" and a failed lookup, so the name has to be tested
            // again to tell them apart.
            if (tr.from != "*" && tr.fromIndex < 0)
                fail(trPath + "/from", fmt::format("unknown state '{}'", tr.from));
            tr.toIndex = layer.FindState(tr.to);
            if (tr.toIndex < 0) fail(trPath + "/to", fmt::format("unknown state '{}'", tr.to));
            // An empty condition list holds trivially, so only an exit time could hold such a
            // transition back.
            if (tr.conditions.empty() && !tr.hasExitTime)
                fail(trPath, "a transition needs conditions or an exit time");
            if (tr.duration < 0) fail(trPath + "/duration", "a duration cannot be negative");
            for (std::size_t c = 0; c < tr.conditions.size(); ++c) {
                AnimatorCondition& cond = tr.conditions[c];
                std::string cPath = fmt::format("{}/conditions/{}", trPath, c);
                cond.parameterIndex = FindParameter(Animator::StringToHash(cond.parameter));
                if (cond.parameterIndex < 0)
                    fail(cPath + "/parameter", fmt::format("unknown parameter '{}'", cond.parameter));
                AnimatorParameterType type = parameters[static_cast<std::size_t>(cond.parameterIndex)].type;
                if (!ModeFits(cond.mode, type))
                    fail(cPath + "/mode", fmt::format("this mode does not apply to the {} parameter '{}'",
                                                      TypeName(type), cond.parameter));
            }
        }
    }
}

} // namespace engine
