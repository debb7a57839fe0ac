#pragma once
// The 32 object layers and their names. Names come from data/layers.json
// ({"layers": {"Default": 0, "UI": 5, ...}}) when the engine starts; unnamed layers have no name.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int Count = 32;
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    // Bit mask of the named layers; unknown names are ignored.
    static unsigned GetMask(std::initializer_list<std::string_view> names);
    static void Reset();
    // Names the layers from the "layers" object of `file` (absent: the defaults stay). An entry that
    // is not a layer number in 0..31, or names a number an earlier entry named, is logged with the
    // file and the entry, and the other entries still apply.
    static void LoadNames(const std::filesystem::path& file);
};

} // namespace engine
