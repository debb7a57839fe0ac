// The developer overlay in a real window on SDL's offscreen driver: the backquote opens it over the
// game, typed text runs as a console line, the game gets no input while it is open, and the
// configuration editor shows the movement configuration's fields.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/console/ConsoleCommandSet.h"
#include "engine/console/DevConsole.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetDatabase.h"
#include "engine/devui/DevOverlay.h"
#include "engine/devui/imgui/ImGuiOverlay.h"
#include "engine/render/SdlWindow.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/boot/GameApplication.h"
#include "game/devtools/RuntimeConfigEditor.h"
#include "game/gameplay/movement/MovementConfig.h"
#include "game/services/abtest/GameConfiguration.h"

namespace {

// Both the SDL window and EngineConfig::screenSize are given this size, so the two agree.
constexpr int Width = 540, Height = 960;

// GoogleTest builds a new fixture for each test, so this runs per test. It is evaluated as the
// argument of the engine member's initializer, which puts the type registration ahead of the
// Engine constructor.
engine::EngineConfig Config() {
    Velmora::RegisterGameTypesOnce();
    engine::EngineConfig config;
    config.dataRoot = VELMORA_DATA_DIR;
    config.developerMode = true;
    config.screenSize = {Width, Height};
    return config;
}

class DevOverlayTest : public ::testing::Test {
protected:
    DevOverlayTest() {
        // By the time this body runs, the members declared below are initialized, so _commands
        // already has its console.
        _commands.Add("Poke", *this, &DevOverlayTest::Poke, {"amount"});
    }

    void Poke(int amount) { poked.push_back(amount); }

    // The event is taken by value, so callers can change and push the same one again. A failed
    // ASSERT leaves only this function; the test itself goes on.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Down and up a frame apart: this ImGui reads key state once per frame.
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        Push(e);
        Frame();
        e.type = SDL_KEYUP;
        // The key-up is only queued here. It reaches the engine with the caller's next Frame(),
        // which is why the tests call Frame() after Key().
        Push(e);
    }
    static void Text(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event starts zeroed and the last byte is never written, so the text stays terminated
        // even when it is cut.
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        Push(e);
    }
    // A frame as the window host runs it: events, the engine, the drawing.
    void Frame() {
        ASSERT_TRUE(window->PollEvents(engine));
        // The second argument is the running time and grows by the same step as the first: after
        // three frames _now is 0.05.
        engine.Frame(1.0 / 60, _now += 1.0 / 60);
        window->Draw(engine);
    }
    // Compares whole strings, not parts: looking for "Poke 42" would not find a drawn "> Poke 42".
    bool Shows(const std::string& text) const {
        return std::find(overlay->Drawn().begin(), overlay->Drawn().end(), text) != overlay->Drawn().end();
    }

    // Members are built in the order they are declared and destroyed in reverse. The overlay needs
    // both window and engine, and _commands needs the engine's console, so these declarations must
    // keep their order.
    std::unique_ptr<engine::SdlWindow> window = [] {
        // Must come before the window, because SDL picks its driver when video starts. The 0 keeps
        // a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        return std::make_unique<engine::SdlWindow>(engine::WindowConfig{"overlay test", Width, Height, true});
    }();
    engine::Engine engine{Config()};
    std::unique_ptr<engine::ImGuiOverlay> overlay = std::make_unique<engine::ImGuiOverlay>(engine, *window);
    engine::ConsoleCommandSet _commands{engine.GetModule<engine::DevConsole>()};
    std::vector<int> poked;
    double _now = 0;
};

TEST_F(DevOverlayTest, BackquoteOpensTheConsoleOverTheGameAndATypedLineRuns) {
    Frame();
    // The picture with the overlay shut, kept to compare with the one drawn while it is open.
    const std::vector<std::uint8_t> closed = window->ReadPixels();
    EXPECT_TRUE(overlay->Drawn().empty());

    Key(SDLK_BACKQUOTE);
    Frame();
    EXPECT_TRUE(engine.GetModule<engine::DevOverlay>().IsOpen());
    Frame();
    EXPECT_NE(window->ReadPixels(), closed); // drawn over the game

    Text("Poke 4");
    Frame();
    // The line arrives in two pieces over two frames, so the input has to append: "Poke 4" and
    // then "2" give "Poke 42".
    Text("2");
    Frame();
    EXPECT_EQ(engine.GetModule<engine::DevOverlay>().InputLine(), "Poke 42");
    Key(SDLK_RETURN);
    Frame();
    Frame();
    // Comparing the whole vector also proves that the command ran once, and with 42 rather than 4.
    EXPECT_EQ(poked, std::vector<int>{42});
    EXPECT_TRUE(Shows("> Poke 42")); // the log under the command line

    Key(SDLK_BACKQUOTE);
    Frame();
    EXPECT_FALSE(engine.GetModule<engine::DevOverlay>().IsOpen());
    EXPECT_TRUE(overlay->Drawn().empty());
}

TEST_F(DevOverlayTest, AThreeFingerTapOpensAndClosesIt) {
    auto finger = [](Uint32 type, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = 0.5f;
        e.tfinger.y = 0.5f;
        Push(e);
    };
    auto& model = engine.GetModule<engine::DevOverlay>();
    // The number of fingers down goes 1, 2, 1, 2 within one frame. Three were put down in total
    // but never at the same time, so the overlay must stay shut.
    finger(SDL_FINGERDOWN, 1);
    finger(SDL_FINGERDOWN, 2);
    finger(SDL_FINGERUP, 2); // two at most so far
    finger(SDL_FINGERDOWN, 3);
    Frame();
    EXPECT_FALSE(model.IsOpen());
    // Fingers 1, 3 and 4 are now down together, which makes three.
    finger(SDL_FINGERDOWN, 4);
    Frame();
    EXPECT_TRUE(model.IsOpen());
    // Lifting every finger before putting down three with new ids makes this a second tap. All six
    // events are handled in one poll, so they have to be counted in order.
    for (SDL_FingerID id : {1, 3, 4}) finger(SDL_FINGERUP, id);
    for (SDL_FingerID id : {5, 6, 7}) finger(SDL_FINGERDOWN, id);
    Frame();
    EXPECT_FALSE(model.IsOpen());
}

TEST_F(DevOverlayTest, TheGameGetsNoPointerWhileTheOverlayIsOpen) {
    Key(SDLK_BACKQUOTE);
    Frame();
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 100;
    Push(down);
    ASSERT_TRUE(window->PollEvents(engine));
    engine.Frame(1.0 / 60, _now += 1.0 / 60);
    EXPECT_FALSE(engine.GetInput().PointerWentDown());

    Key(SDLK_BACKQUOTE);
    Frame();
    // The same press as before, now with the overlay shut. It shows that the open overlay held the
    // first one back, not something about the event.
    Push(down);
    ASSERT_TRUE(window->PollEvents(engine));
    engine.Frame(1.0 / 60, _now += 1.0 / 60);
    EXPECT_TRUE(engine.GetInput().PointerWentDown());
}

TEST_F(DevOverlayTest, TheConfigurationEditorShowsTheMovementConfigurationFields) {
    Velmora::GameConfiguration configuration;
    auto movement = engine.Assets().Load<Velmora::MovementConfig>("MovementConfig");
    // The list holds a single configuration, and the test later takes Roots().front() without
    // searching for it.
    configuration.configs = {movement};
    auto& editor = engine.Scenes().CreateObject("Editor").AddComponent<Velmora::RuntimeConfigEditor>();
    editor.Init(configuration, engine.Types(), engine.Assets(), engine.GetTime());
    ASSERT_TRUE(engine.GetModule<engine::DevConsole>().Run("ShowConfigEditor").ok);
    Frame();
    EXPECT_TRUE(Shows("Close"));
    EXPECT_TRUE(Shows("MovementConfig"));
    editor.Select(editor.Roots().front(), "MovementConfig");
    // Drawn() is filled by drawing, so the selection needs another frame before its fields can be
    // looked for.
    Frame();
    for (const char* field : {"comment", "playerSpeed", "playerRotationSpeed", "groundCheckDistance"})
        EXPECT_TRUE(Shows(field)) << field;
    // Game time stands still while the editor is shown.
    EXPECT_EQ(engine.GetTime().TimeScale(), 0);
    editor.Hide();
    // The editor was given the local configuration, which dies at the end of this test, while the
    // engine lives on in the fixture. Destroying the object here makes the editor go first.
    engine.Scenes().DestroyImmediate(editor.GetSceneObject());
}

} // namespace
