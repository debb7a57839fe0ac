/*
 * Collects the bone bodies below a character, checks their joints and holds the bones kinematic.
 * Awake builds the list and disables joints that have no connected body; OnEntityCreated walks
 * that same list, so Awake has to run first or no bone is set.
 */
#include "game/gameplay/ragdoll/RagdollBehaviour.h"

#include <string>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velmora {
namespace {

// Builds the path from the bone upwards and leaves the root out, as in "Hips/Spine/Head". The bone
// must lie below root, or the walk goes on to the top of the hierarchy.
std::string PathBelow(const engine::Transform& root, const engine::Transform& t) {
    std::string path = t.GetSceneObject().Name();
    for (const engine::Transform* p = t.Parent(); p && p != &root; p = p->Parent()) path = p->GetSceneObject().Name() + "/" + path;
    return path;
}

} // namespace

void RagdollBehaviour::Awake() {
    engine::SceneObject& self = GetSceneObject();
    _rb = nullptr;
    for (const engine::Transform* t = &self.GetTransform(); t && !_rb; t = t->Parent())
        _rb = t->GetSceneObject().GetComponent<engine::Rigidbody>();
    _animator = self.GetComponentInChildren<engine::Animator>(true);
    _ragdoll.clear();
    self.GetComponentsInChildren<engine::Rigidbody>(_ragdoll, true);
    // The nearest body from this object upwards is the character's own. Left in the list, it could
    // take the first place, which the joint check skips, and would later be made kinematic as a
    // bone.
    std::erase(_ragdoll, _rb);
    // The first bone is the root bone: it alone hangs from nothing.
    for (std::size_t i = 1; i < _ragdoll.size(); ++i) {
        engine::SceneObject& bone = _ragdoll[i]->GetSceneObject();
        engine::Joint* joint = bone.GetComponent<engine::Joint>();
        if (joint && joint->connectedBody) continue;
        ++_brokenJoints;
        engine::Log::Error(fmt::format("{}: bone '{}': {}", self.Name(), PathBelow(self.GetTransform(), bone.GetTransform()),
                                       joint ? "CharacterJoint.connectedBody: missing (the joint is left off)"
                                             : "no joint to its parent bone"));
        if (joint) joint->SetEnabled(false);
    }
}

void RagdollBehaviour::OnEntityCreated(Contexts&, SceneObjectEntity&) {
    for (engine::Rigidbody* bone : _ragdoll) {
        bone->SetDetectionMode(collisionDetectionMode);
        bone->SetKinematic(true);
    }
}

} // namespace Velmora
