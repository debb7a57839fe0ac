#pragma once
// Reports authored interface data that cannot work (a missing part, a window or sprite that is not
// there): one error line naming the scene, the object's path and the field, so the screen carries on
// with a visible placeholder instead of failing.

#include <string>
#include <string_view>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace Velmora::UiProblems {

// "Canvas/Shop/Footer" (names from the root down).
std::string PathOf(const engine::SceneObject& object);
// Logs "<scene>: <path>: <Type>.<field>: <problem>".
void Report(const engine::SceneObject& object, std::string_view type, std::string_view field, std::string_view problem);

} // namespace Velmora::UiProblems
