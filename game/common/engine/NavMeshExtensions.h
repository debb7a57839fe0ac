#pragma once
// Path helpers for navigation agents.

namespace engine {
class NavMeshAgent;
}

namespace Velmora::NavMeshExtensions {

// The length along the corners of the agent's current path, from where it stands to the end; -1 when
// the path is still being computed, invalid, or has no corners. Logs the three conditions first
// (developer diagnostics). The engine plans paths at once, so a path is never pending.
float GetPathRemainingDistance(const engine::NavMeshAgent& navMeshAgent);

} // namespace Velmora::NavMeshExtensions
