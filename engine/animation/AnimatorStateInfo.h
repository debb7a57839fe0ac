#pragma once
// What an animator layer plays: its state (or the state a transition goes to), as passed to state
// behaviours and returned by Animator::GetCurrentStateInfo.

#include <string>

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;         // Animator::StringToHash(name)
    float length = 0;         // seconds one play of the state takes at its speed
    float speed = 1;          // the state's speed
    float normalizedTime = 0; // plays so far: 0.5 is halfway through the first one, 1.25 into the second
    bool loop = false;
    bool valid = false; // false when the layer does not exist or plays nothing yet

    bool IsName(const std::string& stateName) const { return name == stateName; }
};

} // namespace engine
