/*
 * Feeds hand-made SDL events through the window into an engine and checks what game code gets to
 * see. The path is the same throughout: push events, let PollEvents hand them to the engine, then
 * run a frame so that the probe's Update can log what changed. The tests compare that log, or the
 * keys a listener received, with the expected text.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

#include "engine/automation/ApplicationObserver.h"
#include "engine/host/RealtimeHost.h"
#include "engine/render/SdlWindow.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace {

// Within one frame the log order is down, up, back, whatever order the events came in. Each is a
// yes-or-no question per frame, so two presses in one frame would leave a single entry.
struct Probe final : engine::Behaviour {
    std::vector<std::string> seen;
    void Update() override {
        auto& in = GetEngine().GetInput();
        auto at = [&] {
            auto p = in.PointerPosition();
            return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        };
        if (in.PointerWentDown()) seen.push_back("down " + at());
        if (in.PointerWentUp()) seen.push_back("up " + at());
        if (in.KeyWentDown(engine::Key::Back)) seen.push_back("back");
    }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

class SdlWindowTest : public ::testing::Test {
protected:
    // The final 0 keeps a driver already set in the environment. This has to happen before a
    // window is created.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 0); }
};

// SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
// number on error. A failed assertion here leaves this helper, not the calling test.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

TEST_F(SdlWindowTest, MouseTouchBackAndFocusBecomeEngineInput) {
    engine::SdlWindow window({"test", 200, 400});
    engine::Engine engine;
    auto& probe = engine.Scenes().CreateObject("Probe").AddComponent<Probe>();

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 50;
    down.button.y = 100;
    Push(down);
    ASSERT_TRUE(window.PollEvents(engine));
    engine.Frame(1.0 / 60, 1.0 / 60);

    SDL_Event finger{};
    finger.type = SDL_FINGERUP;
    // Touch positions are fractions of the window measured from the top-left: 0.5 * 200 = 100 and
    // (1 - 0.25) * 400 = 300, hence "up 100,300" below.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    // All three events are handled before one frame. The focus change was pushed last yet is
    // logged first, because its callback runs before the probe's Update.
    ASSERT_TRUE(window.PollEvents(engine));
    engine.Frame(1.0 / 60, 2.0 / 60);
    window.Present(engine);

    // Origin bottom-left, in drawable pixels: (50, 100) of a 200x400 window is (50, 300).
    EXPECT_EQ(engine.GetInput().ScreenSize(), engine::Vector2(200, 400));
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"down 50,300", "blur", "up 100,300", "back"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(window.PollEvents(engine));
}

// F5 is the developer key: it reaches whoever listens for it and is no game input.
TEST_F(SdlWindowTest, F5GoesToTheKeyListenerAndNotToTheGame) {
    engine::SdlWindow window({"test", 200, 400});
    engine::Engine engine;
    auto& probe = engine.Scenes().CreateObject("Probe").AddComponent<Probe>();
    std::vector<std::string> keys;
    // The listener copies the text into a string, so the list does not depend on how long the view
    // stays valid.
    engine.GetModule<engine::ApplicationObserver>().SetKeyListener([&](std::string_view key) { keys.emplace_back(key); });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F5;
    Push(key);
    key.key.repeat = 1; // held down: once
    Push(key);
    ASSERT_TRUE(window.PollEvents(engine));
    engine.Frame(1.0 / 60, 1.0 / 60);
    EXPECT_EQ(keys, (std::vector<std::string>{"F5"}));
    EXPECT_TRUE(probe.seen.empty());
}

// With multi-touch off a second finger neither moves nor lifts the pointer; with it on every finger does.
TEST_F(SdlWindowTest, SecondFingerIsIgnoredWhileMultiTouchIsOff) {
    struct Case {
        bool multiTouch;
        std::vector<std::string> seen;
    };
    // Finger 1 at (0.1, 0.1) maps to 0.1 * 200 = 20 and 0.9 * 400 = 360; finger 2 at (0.9, 0.9)
    // maps to 180 and 40.
    for (const Case& c : {Case{false, {"down 20,360", "up 20,360"}},
                          Case{true, {"down 20,360", "down 180,40", "up 180,40", "up 20,360"}}}) {
        // A new window and engine per case keep pointer state from carrying over.
        engine::SdlWindow window({"test", 200, 400});
        engine::Engine engine;
        engine.GetInput().SetMultiTouchEnabled(c.multiTouch);
        auto& probe = engine.Scenes().CreateObject("Probe").AddComponent<Probe>();
        double now = 0;
        // Every event gets its own poll and frame, since the probe could not separate two touches
        // that arrive in the same frame.
        auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
            SDL_Event e{};
            e.type = type;
            e.tfinger.fingerId = id;
            e.tfinger.x = x;
            e.tfinger.y = y;
            Push(e);
            ASSERT_TRUE(window.PollEvents(engine));
            now += 1.0 / 60;
            engine.Frame(1.0 / 60, now);
        };
        finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f);
        finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f);
        // The second finger lifts first. With multi-touch off this must not end the press, which
        // the first finger still holds.
        finger(SDL_FINGERUP, 2, 0.9f, 0.9f);
        finger(SDL_FINGERUP, 1, 0.1f, 0.1f);
        EXPECT_EQ(probe.seen, c.seen) << "multi-touch " << c.multiTouch;
    }
}

} // namespace
