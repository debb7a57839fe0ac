/*
 * Gives the physics tests their stepping through host frames, their ready-made objects and the
 * recorder's bookkeeping. The builders each return the new object, so a test can go on to change
 * its layer, body or parent before the first step.
 */
#include "PhysicsTestSupport.h"

#include <utility>

#include "engine/scene/Layers.h"

namespace physicstest {

// Once a callback arrives outside a simulation step the flag stays false, so a test can check it
// at the end.
void ContactRecorder::Note(const char* what, engine::Collider& other) {
    if (!GetEngine().GetModule<engine::PhysicsWorld>().IsSimulating()) allInsideSimulate = false;
    (sink ? *sink : events).push_back(std::string(what) + ":" + other.GetSceneObject().Name());
}

void PhysicsScene::RunFixedSteps(int steps, const std::function<void()>& each) {
    int id = engine.AddFrameCallback(engine::FramePhase::FixedStep, [&] {
        world.Simulate(engine.GetTime().FixedDeltaTime());
        if (each) each();
    });
    // One fixed step per frame: the frame length equals the step.
    host.RunFrames(steps);
    // The callback holds references to this call's arguments, and left in place it would also step
    // the world in later frames.
    engine.RemoveFrameCallback(id);
}

engine::SceneObject& PhysicsScene::Floor(float top, engine::Vector3 size, const std::string& name) {
    auto& floor = engine.Scenes().CreateObject(name);
    floor.SetLayer(engine::Layers::NameToLayer("Floor"));
    // The position is the box's centre: a top at 0 with a height of 1 puts it at -0.5.
    floor.GetTransform().SetPosition({0, top - size.y / 2, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize(size);
    return floor;
}

engine::SceneObject& PhysicsScene::Wall(const engine::Vector3& center, const engine::Vector3& size,
                                        const std::string& name) {
    auto& wall = engine.Scenes().CreateObject(name);
    wall.GetTransform().SetPosition(center);
    wall.AddComponent<engine::BoxCollider>().SetSize(size);
    return wall;
}

engine::SceneObject& PhysicsScene::Ball(const engine::Vector3& position, float radius, const std::string& name) {
    auto& ball = engine.Scenes().CreateObject(name);
    ball.GetTransform().SetPosition(position);
    ball.AddComponent<engine::SphereCollider>().SetRadius(radius);
    // The body is dynamic until the caller makes it kinematic, so a ball falls from the next step
    // on.
    ball.AddComponent<engine::Rigidbody>();
    return ball;
}

engine::SceneObject& PhysicsScene::TriggerBox(const engine::Vector3& center, const engine::Vector3& size,
                                              const std::string& name) {
    auto& volume = engine.Scenes().CreateObject(name);
    volume.GetTransform().SetPosition(center);
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    return volume;
}

} // namespace physicstest
