#pragma once
// A headless engine with a 1080 x 1920 screen and a screen canvas (one unit = one pixel, origin at the
// screen's lower-left corner), and helpers that build UI elements and drive the pointer through the
// engine's input queue.

#include <string>

#include "engine/data/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiTypes.h"

namespace uitest {

inline engine::EngineConfig Config() {
    engine::RegisterUiTypes(engine::TypeRegistry::Global());
    engine::EngineConfig config;
    config.dataRoot = VELMORA_TEST_DATA_DIR "/animation";
    config.screenSize = {1080, 1920};
    return config;
}

class UiFixture {
public:
    UiFixture() {
        canvas = &e.Scenes().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
    }

    engine::UiEventSystem& Events() { return engine::UiEventSystem::Of(e); }

    // A rectangle centred on the screen point `at` (for a parent centred on the screen).
    engine::RectTransform& Rect(const std::string& name, engine::SceneObject* parent, engine::Vector2 at,
                                engine::Vector2 size) {
        engine::SceneObject& o = e.Scenes().CreateObject(name, &(parent ? parent : canvas)->GetTransform());
        auto& rect = o.AddComponent<engine::RectTransform>();
        engine::Vector2 centre = parent ? engine::Vector2(0) : engine::Vector2(540, 960);
        rect.sizeDelta = size;
        rect.SetAnchoredPosition(at - centre);
        return rect;
    }
    engine::SceneObject& Panel(const std::string& name, engine::SceneObject* parent = nullptr) {
        auto& rect =
            Rect(name, parent, parent ? engine::Vector2(0) : engine::Vector2(540, 960), {1080, 1920});
        return rect.GetSceneObject();
    }
    engine::Button& MakeButton(const std::string& name, engine::SceneObject* parent, engine::Vector2 at,
                               int* clicks = nullptr) {
        auto& rect = Rect(name, parent, at, {200, 100});
        rect.GetSceneObject().AddComponent<engine::Image>();
        auto& button = rect.GetSceneObject().AddComponent<engine::Button>();
        if (clicks) button.onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    // Through the input queue, one frame per event.
    void Down(engine::Vector2 p) { Queue(engine::PointerPhase::Down, p); }
    void Move(engine::Vector2 p) { Queue(engine::PointerPhase::Move, p); }
    void Up(engine::Vector2 p) { Queue(engine::PointerPhase::Up, p); }
    void Tap(engine::Vector2 p) {
        Down(p);
        Up(p);
    }
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i)
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Up(to);
    }
    void Queue(engine::PointerPhase phase, engine::Vector2 p) {
        e.GetInput().QueuePointer(phase, p);
        host.Step();
    }

    engine::HeadlessHost host{Config(), 1.0 / 60};
    engine::Engine& e = host.GetEngine();
    engine::SceneObject* canvas = nullptr;
};

} // namespace uitest
