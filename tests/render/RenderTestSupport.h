/*
 * Gives each test a new window and engine, with helpers to fill the scene and read colours back. A
 * test adds a camera and meshes and calls DrawFrame, which steps the engine, draws and copies the
 * picture into pixels; At then reads that copy and Near compares colours with a tolerance. pixels
 * starts empty, so At must not be called before the first DrawFrame, and later scene changes stay
 * unseen until the next one.
 */
#pragma once
// A GL window on SDL's offscreen driver and an engine whose screen matches it, for tests that look at
// the pixels the renderer draws.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/effects/Material.h"
#include "engine/effects/MeshRenderer.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screenshots.h"
#include "engine/render/SdlWindow.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace render_test {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Lets failed checks print the colour they found.
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int Width = 96, Height = 96;

    void SetUp() override {
        window = std::make_unique<engine::SdlWindow>(engine::WindowConfig{"render test", Width, Height, true});
        engine::EngineConfig config;
        config.dataRoot = VELMORA_TEST_DATA_DIR;
        config.screenSize = {Width, Height};
        engine = std::make_unique<engine::Engine>(config);
        window->PollEvents(*engine);
        // A plain background: no gradient towards the bottom.
        window->Draw(*engine);
        // The window is new for each test, so this setting is made again in every SetUp.
        window->Renderer()->Settings().horizonLightening = 0;
    }
    void TearDown() override {
        // Left to the destructor, the engine would go first, as it is declared after the window.
        // The explicit resets make the window go first.
        window.reset();
        engine.reset();
    }

    // A camera at (0, 0, -5) looking along +Z over a black background.
    engine::Camera& AddCamera() {
        auto& object = engine->Scenes().CreateObject("MainCamera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition({0, 0, -5});
        auto& camera = object.AddComponent<engine::Camera>();
        camera.backgroundColor = engine::Color::Black();
        // At 5 m this angle shows 5 * tan 20, about 1.82 m, to each side of the centre. Those 48
        // pixels give roughly 26 pixels per metre at the origin.
        camera.fieldOfView = 40;
        return camera;
    }

    static engine::MaterialPtr MakeMaterial(const engine::Color& color, const std::string& shader = "Unlit") {
        auto material = std::make_shared<engine::Material>();
        material->shader = shader;
        material->SetColor(engine::Material::MainColor, color);
        return material;
    }

    engine::MeshRenderer& AddMesh(const std::string& mesh, const engine::Vector3& at, engine::MaterialPtr material) {
        // Objects with the same mesh get the same name, so tests should keep the returned renderer
        // rather than search by name.
        auto& object = engine->Scenes().CreateObject(mesh + "Object");
        object.GetTransform().SetPosition(at);
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.mesh = mesh;
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    // One engine frame, then draws it.
    void DrawFrame() {
        // frames is raised before use, so the first frame runs at time 1/60, and the dump below
        // carries the same number.
        engine->Frame(1.0 / 60, ++frames / 60.0);
        window->Draw(*engine);
        pixels = window->ReadPixels();
        // With the variable set to a directory, every frame is also saved as test name, dash,
        // frame number. A failed write is ignored and doesn't fail the test.
        if (const char* dump = std::getenv("VELMORA_RENDER_TEST_DUMP")) {
            std::string error;
            engine::Screenshots::WritePng(std::string(dump) + "/" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                                              std::to_string(frames) + ".png",
                                          Width, Height, pixels, error);
        }
    }

    // (x, y) from the top-left corner.
    Rgb At(int x, int y) const {
        // Four bytes per pixel, row after row: (2, 1) starts at (96 + 2) * 4 = 392. The range is
        // not checked.
        std::size_t i = (static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::uint8_t> pixels;
    int frames = 0;
};

// Each channel must be within the tolerance by itself: with 3, a red of 252 matches 255 but 251
// does not.
inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

} // namespace render_test
