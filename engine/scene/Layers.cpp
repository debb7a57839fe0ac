/*
 * Keeps one process-wide table of layer names, indexed by layer number, and answers lookups in
 * both directions. Layers 0 and 5 start out named; LoadNames then changes the table entry by entry
 * from a JSON file, so a file that cannot be read or has the wrong shape leaves it as it was.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <system_error>

#include <fmt/format.h>

#include "engine/data/AssetDatabase.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names = [] {
        std::array<std::string, Layers::Count> n;
        n[0] = "Default";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them, layer 1 by default.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < Count; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    if (layer < 0 || layer >= Count) return none;
    return Names()[static_cast<std::size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < Count) Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

unsigned Layers::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // With the default names, "Default" and "UI" give 1 | 32 = 33. The shift uses 1u because layer
    // 31 needs the top bit of a 32-bit value.
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

void Layers::Reset() {
    auto& names = Names();
    for (auto& n : names) n.clear();
    names[0] = "Default";
    names[5] = "UI";
}

void Layers::LoadNames(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return;
    nlohmann::ordered_json json;
    try {
        json = ReadOrderedJsonFile(file);
    } catch (const DataError& e) {
        Log::Error(e.what());
        return;
    }
    if (!json.is_object() || !json.contains("layers") || !json["layers"].is_object()) {
        Log::Error("{}: /layers: expected an object of layer names to numbers", file.string());
        return;
    }
    std::array<std::string, Count> namedBy; // the entry of this file that named each layer
    for (const auto& [name, value] : json["layers"].items()) {
        std::string problem;
        int layer = -1;
        // Compared as long long before narrowing: 4294967296 would typically become 0 as an int
        // and pass for a valid layer.
        if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() >= Count)
            problem = fmt::format("expected a layer number in 0..{}, found {}", Count - 1, value.dump());
        else if (layer = value.get<int>(); !namedBy[static_cast<std::size_t>(layer)].empty())
            problem = fmt::format("layer {} is already named '{}' in this file; this entry is ignored", layer,
                                  namedBy[static_cast<std::size_t>(layer)]);
        else if (name.empty())
            problem = "a layer name cannot be empty";
        if (!problem.empty()) {
            Log::Error("{}: /layers/{}: {}", file.string(), name, problem);
            continue;
        }
        // A default name the file gives another number moves there.
        if (int before = NameToLayer(name); before >= 0) SetName(before, "");
        // Recorded apart from the table, since a default name may be replaced but a name from this
        // file may not. With {"UI": 7}, layer 5 becomes unnamed and layer 7 becomes "UI".
        namedBy[static_cast<std::size_t>(layer)] = name;
        SetName(layer, name);
    }
}

} // namespace engine
