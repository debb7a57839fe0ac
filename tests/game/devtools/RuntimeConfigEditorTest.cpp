// The configuration editor driven through a scripted immediate-mode UI: what it lists, in which order,
// and what a press or a typed text does to the edited asset.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/AssetDatabase.h"
#include "engine/data/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/devtools/RuntimeConfigEditor.h"
#include "game/services/abtest/GameConfiguration.h"

namespace {

using Velmora::RuntimeConfigEditor;

enum class Mode { Walk, Run, Fly };

struct Limits {
    float low = 1;
    float high = 2;
};

// The tests compare with these initial values, so changing a default such as count = 3 means
// changing the expected lists too. The kinds of field go down to a vector, which the editor does
// not edit.
class TuningConfig final : public engine::Asset {
public:
    bool enabled = false;
    int count = 3;
    float speed = 1.5f;
    std::string label = "fast";
    Mode mode = Mode::Walk;
    engine::Vector3 offset{1, 2, 3};
    Limits limits;
    std::vector<int> steps{1, 2};
};

// Draws nothing: notes what the editor drew this frame, presses the buttons and types the texts it was told to.
class ScriptedUi final : public engine::IDevUi {
public:
    // Notes the label before deciding, so a disabled button still appears, as [-Tuning]. A hit
    // clears press: the first enabled button with that label takes it, later ones in the frame get
    // false, and Press can tell from the emptied string that the button was found.
    bool Button(std::string_view label, bool enabled) override {
        drawn.push_back(std::string(enabled ? "[" : "[-") + std::string(label) + "]");
        if (!enabled || press != label) return false;
        press.clear();
        return true;
    }
    void Label(std::string_view text) override { drawn.emplace_back(text); }
    void Label(std::string_view text, float) override { drawn.emplace_back(text); }
    // Notes the text before replacing it, so the frame that types 7 into count still records
    // count=3. The entry is erased when used, which makes a typed text arrive once.
    bool TextField(std::string_view id, std::string& text) override {
        drawn.push_back(std::string(id) + "=" + text);
        auto typed = type.find(std::string(id));
        if (typed == type.end()) return false;
        text = typed->second;
        type.erase(typed);
        return true;
    }
    void BeginRow() override {}
    void EndRow() override {}
    void BeginGroup(std::string_view) override {}
    void EndGroup() override {}
    // Keeps the address of the editor's own scroll value so that EndScroll can write to it. The
    // position is noted here first, so a scroll made in one frame shows in the next.
    void BeginScroll(std::string_view id, float& scrollY) override {
        drawn.push_back(std::string(id) + "@" + std::to_string(static_cast<int>(scrollY)));
        _scroll = &scrollY;
    }
    void EndScroll() override {
        // A negative scrollTo means that no scrolling was asked for; the reset below makes a
        // request last for one frame.
        if (scrollTo >= 0) *_scroll = scrollTo; // where the developer left the view
        scrollTo = -1;
    }

    std::vector<std::string> drawn;
    float scrollTo = -1;
    float* _scroll = nullptr;
    std::string press;
    std::map<std::string, std::string> type;
};

class RuntimeConfigEditorTest : public ::testing::Test {
protected:
    // Enumeration and record values are written through the process-wide registry, so the test types
    // go there too (once: the names are the test's own).
    static engine::TypeRegistry& Types() {
        engine::TypeRegistry& types = engine::TypeRegistry::Global();
        // The fixture is built anew for each test but the registry lives as long as the process,
        // so the type registered last serves as the mark that all three are there.
        if (types.Contains("TuningConfig")) return types;
        types.Enum<Mode>("Mode", {{"Walk", Mode::Walk}, {"Run", Mode::Run}, {"Fly", Mode::Fly}});
        types.Record<Limits>("Limits").Field("low", &Limits::low).Min(0).Field("high", &Limits::high);
        // A limit applies to the field named just before it: Range(0, 10) belongs to count,
        // Above(0) to speed, NonEmpty to label. The order of the Field calls is the order in which
        // the fields are expected to be drawn.
        types.Asset<TuningConfig>("TuningConfig")
            .Field("enabled", &TuningConfig::enabled)
            .Field("count", &TuningConfig::count)
            .Range(0, 10)
            .Field("speed", &TuningConfig::speed)
            .Above(0)
            .Field("label", &TuningConfig::label)
            .NonEmpty()
            .Field("mode", &TuningConfig::mode)
            .Field("offset", &TuningConfig::offset)
            .Field("limits", &TuningConfig::limits)
            .Field("steps", &TuningConfig::steps);
        return types;
    }

    // The database knows the asset as Tuning and the configuration lists it as a root, while
    // _tuning still points to the same object, so the tests can read edits directly. Show is part
    // of the setup: a test starts with the editor open and game time stopped.
    RuntimeConfigEditorTest() {
        _assets.Add("Tuning", _tuning);
        _configuration.configs = {_tuning};
        _editor.Init(_configuration, _types, _assets, _host.GetEngine().GetTime());
        _editor.Show();
    }

    static engine::EngineConfig Config(engine::TypeRegistry& types) {
        engine::EngineConfig config;
        config.types = &types;
        config.developerMode = true;
        return config;
    }

    // One frame of the editor; what it drew.
    std::vector<std::string> Frame() {
        _ui.drawn.clear();
        _editor.Draw(_ui);
        return _ui.drawn;
    }
    // The button acts while the frame is drawn, so its effect is looked for in a later Frame or in
    // the asset. A label that is not drawn, or is drawn disabled, stays in press and fails the
    // check.
    void Press(const std::string& label) {
        _ui.press = label;
        Frame();
        EXPECT_TRUE(_ui.press.empty()) << "no button " << label;
    }
    // Unlike Press, this does not check that the field was there: a text for an id that is not
    // drawn stays in the map until such a field appears.
    void Type(const std::string& field, const std::string& text) {
        _ui.type[field] = text;
        Frame();
    }

    // The order of these members matters: the log capture is active while the rest is built,
    // _types is bound before _host and _assets take it, and _editor is created in a scene of
    // _host.
    engine::ScopedLogCapture _log;
    engine::TypeRegistry& _types = Types();
    engine::HeadlessHost _host{Config(_types)};
    engine::AssetDatabase _assets{VELMORA_TEST_DATA_DIR, _types};
    std::shared_ptr<TuningConfig> _tuning = std::make_shared<TuningConfig>();
    Velmora::GameConfiguration _configuration;
    RuntimeConfigEditor& _editor = _host.GetEngine().Scenes().CreateObject("Editor").AddComponent<RuntimeConfigEditor>();
    ScriptedUi _ui;
};

TEST_F(RuntimeConfigEditorTest, ListsTheRootsThenTheSelectedFieldsInTheirOrderByTheFirstSupportingDrawer) {
    EXPECT_EQ(Frame(), (std::vector<std::string>{"[Close]", "[Tuning]", "fields@0"}));
    Press("Tuning");
    // A [?] follows the fields that have a limit, so enabled, mode and offset have none. The
    // vector is split into three text fields with ids of their own.
    EXPECT_EQ(Frame(), (std::vector<std::string>{
                           "[Close]", "[-Tuning]",                                  // the current root is disabled
                           "fields@0",
                           "enabled", "[False]",                                    // BoolDrawer, not PrimitiveDrawer
                           "count", "count=3", "[?]",                               // limits make a tip
                           "speed", "speed=1.5", "[?]",
                           "label", "label=fast", "[?]",
                           "mode", "[Walk]",                                        // EnumDrawer
                           "offset", "x", "offset.x=1", "y", "offset.y=2", "z", "offset.z=3",
                           "limits", "[Edit]",                                      // a record
                           "steps", "Type not supported"}));
}

TEST_F(RuntimeConfigEditorTest, PressesAndTextsReachTheAsset) {
    Press("Tuning");
    // The label of the button is the current value, so False is pressed to get true.
    Press("False");
    EXPECT_TRUE(_tuning->enabled);
    Press("True");
    EXPECT_FALSE(_tuning->enabled);

    for (Mode expected : {Mode::Run, Mode::Fly, Mode::Walk}) { // three members, three presses, wrapped
        // The label is worked out from the value before the press: Walk is pressed to get Run, Run
        // to get Fly, and Fly to wrap round to Walk.
        Press(_tuning->mode == Mode::Walk ? "Walk" : _tuning->mode == Mode::Run ? "Run" : "Fly");
        EXPECT_EQ(_tuning->mode, expected);
    }

    // The whole text has to be a number: 12x is not read as 12, and count keeps its 3.
    Type("count", "12x");
    EXPECT_EQ(_tuning->count, 3);
    Type("count", "7");
    EXPECT_EQ(_tuning->count, 7);
    Type("speed", "2.25");
    EXPECT_FLOAT_EQ(_tuning->speed, 2.25f);
    Type("label", "slow");
    EXPECT_EQ(_tuning->label, "slow");
    Type("label", ""); // an emptied text is not stored
    EXPECT_EQ(_tuning->label, "slow");
    Type("offset.y", "-4.5");
    EXPECT_EQ(_tuning->offset, engine::Vector3(1, -4.5f, 3));
    EXPECT_EQ(_log.Sink().Count(engine::LogLevel::Error), 1u); // only "12x"
}

TEST_F(RuntimeConfigEditorTest, RefusedValuesChangeNothingAndBecomeTheTip) {
    Press("Tuning");
    struct Refused {
        const char* field;
        const char* text;
        const char* problem;
    };
    // The cases fail in two ways: text that does not parse for the field's type, and numbers that
    // parse but break a limit, such as 11 against a maximum of 10, or 0 against a bound that
    // excludes 0 itself.
    const Refused cases[] = {
        {"count", "abc", "count: expected an integer, got 'abc'"},
        {"count", "1.5", "count: expected an integer, got '1.5'"},
        {"count", "11", "count: 11 is above 10"},
        {"speed", "0", "speed: 0 is not above 0"},
        {"speed", "fast", "speed: expected a number, got 'fast'"},
        {"offset.x", "north", "offset.x: expected a number, got 'north'"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        // Without this a message from an earlier case could satisfy the Contains check below.
        _log.Sink().Clear();
        Type(c.field, c.text);
        ASSERT_TRUE(_editor.Tip());
        EXPECT_EQ(_editor.Tip()->_text, c.problem);
        EXPECT_TRUE(_log.Sink().Contains(engine::LogLevel::Error, std::string("Configuration editor: Tuning: ") + c.problem));
    }
    EXPECT_EQ(_tuning->count, 3);
    EXPECT_FLOAT_EQ(_tuning->speed, 1.5f);
    EXPECT_EQ(_tuning->offset, engine::Vector3(1, 2, 3));
}

TEST_F(RuntimeConfigEditorTest, RecordsAreEditedThroughTheirOwnerAndThePathLeadsBack) {
    Press("Tuning");
    Press("Edit");
    std::vector<std::string> drawn = Frame();
    // Inside a record the root buttons give way to Back and the path. The field low has a tip
    // because of its Min(0); high has no limit and so no tip.
    EXPECT_EQ(drawn, (std::vector<std::string>{"[Close]", "[Back]", "Tuning > ", "limits > ", "fields@0", "low", "low=1",
                                               "[?]", "high", "high=2"}));
    Type("high", "5");
    // Read through _tuning to show that the edit reached the record inside the asset and not a
    // copy of it.
    EXPECT_FLOAT_EQ(_tuning->limits.high, 5);
    Type("low", "-1"); // the record's own limit
    EXPECT_FLOAT_EQ(_tuning->limits.low, 1);
    EXPECT_EQ(_editor.Tip()->_text, "low: -1 is below 0");
    Press("Back");
    EXPECT_EQ(_editor.Path().size(), 1u);
}

TEST_F(RuntimeConfigEditorTest, TheTipShowsForThreeSecondsOfRealTime) {
    Press("Tuning");
    // Three fields have a ? button; the first one drawn, that of count, takes the press.
    Press("?");
    ASSERT_TRUE(_editor.Tip());
    EXPECT_EQ(_editor.Tip()->_text, "count\nat least 0, at most 10");
    EXPECT_EQ(Frame().back(), "count\nat least 0, at most 10");
    // The editor holds the time scale at 0, so a tip timed by game time would not run out. 2.9
    // seconds are within the three, 0.2 more make 3.1, and a frame is drawn before the tip is
    // expected to be gone.
    _host.RunFor(2.9);
    EXPECT_TRUE(_editor.Tip());
    _host.RunFor(0.2);
    Frame();
    EXPECT_FALSE(_editor.Tip());
}

TEST_F(RuntimeConfigEditorTest, TheFieldsKeepTheirScrollPositionFromFrameToFrame) {
    Press("Tuning");
    _ui.scrollTo = 120;
    Frame();
    // Entry 2 comes after [Close] and [-Tuning].
    EXPECT_EQ(Frame()[2], "fields@120");
    _editor.Hide();
    _editor.Show();
    EXPECT_EQ(Frame()[2], "fields@120"); // also when shown again
}

TEST_F(RuntimeConfigEditorTest, ShowFreezesTheGameAndCloseRestoresTime) {
    // The fixture's constructor has already called Show, hence the stopped time at the start.
    EXPECT_TRUE(_editor.IsDisplaying());
    EXPECT_EQ(_host.GetEngine().GetTime().TimeScale(), 0);
    Press("Close");
    EXPECT_FALSE(_editor.IsDisplaying());
    EXPECT_EQ(_host.GetEngine().GetTime().TimeScale(), 1);
    EXPECT_TRUE(_host.GetEngine().GetModule<engine::DevConsole>().Run("ShowConfigEditor").ok);
    EXPECT_TRUE(_editor.IsDisplaying());
    EXPECT_EQ(_host.GetEngine().GetTime().TimeScale(), 0);
}

} // namespace
