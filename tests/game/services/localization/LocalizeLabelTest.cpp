/*
 * Checks the label component that replaces a text written in the scene with its translation. Make
 * builds an object with a text and a label and injects the service; the label does its first
 * translation when the next Step starts it, and from then on it follows the service's language
 * event. Tests therefore create labels, step the host, and then change the language or the code
 * and read the text component.
 */
#include "game/services/localization/LocalizeLabel.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/shared/storage/PreferencesFile.h"
#include "game/shared/storage/PreferencesStorage.h"

namespace Velmora {
namespace {

// Only English and German are filled, matching the two languages the fixture supports.
LocalizationElement Record(std::string code, std::string en, std::string de) {
    LocalizationElement e;
    e.code = std::move(code);
    e.textEN_US = std::move(en);
    e.textDE = std::move(de);
    return e;
}

// Labels in a scene, injected from a container that holds the service over a small table.
class LocalizeLabelTest : public ::testing::Test {
protected:
    // The store is fresh and the device is set to en-US, so each test begins in English. The scene
    // is created first because Make adds its objects to the engine's scenes.
    LocalizeLabelTest() {
        _host.GetEngine().Scenes().CreateScene("Labels");
        _table.localizations = {
            Record("score_header", "Score", "Punkte"),
            Record("level", "level", "Level"),
            Record("rich", "<color=#ff8800>win</color>", "<color=#ff8800>sieg</color>"),
            Record("untranslated", "only english", ""),
        };
        _service.Init(_storage, _table, Language::en_US, {Language::en_US, Language::DE}, _host.GetEngine());
        // The labels receive this same service object, so a language set on _service in a test
        // reaches them.
        _container.Bind<LocalizationService>().FromInstance(_service);
    }

    // Refers to components that belong to the scene object; both references are dead once that
    // object is destroyed.
    struct Label {
        engine::Text& text;
        LocalizeLabel& label;
    };
    // The authored text and the modes are set before the label starts, because the label takes its
    // code from the text at that point. Objects created in code are not injected here by
    // themselves, hence the explicit call.
    Label Make(const std::string& authoredText, bool uppercase = false, bool rich = false) {
        auto& object = _host.GetEngine().Scenes().CreateObject("Label");
        auto& text = object.AddComponent<engine::Text>();
        text.text = authoredText;
        text.richText = rich;
        auto& label = object.AddComponent<LocalizeLabel>();
        label.uppercaseMode = uppercase;
        _container.InjectObject(label);
        return {text, label};
    }

    // The service outlives the engine, whose teardown destroys the labels.
    LocalizationStorage _table;
    LocalizationService _service;
    engine::HeadlessHost _host{[] {
        engine::EngineConfig config;
        config.deviceLanguage = "en-US";
        return config;
    }()};
    // Must be declared after _host, since it is built from that host's engine and members are
    // initialised in order of declaration.
    PreferencesStorage _storage{PreferencesFile::Of(_host.GetEngine())};
    engine::di::Container _container;
};

TEST_F(LocalizeLabelTest, TheAuthoredTextIsTheCodeAndPartsAreJoined) {
    // A plus sign separates parts. Unquoted parts are trimmed and looked up as codes, while quoted
    // ones are taken literally with their spaces: in the third case "Score", " - " and "level"
    // give "Score - level".
    const std::pair<const char*, const char*> cases[] = {
        {"score_header", "Score"},
        {"score_header+\": \"", "Score: "},
        {"  score_header  +  \" - \"  + level ", "Score - level"},
        {"\"LEVEL \"+level+\"!\"", "LEVEL level!"},
        {"missing", "[no code]missing"},
    };
    std::vector<Label> labels;
    for (const auto& [code, shown] : cases)
        labels.push_back(Make(code));
    _host.Step();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].text.text, cases[i].second) << cases[i].first;
        // The code stays exactly as it was authored, outer spaces and quotes included, so it can
        // be translated again later.
        EXPECT_EQ(labels[i].label.LocalizeCode(), cases[i].first);
    }
}

TEST_F(LocalizeLabelTest, UppercaseModeKeepsRichTextTags) {
    auto plain = Make("score_header", true);
    auto rich = Make("rich", true, true);
    _host.Step();
    EXPECT_EQ(plain.text.text, "SCORE");
    // With rich text on, only the words between the tags are raised; the tag name and the colour
    // value keep their case.
    EXPECT_EQ(rich.text.text, "<color=#ff8800>WIN</color>");
}

TEST_F(LocalizeLabelTest, AnEmptyTranslationLeavesTheLabelAsItIs) {
    auto label = Make("untranslated");
    _host.Step();
    EXPECT_EQ(label.text.text, "only english");
    // The German text of this record is empty, so the last shown text stays in place and the label
    // does not go blank.
    _service.SetCurrentLanguage(Language::DE);
    EXPECT_EQ(label.text.text, "only english");
}

TEST_F(LocalizeLabelTest, ChangingTheLanguageTranslatesEveryStartedLabelAtOnce) {
    auto first = Make("score_header");
    auto second = Make("level+\"!\"");
    _host.Step();
    // It has not been stepped yet, so it is not listening and still shows its raw code. When it
    // starts, it reads the language current by then and goes straight to German.
    auto late = Make("score_header"); // not started yet
    _service.SetCurrentLanguage(Language::DE);
    EXPECT_EQ(first.text.text, "Punkte");
    EXPECT_EQ(second.text.text, "Level!");
    EXPECT_EQ(late.text.text, "score_header");
    _host.Step();
    EXPECT_EQ(late.text.text, "Punkte");
}

TEST_F(LocalizeLabelTest, SetLocalizedTextReplacesTheCode) {
    auto label = Make("score_header");
    _host.Step();
    // Shows the new text without another step, and the later language change translates the new
    // code, not the authored one.
    label.label.SetLocalizedText("level");
    EXPECT_EQ(label.text.text, "level");
    _service.SetCurrentLanguage(Language::DE);
    EXPECT_EQ(label.text.text, "Level");
}

TEST_F(LocalizeLabelTest, DestroyedOrRestartedLabelsStopFollowingTheLanguage) {
    // Counted as a baseline so that the checks do not depend on other listeners the event may
    // have.
    const std::size_t handlers = _service.OnLanguageChange.Count();
    auto destroyed = Make("score_header");
    auto restarted = Make("score_header");
    _host.Step();
    EXPECT_EQ(_service.OnLanguageChange.Count(), handlers + 2);
    _host.GetEngine().Scenes().DestroyImmediate(destroyed.label.GetSceneObject());
    // The object lives on after this call but no longer listens, so its text stays "Score" when
    // the language becomes German.
    restarted.label.OnGameRestart();
    EXPECT_EQ(_service.OnLanguageChange.Count(), handlers);
    _service.SetCurrentLanguage(Language::DE);
    EXPECT_EQ(restarted.text.text, "Score");
}

TEST_F(LocalizeLabelTest, ALabelWithoutATextIsReportedOnce) {
    engine::ScopedLogCapture log;
    auto& bare = _host.GetEngine().Scenes().CreateObject("Bare");
    auto& label = bare.AddComponent<LocalizeLabel>();
    _container.InjectObject(label);
    _host.Step();
    // A second attempt after the one made at start; the error count below must still be one.
    label.ChangeText();
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "LocalizeLabel on 'Bare': no Text component"));
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 1u);
}

} // namespace
} // namespace Velmora
