#pragma once
// When a collector gathers an entity from a group: when it joins the group (a replacement of a
// watched component counts as joining again), when it leaves, or both.

namespace ecs {

enum class GroupEvent { Added, Removed, AddedOrRemoved };

} // namespace ecs
