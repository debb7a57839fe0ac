// Texts laid out with the game's real fonts: words are never broken inside, a text too big for its box
// is drawn smaller until it fits, and every label of the interface fits its box in all twelve languages.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ecsgen/Contexts.h"
#include "engine/di/SceneContext.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/RenderReport.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/GameApplication.h"
#include "game/services/localization/Language.h"
#include "game/services/localization/LocalizationService.h"
#include "game/services/localization/LocalizeLabel.h"

namespace {

// Parses with rich text switched off, so a tag would stay in the text as plain characters, and
// gives the whole text one size in white. The cases below therefore differ only in words and box.
std::vector<engine::TextRun> Runs(const std::string& text, float size) {
    return engine::RichText::Parse(text, false, engine::Color::White(), size);
}

TEST(TextFitTest, WordsStayWholeAndATextTooBigForItsBoxIsDrawnSmaller) {
    engine::RenderReport report;
    engine::FontAtlas atlas(report);
    struct Case {
        const char* what;
        const char* text;
        engine::Vector2 box;
        // True when the text at size 60 is too big for the box. It decides both what the plain
        // layout must report and whether the fitted one may be scaled.
        bool shrinks;
    };
    const Case cases[] = {
        {"fits as it is", "SHOP", {400, 100}, false},
        {"a word wider than the box", "EINSTELLUNGEN", {260, 80}, true},
        {"more lines than the box holds", "КАЖДЫЙ МЯЧ В КОРЗИНЕ УМЕНЬШАЕТ ТВОЙ СЧЁТ", {300, 70}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The plain layout keeps size 60 even when the text overflows. A word wider than the box
        // must then stick out whole instead of being split to make it fit.
        const auto plain = engine::TextLayout::Layout(atlas, Runs(c.text, 60), c.box, engine::TextAnchor::MiddleCenter, 1, 1);
        EXPECT_FALSE(plain.brokeWord);
        // The last argument is the smallest scale allowed, so text of size 60 may go down to 18
        // here.
        const auto fitted =
            engine::TextLayout::LayoutToFit(atlas, Runs(c.text, 60), c.box, engine::TextAnchor::MiddleCenter, 1, 1, 0.3f);
        EXPECT_TRUE(fitted.fits);
        EXPECT_FALSE(fitted.brokeWord);
        // The measured size is checked as well as the fits flag, with half a unit of slack on each
        // axis.
        EXPECT_LE(fitted.size.x, c.box.x + 0.5f);
        EXPECT_LE(fitted.size.y, c.box.y + 0.5f);
        // Fitting must leave alone what fits already: for SHOP the plain layout fits and the scale
        // stays at 1, while for the other two it does not fit and the scale drops below 1.
        EXPECT_EQ(plain.fits, !c.shrinks);
        EXPECT_EQ(fitted.fontScale < 1, c.shrinks);
    }
    // A closing mark never starts a line of Chinese: the line breaks one character earlier.
    const auto cjk = engine::TextLayout::Layout(atlas, Runs("先归零者获胜！", 40), {6.5f * 40, 200},
                                                engine::TextAnchor::UpperLeft, 1, 1);
    // At 40 units a character the 260 units hold six of the seven, so without the rule the mark
    // would stand alone on line two. The counting below relies on there being exactly two lines.
    ASSERT_EQ(cjk.lines, 2);
    const float firstLineMiddle = (cjk.quads.front().min.y + cjk.quads.front().max.y) / 2;
    int secondLine = 0;
    // Y grows upwards here, so a glyph whose top edge lies below the middle of the first glyph
    // belongs to the second line.
    for (const engine::GlyphQuad& q : cjk.quads) secondLine += q.max.y < firstLineMiddle ? 1 : 0;
    EXPECT_EQ(secondLine, 2) << "the last character moves down with the mark";
}

// Starts the whole game without a window for each test, with a data folder of its own, and takes
// it all down again.
class InterfaceTextFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        config.dataRoot = VELMORA_DATA_DIR;
        config.screenSize = {1080, 1920}; // the canvas's reference size: one canvas unit per pixel
        // The process id keeps test processes running at the same time out of each other's folder.
        // Tests within one process share the name, so the folder is emptied before use.
        config.dataFolder = std::filesystem::temp_directory_path() / fmt::format("velmora-textfit-{}", ::getpid());
        std::filesystem::remove_all(config.dataFolder);
        std::filesystem::create_directories(config.dataFolder);
        // The host is built from the config, so every setting and the empty folder must be ready
        // before this line.
        host = std::make_unique<engine::HeadlessHost>(config);
        Velmora::StartApplication(host->GetEngine());
        host->RunFor(1.5);
    }
    void TearDown() override {
        // The host goes first, while the contexts its game uses still stand. The contexts are
        // shared by the whole process and would carry entities into the next test, and the folder
        // goes last, when no host is left to use it.
        host.reset();
        Velmora::Contexts::sharedInstance().Reset();
        std::filesystem::remove_all(config.dataFolder);
    }
    engine::EngineConfig config;
    std::unique_ptr<engine::HeadlessHost> host;
};

TEST_F(InterfaceTextFitTest, EveryLabelOfEveryScreenFitsItsBoxWithWholeWordsInEveryLanguage) {
    engine::Scene* boot = host->GetEngine().Scenes().GetSceneByName("Boot");
    engine::Scene* interface = host->GetEngine().Scenes().GetSceneByName("Interface");
    ASSERT_NE(boot, nullptr);
    ASSERT_NE(interface, nullptr);
    // The service comes from the Boot scene's container, although the labels under test live in
    // the Interface scene.
    auto& localization = engine::di::SceneContext::Of(*boot)->GetContainer()->Resolve<Velmora::LocalizationService>();
    engine::RenderReport report;
    engine::FontAtlas atlas(report);
    int checked = 0;
    // None serves as the end mark: a language placed after it in the enum would not be checked.
    for (int l = 0; l < static_cast<int>(Velmora::Language::None); ++l) {
        const auto language = static_cast<Velmora::Language>(l);
        localization.SetCurrentLanguage(language);
        // Frames run between the switch and the reading, so labels that refresh during a frame
        // already hold the new language.
        host->RunFrames(2);
        for (engine::SceneObject* root : interface->RootObjects())
            for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
                const auto* rect = text->GetSceneObject().GetComponent<engine::RectTransform>();
                if (!rect || text->text.empty()) continue;
                const engine::Vector2 box = rect->Size();
                // A box without area gives nothing to fit into. Labels skipped here or above are
                // not counted either.
                if (box.x <= 0 || box.y <= 0) continue;
                // A label on a screen not opened yet still holds its code.
                const std::string shown = text->GetSceneObject().GetComponent<Velmora::LocalizeLabel>()
                                              ? localization.GetLocalizedText(text->text, text->text)
                                              : text->text;
                const auto runs = engine::RichText::Parse(shown, text->richText, text->color, text->fontSize);
                // At the reference size and at half of it (a 540 x 960 phone): small glyphs are hinted wider.
                for (const float pixelScale : {1.0f, 0.5f}) {
                    // Only a label with best fit may shrink, and no further than its own minimum
                    // scale. Any other label has to fit at its full font size.
                    const auto layout =
                        text->bestFit ? engine::TextLayout::LayoutToFit(atlas, runs, box, text->alignment, text->lineSpacing,
                                                                        pixelScale, text->MinFontScale())
                                      : engine::TextLayout::Layout(atlas, runs, box, text->alignment, text->lineSpacing,
                                                                   pixelScale);
                    const std::string where = fmt::format("language {} at {}: {} \"{}\" in {} x {}", l, pixelScale,
                                                          text->GetSceneObject().Name(), shown, box.x, box.y);
                    EXPECT_FALSE(layout.brokeWord) << where << ": a word is broken";
                    EXPECT_TRUE(layout.fits) << where << ": the text is " << layout.size.x << " x " << layout.size.y;
                }
                // Counts a label once per language, not once per pixel scale.
                ++checked;
            }
    }
    // Without this the test would pass when the walk finds nothing. Over twelve languages, more
    // than 600 checks means more than 50 labels in each on average.
    EXPECT_GT(checked, 12 * 50) << "the interface's labels were not found";
}

} // namespace
