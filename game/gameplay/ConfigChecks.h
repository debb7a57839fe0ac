#pragma once
// Load-time range checks of the round's configuration assets: each failed check writes one error
// line "<file>: /<field>: <problem> (found <value>)" and the game carries on with the value.

#include <string_view>

namespace engine {
class Asset;
}

namespace Velmora::ConfigChecks {

// Each returns whether the value passed.
bool Positive(const engine::Asset& asset, std::string_view field, float value);
bool NotNegative(const engine::Asset& asset, std::string_view field, float value);
bool AtLeast(const engine::Asset& asset, std::string_view field, float value, float minimum);
// Strictly between 0 and 90 degrees (a launch elevation has a real speed only there).
bool ElevationAngle(const engine::Asset& asset, std::string_view field, float value);

} // namespace Velmora::ConfigChecks
