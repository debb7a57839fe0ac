// The virtualised list's window of rows (scrolling, jumps, ScrollTo, empty and huge data) and the
// countdown label's text.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "game/common/timers/Timer.h"
#include "game/ui/lists/Counter.h"
#include "game/ui/lists/ScrollListPooled.h"

using namespace Velmora;

namespace {

// Checks which rows a list keeps alive at a given scroll position, and how a countdown is turned
// into text. The list tests use rows 50 high in a viewport 200 high and data equal to the row
// number, so the expected windows can be worked out by hand. ListFixture builds the tree while the
// list is inactive; a test then calls LoadView before it scrolls. The counter tests share only
// Config, which sets up the host for both fixtures.
class RowView final : public ScrolledListElement<int> {};
class RowList final : public ScrollListPooled<int> {};

// Runs while the host member is being initialised, so the types are registered before the
// fixture's constructor builds anything that needs them.
engine::EngineConfig Config() {
    engine::RegisterUiTypes(engine::TypeRegistry::Global());
    // The name must match the type written in the row template, since that is how the template
    // finds the component.
    engine::TypeRegistry::Global().Component<RowView>("TestListRow");
    engine::EngineConfig config;
    config.dataRoot = VELMORA_TEST_DATA_DIR "/animation";
    return config;
}

class ListFixture : public ::testing::Test {
protected:
    ListFixture() {
        canvas = &e.Scenes().CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>().sizeDelta = {1080, 1920};
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject& listObject = Child("List", *canvas, {400, 200});
        // The list starts when it is activated, and by then the template, the prewarm count and
        // the child objects have to be in place.
        listObject.SetActive(false);
        list = &listObject.AddComponent<RowList>();
        engine::SceneObject& viewport = Child("Viewport", listObject, {400, 200});
        // The height starts at 0; LoadView sets it to the number of rows times 50.
        engine::SceneObject& content = Child("Content", viewport, {400, 0});
        content.AddComponent<ScrolledPanel>();
        // Anchors and pivot at the top left make a row's y simply -50 times its number, which
        // Shown relies on.
        list->elementTemplate = std::make_shared<engine::Template>(nlohmann::json::parse(R"({
            "name": "Row",
            "components": [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [400, 50]},
                {"type": "TestListRow"}
            ]})"));
        list->_prewarmCount = 2;
        listObject.SetActive(true);
    }

    engine::SceneObject& Child(const std::string& name, engine::SceneObject& parent, engine::Vector2 size) {
        engine::SceneObject& o = e.Scenes().CreateObject(name, &parent.GetTransform());
        auto& rect = o.AddComponent<engine::RectTransform>();
        // With both anchors on one point, sizeDelta is the size itself, and y is measured
        // downwards from the parent's top as a negative number.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
        rect.sizeDelta = size;
        return o;
    }

    // Each value equals its index, so the data a row shows also tells which row it is.
    std::vector<int> Items(int n) {
        std::vector<int> items(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) items[static_cast<std::size_t>(i)] = i;
        return items;
    }
    // The data shown by the live rows, in child order, checking each sits at its row's place.
    std::vector<int> Shown() {
        std::vector<int> shown;
        for (engine::SceneObject* child : list->Children()) {
            auto* row = child->GetComponent<RowView>();
            EXPECT_TRUE(child->ActiveSelf());
            // Row 3 must sit at -150. A recycled row that got new data but kept its old place is
            // caught here.
            EXPECT_FLOAT_EQ(child->GetComponent<engine::RectTransform>()->anchoredPosition.y, -50.0f * static_cast<float>(row->DataCache()));
            shown.push_back(row->DataCache());
        }
        return shown;
    }
    engine::RectTransform& Content() { return *list->Container()->GetSceneObject().GetComponent<engine::RectTransform>(); }

    // Declared before the reference to its engine, as members are initialised in this order.
    engine::HeadlessHost host{Config(), 1.0 / 60};
    engine::Engine& e = host.GetEngine();
    engine::SceneObject* canvas = nullptr;
    RowList* list = nullptr;
};

using PooledListTest = ListFixture;

TEST_F(PooledListTest, OnlyTheRowsInViewExistAndScrollingMovesTheWindowOneRowAtATime) {
    int loaded = 0;
    list->OnViewLoaded.Add([&] { ++loaded; });
    list->LoadView(Items(10));
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(list->Count(), 4) << "a 200 high viewport over 50 high rows";
    EXPECT_FLOAT_EQ(Content().sizeDelta.y, 500.0f);
    struct Step {
        float y;
        std::vector<int> rows;
    };
    // A row whose lower edge just touches the top of the view is kept, while one that begins at
    // its bottom edge is not. At 100 the view covers 100 to 300, so row 1, ending at 100, is in
    // and row 6, starting at 300, is out. The step from 400 to 100 shares no row with the window
    // before it.
    for (const Step& step : {Step{0, {0, 1, 2, 3}}, Step{50, {0, 1, 2, 3, 4}}, Step{100, {1, 2, 3, 4, 5}},
                             Step{75, {1, 2, 3, 4, 5}}, Step{0, {0, 1, 2, 3}}, Step{400, {7, 8, 9}}, Step{100, {1, 2, 3, 4, 5}}}) {
        list->UpdateChildren(step.y);
        EXPECT_EQ(Shown(), step.rows) << "scrolled to " << step.y;
        EXPECT_EQ(list->First(), step.rows.front());
        // Last is exclusive, one past the last live row.
        EXPECT_EQ(list->Last(), step.rows.back() + 1);
    }
    // No step shows more than five rows, so eight objects leave a little room for the order of
    // releasing and taking.
    EXPECT_LE(list->Factory().Created(), 8u) << "rows are recycled, not made anew";
}

TEST_F(PooledListTest, ScrollToPlacesTheRowAtTheTopOrTheBottomAndNeverAboveTheStart) {
    list->LoadView(Items(10));
    struct Case {
        int id;
        float align, y;
    };
    // The id counts from 1, and align moves the row down through the 150 left beside it in the
    // view. Id 5 at 0 gives 4 * 50 = 200, id 10 at 1 gives 450 - 150 = 300, and id 2 at 0.5 gives
    // 50 - 75 = -25, which is held at 0.
    for (const Case& c : {Case{1, 0, 0}, Case{5, 0, 200}, Case{10, 1, 300}, Case{1, 1, 0}, Case{2, 0.5f, 0}, Case{3, 2, 0}}) {
        list->ScrollTo(c.id, c.align);
        EXPECT_FLOAT_EQ(Content().anchoredPosition.y, c.y) << c.id << " align " << c.align;
        EXPECT_FALSE(list->Children().empty());
    }
}

TEST_F(PooledListTest, EmptyAndHugeDataSetsStayCorrectAndCheap) {
    list->LoadView({});
    EXPECT_TRUE(list->Children().empty());
    EXPECT_FLOAT_EQ(Content().sizeDelta.y, 0.0f);
    // Scrolling without data must leave the list empty and not ask for a row that does not exist.
    list->UpdateChildren(300);
    EXPECT_TRUE(list->Children().empty());

    list->LoadView(Items(10'000));
    EXPECT_FLOAT_EQ(Content().sizeDelta.y, 500'000.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    // 250,000 / 50 = 5000 is the first row fully in view; row 4999 just touches the top edge and
    // is kept as well.
    list->UpdateChildren(250'000);
    EXPECT_EQ(Shown(), (std::vector<int>{4999, 5000, 5001, 5002, 5003}));
    EXPECT_EQ(list->First(), 4999);
    EXPECT_EQ(list->Last(), 5004);
    // Scrolled by the full height of the content, the view lies past the end, and only the last
    // row still touches it.
    list->UpdateChildren(10'000 * 50.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{9999}));
    EXPECT_LE(list->Factory().Created(), 8u) << "ten thousand rows never make more than a window of objects";
    // The list was scrolled to 500,000, far beyond the 150 that three rows need, so loading has to
    // reset the window.
    list->LoadView(Items(3));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2})) << "a new, shorter list starts again at the top";
}

class CounterTest : public ::testing::Test {
protected:
    engine::HeadlessHost host{Config(), 1.0 / 60};
    engine::Engine& e = host.GetEngine();
};

TEST_F(CounterTest, TheRemainingTimeIsWrittenInTwoPartsLargestFirst) {
    engine::SceneObject& o = e.Scenes().CreateObject("Counter");
    auto& counter = o.AddComponent<Counter>();
    using namespace std::chrono;
    struct Case {
        milliseconds left;
        int digits;
        const char* text;
    };
    // The digits count the parts, from the largest unit that is not zero. Later parts are written
    // even when zero, so two hours and four seconds give "2h0m", not "2h04s". What does not fit is
    // cut off: 26 hours with one part are "1d". Seconds have two digits, and less than one second
    // gives an empty text.
    for (const Case& c : {Case{days(1) + hours(5) + minutes(3), 2, "1d5h"}, Case{minutes(3) + seconds(7), 2, "3m07s"},
                          Case{seconds(9), 2, "09s"}, Case{hours(2) + seconds(4), 2, "2h0m"}, Case{days(3) + minutes(2), 3, "3d0h2m"},
                          Case{hours(26), 1, "1d"}, Case{milliseconds(400), 2, ""}}) {
        counter._significantDigits = c.digits;
        EXPECT_EQ(counter.BuildString(c.left), c.text) << c.left.count() << " ms";
    }
}

TEST_F(CounterTest, ThePassedMomentShowsOnlyTheAffixesAndCallsFinishedOnce) {
    e.Scenes().CreateObject("Timer").AddComponent<Timer>();
    engine::SceneObject& o = e.Scenes().CreateObject("Counter");
    auto& text = o.AddComponent<engine::Text>();
    auto& counter = o.AddComponent<Counter>();
    counter._useLocalization = false;
    counter._prefix = "in";
    counter._suffix = "!";
    DateTime now = DateTime::FromUnixSeconds(1'000'000);
    // The counter reads the test's variable, so the time left changes only when the test moves it;
    // running the host just gives the counter a chance to refresh.
    counter.clock = [&] { return now; };
    int finished = 0;
    counter.Set(now.AddSeconds(187), false);
    EXPECT_EQ(text.text, "in 3m07s!");
    counter.On([&] { ++finished; });
    // 187 - 180 leaves 7 s. The host then runs a little over a second, so that the text is brought
    // up to date.
    now = now.AddSeconds(180);
    host.RunFor(1.1);
    EXPECT_EQ(text.text, "in 07s!");
    // 190 s in all, 3 s past the moment. The host runs for several seconds, so a second call to
    // the callback would show in the count.
    now = now.AddSeconds(10);
    host.RunFor(3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(counter.IsRunning);
    EXPECT_EQ(text.text, "in !") << "past the moment: the affixes only";
    host.RunFor(3);
    EXPECT_EQ(finished, 1) << "stopped: no more calls";
}

} // namespace
