/*
 * Keeps one 32-bit row per layer, where bit b of row a says whether layers a and b collide. Each
 * change goes into both rows, so the order of the two layers never matters to a lookup. Loading
 * works on top of what the matrix already holds and only switches pairs off, through the same
 * setter as run-time changes, so it moves the version too.
 */
#include "engine/physics/CollisionMatrix.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

bool ValidLayer(int layer) { return layer >= 0 && layer < CollisionMatrix::LayerCount; }

// A layer given by name or number; -1 with `problem` set when it is neither.
int ReadLayer(const nlohmann::json& j, std::string& problem) {
    if (j.is_number_integer()) {
        int layer = j.get<int>();
        if (!ValidLayer(layer)) problem = fmt::format("layer number {} is outside 0..31", layer);
        return ValidLayer(layer) ? layer : -1;
    }
    if (j.is_string()) {
        int layer = Layers::NameToLayer(j.get<std::string>());
        if (layer < 0) problem = fmt::format("unknown layer '{}'", j.get<std::string>());
        return layer;
    }
    problem = "expected a layer name or number";
    return -1;
}

} // namespace

CollisionMatrix::CollisionMatrix() { Reset(); }

bool CollisionMatrix::Collides(int a, int b) const {
    // The range check also protects the shift: shifting a 32-bit value by a negative count or by
    // 32 and more is undefined.
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (_rows[static_cast<std::size_t>(a)] >> b) & 1u;
}

void CollisionMatrix::SetCollides(int a, int b, bool collides) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    // For a = 2 and b = 5, row 2 changes bit 5 (mask 0x20) and row 5 changes bit 2 (mask 0x04).
    // For a == b both calls touch the same bit.
    auto set = [&](int row, int column) {
        auto& bits = _rows[static_cast<std::size_t>(row)];
        bits = collides ? (bits | (1u << column)) : (bits & ~(1u << column));
    };
    set(a, b);
    set(b, a);
    // Moves even when the pair already had this value.
    ++_version;
}

void CollisionMatrix::Reset() {
    _rows.fill(0xffffffffu);
    ++_version;
}

bool CollisionMatrix::Load(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload returns false instead of throwing, so a path that cannot be examined
    // counts as a missing file.
    if (!std::filesystem::is_regular_file(file, ec)) return true;
    std::ifstream in(file);
    // The last argument turns exceptions off; bad syntax gives a discarded value instead.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("{}: not valid JSON; the collision matrix keeps every pair colliding", file.string());
        return false;
    }
    return Load(json, file.string());
}

bool CollisionMatrix::Load(const nlohmann::json& json, const std::string& fileName) {
    if (!json.is_object() || !json.contains("ignoreCollisions")) return true;
    const auto& list = json["ignoreCollisions"];
    if (!list.is_array()) {
        Log::Error("{}: /ignoreCollisions: expected an array of layer pairs", fileName);
        return false;
    }
    bool clean = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        std::string problem;
        int a = -1, b = -1;
        if (!entry.is_array() || entry.size() != 2) {
            problem = "expected a pair of two layers";
        } else {
            a = ReadLayer(entry[0], problem);
            // Read only when the first layer was fine, so the report names the first problem of
            // the pair.
            if (problem.empty()) b = ReadLayer(entry[1], problem);
        }
        if (!problem.empty()) {
            Log::Error("{}: /ignoreCollisions/{}: {}", fileName, i, problem);
            clean = false;
            continue;
        }
        SetCollides(a, b, false);
    }
    return clean;
}

} // namespace engine
