#pragma once
// Bullet's small allocations (collision algorithms' child lists, broadphase tree nodes, manifold
// arrays) from free lists kept for the process, so that pairs which come and go in play cost no heap
// allocation once their sizes were seen. Installed through btAlignedAllocSetCustom by the first world.

namespace engine::physics_internal {

void InstallBulletPool();

} // namespace engine::physics_internal
