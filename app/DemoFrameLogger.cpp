/*
 * Logs the lifecycle of the object it sits on and, at a set interval, that object's position with
 * the frame number and unscaled time.
 */
#include "DemoFrameLogger.h"

#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace velmora_app {

using engine::Log;

void DemoFrameLogger::Awake() { Log::Info("{}: awake", GetSceneObject().Name()); }
void DemoFrameLogger::Start() { Log::Info("{}: start", GetSceneObject().Name()); }

void DemoFrameLogger::Update() {
    auto& time = GetEngine().GetTime();
    // The test for a positive interval comes first, so zero never reaches the modulo and zero or
    // less turns the line off. With 30, frames 30 and 60 log and 31 does not.
    if (everyFrames > 0 && time.FrameCount() % everyFrames == 0)
        Log::Info("frame {} at {:.2f}s: {} at {}", time.FrameCount(), time.UnscaledTime(), GetSceneObject().Name(),
                  engine::math::ToString(GetTransform().Position()));
}

void DemoFrameLogger::OnApplicationQuit() { Log::Info("{}: quit", GetSceneObject().Name()); }

void RegisterDemoTypes() {
    engine::TypeRegistry::Global().Component<DemoFrameLogger>("DemoFrameLogger").Field("everyFrames",
                                                                                      &DemoFrameLogger::everyFrames);
}

} // namespace velmora_app
