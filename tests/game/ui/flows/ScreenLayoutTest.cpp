// Every screen of the interface laid out on a portrait phone (9:16), a tall one (9:19.5) and a tablet
// (3:4): no interactive element may lie outside the screen or overlap another one shown with it. The
// game boots as it would for a fresh player; each screen is then shown on its own (the shop once per
// page, the result screen once per offer) and its buttons are measured where a tap would find them.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ecsgen/Contexts.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/GameApplication.h"
#include "game/ui/lists/ScrollRectSwipe.h"
#include "game/ui/windows/MainMenuHardwareButton.h"
#include "game/ui/windows/Window.h"

namespace {

// One run of the suite: `name` is printed in the failures and picked apart by AspectName, `screen`
// becomes the engine's screen size in pixels.
struct Aspect {
    const char* name;
    engine::Vector2 screen;
};

// An axis-aligned rectangle. Area clamps each side to zero first, because two boxes apart on both
// axes intersect to negative sides, and -10 times -20 would otherwise count as an overlap of 200.
struct Box {
    engine::Vector2 min{0}, max{0};
    float Area() const { return std::max(0.0f, max.x - min.x) * std::max(0.0f, max.y - min.y); }
};

// The result may be inverted when the boxes do not meet: x 0..100 against 150..200 gives 150..100,
// which Area turns into 0. Boxes that merely share an edge also give 0.
Box Intersect(const Box& a, const Box& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

// Uses world x and y directly as screen pixels, which is what lets Check compare them with the
// screen size. A rotated rectangle yields the upright box around it, larger than the shape itself.
Box ScreenBox(const engine::RectTransform& rect) {
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    // Starts inside out, so the first corner replaces both ends.
    Box box{engine::Vector2(1e30f), engine::Vector2(-1e30f)};
    for (const engine::Vector3& c : corners) {
        box.min = glm::min(box.min, engine::Vector2(c.x, c.y));
        box.max = glm::max(box.max, engine::Vector2(c.x, c.y));
    }
    return box;
}

// `object` is borrowed from the scene. Check runs no frame between collecting the elements and
// comparing them, so the pointers stay good for that long.
struct Element {
    std::string path;
    Box box;
    const engine::SceneObject* object;
};

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
        path = t->GetSceneObject().Name() + "/" + path;
    return path;
}

// Strict: the walk starts at the parent, so an object is not its own ancestor.
bool IsAncestor(const engine::SceneObject& ancestor, const engine::SceneObject& of) {
    for (const engine::Transform* t = of.GetTransform().Parent(); t; t = t->Parent())
        if (&t->GetSceneObject() == &ancestor) return true;
    return false;
}

// The buttons a tap could reach now, clipped by their masks.
std::vector<Element> Interactive(engine::SceneObject& root) {
    std::vector<Element> out;
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>()) {
        engine::SceneObject& object = button->GetSceneObject();
        const auto* rect = object.GetComponent<engine::RectTransform>();
        const auto* graphic = object.GetComponent<engine::Graphic>();
        // The graphic has to sit on the button's own object; a button that has only a child's
        // graphic is left out of the measurement.
        if (!button->IsActiveAndEnabled() || !rect || !graphic || !graphic->raycastTarget) continue;
        // An active button still counts as unreachable when its canvas groups hide it or let
        // touches through.
        const engine::CanvasGroup::State groups = engine::CanvasGroup::Resolve(object);
        if (groups.alpha <= 0 || !groups.blocksRaycasts || !groups.interactable) continue;
        Box box = ScreenBox(*rect);
        // Each mask above the button narrows the box further. A button at x 900..1200 under a mask
        // that ends at 1080 is measured as 900..1080, so scrolled content is judged by its visible
        // part only.
        for (const engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
            if (t->GetSceneObject().GetComponent<engine::RectMask>())
                if (const auto* mask = t->GetSceneObject().GetComponent<engine::RectTransform>()) box = Intersect(box, ScreenBox(*mask));
        if (box.Area() <= 0) continue; // scrolled out of its view
        out.push_back({PathOf(object), box, &object});
    }
    return out;
}

// Boots the whole game once per aspect and keeps the Canvas of the Interface scene. A check
// follows one pattern: HideAll, open the wanted windows by path, then Check.
class ScreenLayoutTest : public ::testing::TestWithParam<Aspect> {
protected:
    void SetUp() override {
        config.dataRoot = VELMORA_DATA_DIR;
        config.screenSize = GetParam().screen;
        // The process id keeps test processes that run side by side out of each other's saves.
        config.dataFolder = std::filesystem::temp_directory_path() / fmt::format("velmora-layout-{}", ::getpid());
        // Emptied before the boot too: files left by an earlier process with the same id would
        // make the player no longer a fresh one.
        std::filesystem::remove_all(config.dataFolder);
        std::filesystem::create_directories(config.dataFolder);
        host = std::make_unique<engine::HeadlessHost>(config);
        Velmora::StartApplication(host->GetEngine());
        // The Interface scene is looked up right after this, so the boot has to have loaded it
        // within these 1.5 simulated seconds.
        host->RunFor(1.5);
        engine::Scene* interface = host->GetEngine().Scenes().GetSceneByName("Interface");
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_NE(interface, nullptr);
        for (engine::SceneObject* root : interface->RootObjects())
            if (root->Name() == "Canvas") canvas = root;
        ASSERT_NE(canvas, nullptr);
    }
    void TearDown() override {
        // The engine goes first, so its objects are destroyed while the contexts and the data
        // folder still exist.
        host.reset();
        Velmora::Contexts::sharedInstance().Reset(); // one set of contexts per process: the next boot starts clean
        std::filesystem::remove_all(config.dataFolder);
    }

    // Resolves a path below Canvas one direct child at a time, whether or not the objects are
    // active. Of siblings with the same name the last one is taken, and an empty path gives the
    // canvas. An unknown name throws with the full path, so a renamed object is easy to find.
    engine::SceneObject& Object(const std::string& path) {
        engine::SceneObject* at = canvas;
        std::size_t start = 0;
        while (at && start < path.size()) {
            const std::size_t slash = path.find('/', start);
            // For "Shop/Pages" the first pass takes "Shop" and moves `start` to 5; the second
            // finds no slash, takes "Pages" and sets `start` to the length, which ends the loop.
            const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            engine::SceneObject* next = nullptr;
            for (const engine::Transform* child : at->GetTransform().Children())
                if (child->GetSceneObject().Name() == name) next = &child->GetSceneObject();
            at = next;
            start = slash == std::string::npos ? path.size() : slash + 1;
        }
        if (!at) throw std::runtime_error("no object Canvas/" + path);
        return *at;
    }
    // The Window must be on the named object itself, not on a child.
    Velmora::Window& WindowOf(const std::string& path) { return *Object(path).GetComponent<Velmora::Window>(); }

    // Nothing shown: every window closed, the play views hidden.
    void HideAll() {
        for (Velmora::Window* window : canvas->GetComponentsInChildren<Velmora::Window>(true)) window->Close();
        for (const char* path : {"Hud", "ScoreHud", "PauseButton", "PauseBlende"}) Object(path).SetActive(false);
    }

    // Lays the screen out once its opening animation has settled (a bouncing window overshoots its
    // size for a moment) and checks it; `screen` names it in the failures.
    void Check(const std::string& screen) {
        host->RunFor(1.0);
        const std::vector<Element> elements = Interactive(*canvas);
        // Without this, a screen that failed to open would pass, having nothing to measure.
        EXPECT_FALSE(elements.empty()) << screen << ": nothing to tap";
        const engine::Vector2 size = config.screenSize;
        const float full = size.x * size.y;
        for (const Element& e : elements) {
            // Half a pixel of slack absorbs rounding in the layout.
            const bool inside = e.box.min.x >= -0.5f && e.box.min.y >= -0.5f && e.box.max.x <= size.x + 0.5f && e.box.max.y <= size.y + 0.5f;
            EXPECT_TRUE(inside) << GetParam().name << " " << screen << ": " << e.path << " lies outside the screen: [" << e.box.min.x
                                << ", " << e.box.min.y << "] - [" << e.box.max.x << ", " << e.box.max.y << "]";
        }
        for (std::size_t i = 0; i < elements.size(); ++i)
            for (std::size_t j = i + 1; j < elements.size(); ++j) {
                const Element& a = elements[i];
                const Element& b = elements[j];
                // A backdrop that closes a dialog lies under everything by design; a button inside another is part of it.
                if (a.box.Area() >= 0.9f * full || b.box.Area() >= 0.9f * full) continue;
                if (IsAncestor(*a.object, *b.object) || IsAncestor(*b.object, *a.object)) continue;
                EXPECT_LE(Intersect(a.box, b.box).Area(), 0.0f)
                    << GetParam().name << " " << screen << ": " << a.path << " overlaps " << b.path;
            }
    }

    engine::EngineConfig config;
    // Held by pointer so that TearDown can end the engine before it resets the contexts; `canvas`
    // dangles from then on.
    std::unique_ptr<engine::HeadlessHost> host;
    engine::SceneObject* canvas = nullptr;
};

// All screens share one boot, so each section starts with HideAll: a window left open would be
// reported as overlapping the next one.
TEST_P(ScreenLayoutTest, EveryScreenKeepsItsButtonsOnTheScreenAndApart) {
    HideAll();
    WindowOf("MainMenu").Open();
    Check("main menu");

    HideAll();
    WindowOf("Settings").Open();
    Check("settings");

    HideAll();
    WindowOf("Shop").Open();
    auto* pages = Object("Shop/Pages").GetComponent<Velmora::ScrollRectSwipe>();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->PageCount(), 3);
    for (int page = 0; page < pages->PageCount(); ++page) {
        pages->SetCurrentPage(page);
        // Lets the move to the page finish, so that no button is measured halfway across.
        host->RunFrames(90);
        Check(fmt::format("shop page {}", page));
    }
    // The loop has left the last page showing. The two objects are switched by hand, without
    // giving the player any keys.
    Object("Shop/Footer/ChestButtons/NoKeys").SetActive(false); // three keys banked
    Object("Shop/Footer/ChestButtons/ShopChestRoomButton").SetActive(true);
    Check("shop chest page with keys");

    HideAll();
    WindowOf("ChestRoom").Open();
    Check("chest room");

    for (const char* offer : {"ShopOffer", "PresentOffer", "NoAdsOffer", "ChestRoomOffer", "NoOffer"}) {
        HideAll();
        // HideAll has closed the panel as well as the screens in it, so both have to be opened
        // again for each offer.
        WindowOf("GameOverPanel").Open();
        WindowOf("GameOverPanel/WinScreen").Open();
        // Exactly one offer is left active. One side is made a std::string so that the text is
        // compared and not the pointers.
        for (const char* other : {"ShopOffer", "PresentOffer", "NoAdsOffer", "ChestRoomOffer", "NoOffer"})
            Object(std::string("GameOverPanel/WinScreen/Offers/") + other).SetActive(std::string(other) == offer);
        Check(std::string("level won, offer ") + offer);
    }
    HideAll();
    WindowOf("GameOverPanel").Open();
    WindowOf("GameOverPanel/LoseScreen").Open();
    Check("level lost");

    HideAll();
    for (const char* path : {"Hud", "ScoreHud", "PauseButton"}) Object(path).SetActive(true);
    Check("play");
    // No HideAll before this: the paused screen is measured together with the play views under it.
    Object("PauseBlende").SetActive(true);
    Check("paused");

    HideAll();
    WindowOf("MainMenu").Open();
    // Calls the handler directly; the main menu stays open behind the dialog and is measured with
    // it.
    Object("MainMenu").GetComponent<Velmora::MainMenuHardwareButton>()->Clicked();
    Check("quit dialog");
}

// GoogleTest accepts only letters, digits and underscores in these names, so "9:16" cannot be used
// as it is. Anything but the first two becomes "Tablet": a fourth aspect needs its own branch, as
// duplicate names are refused.
std::string AspectName(const ::testing::TestParamInfo<Aspect>& aspect) {
    const std::string name = aspect.param.name;
    return name == "9:16" ? "Phone" : name == "9:19.5" ? "TallPhone" : "Tablet";
}

// The sizes follow from the ratios: 1080 / 9 = 120 and 120 x 19.5 = 2340; 1440 / 3 = 480 and 480 x
// 4 = 1920.
INSTANTIATE_TEST_SUITE_P(Aspects, ScreenLayoutTest,
                         ::testing::Values(Aspect{"9:16", {1080, 1920}}, Aspect{"9:19.5", {1080, 2340}}, Aspect{"3:4", {1440, 1920}}),
                         AspectName);

} // namespace
