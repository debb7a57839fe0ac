/*
 * Puts the joint into the physics world while it is enabled and takes it out when it is disabled.
 * Changing the connected body of a joint that has a record removes and adds it again, so the
 * constraint is rebuilt.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldImpl.h"

namespace engine {

Joint::~Joint() = default;

void Joint::OnEnable() {
    _connected.Reset(connectedBody);
    _world = &GetEngine().GetModule<PhysicsWorld>();
    _world->Internal().Add(*this);
}

void Joint::OnDisable() {
    if (_world) _world->Internal().Remove(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody = body;
    _connected.Reset(body);
    if (_world && _record) {
        _world->Internal().Remove(*this);
        _world->Internal().Add(*this);
    }
}

bool Joint::IsConstraintActive() const { return _world && _world->Internal().IsActive(*this); }

} // namespace engine
