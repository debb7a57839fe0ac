/*
 * Formats the per-mesh breakdown as a fixed-width text table, in the order `parts` already has,
 * and adds up a closing "all" row; names longer than their column are not cut and push the rest
 * along.
 */
#include "engine/render/RenderStats.h"

#include <fmt/format.h>

namespace engine {

std::string RenderStats::BreakdownText() const {
    std::string text = fmt::format("{:<34} {:<30} {:>9} {:>9} {:>6}\n", "mesh", "object", "instances", "triangles", "culled");
    int allInstances = 0, allTriangles = 0, allCulled = 0;
    for (const Part& p : parts) {
        text += fmt::format("{:<34} {:<30} {:>9} {:>9} {:>6}\n", p.mesh, p.object, p.instances, p.triangles, p.culled);
        allInstances += p.instances, allTriangles += p.triangles, allCulled += p.culled;
    }
    text += fmt::format("{:<34} {:<30} {:>9} {:>9} {:>6}\n", "all", "", allInstances, allTriangles, allCulled);
    return text;
}

} // namespace engine
