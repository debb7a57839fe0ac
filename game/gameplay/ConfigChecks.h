#pragma once
// Load-time checks that relate two fields of a configuration asset (the range of one field is a
// registration limit): a failed check writes one error line "<file>: /<field>: <problem> (found
// <value>)" and the game carries on with the value.

#include <string_view>

namespace engine {
class Asset;
}

namespace Velmora::ConfigChecks {

// Whether `value` is at least `minimum` (the other field's value).
bool AtLeast(const engine::Asset& asset, std::string_view field, float value, float minimum);

} // namespace Velmora::ConfigChecks
