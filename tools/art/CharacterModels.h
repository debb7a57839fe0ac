#pragma once
// The characters' skinned models: one stylised humanoid (big head, round hands that hold the ball)
// whose joints carry the names and rest places of the characters' skeleton bones (Hips, Spine, Head,
// Left/RightArm, Left/RightForeArm, Left/RightUpLeg, Left/RightLeg), so the animator and the ragdoll
// move it through those objects. Each look is the same body in its own colours (per-vertex COLOR_0)
// with its own hair, headgear, bands and jersey number, written as Characters/<Name>.gltf.

#include <filesystem>
#include <string>
#include <vector>

namespace characters {

// The looks written: the twelve skins and the opponent's "Opponent".
std::vector<std::string> LookNames();
// Writes every look under `folder`; false (with `error`) when a file cannot be written.
bool WriteAll(const std::filesystem::path& folder, std::string& error);

} // namespace characters
