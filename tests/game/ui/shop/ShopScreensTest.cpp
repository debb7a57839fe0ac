// The shop's page and item views over a real skin service: states from ownership, taps that select and
// wear, the A/B gate, token progress, and the lottery's timing ending on the winner.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include <memory>
#include <string>
#include <vector>

#include "ecsgen/EventSystems.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shared/IHapticFeedbackService.h"
#include "game/shared/ISoundService.h"
#include "game/meta/resources/ResourceService.h"
#include "game/meta/skins/SkinService.h"
#include "game/meta/skins/SkinSystems.h"
#include "game/services/abtest/ABTestConfigMap.h"
#include "game/ui/UiEvents.h"
#include "../RecordingUiWatcher.h"
#include "game/ui/shop/ItemTokensView.h"
#include "game/ui/shop/ShopItemView.h"
#include "game/ui/shop/ShopPageView.h"
#include "game/ui/shop/UnlockRandomSkinAnimator.h"
#include "game/ui/windows/Window.h"
#include "meta/ProgressTestSupport.h"

namespace Velmora {
namespace {

using State = ShopItemView::State;

// Checks the shop's page, item, token and lottery views against a real skin service, with a fixed
// clock, a seeded random source and recorders for haptics and sounds. The fixture's constructor
// fills a skins config, binds the services and runs the skin systems once. A fixture test then
// changes ownership or tokens if it needs to and calls Build, which makes and opens the window.
// Taps and draws go in through the views, Frame runs the event systems that carry a change back to
// the items, and the host's frames move the lottery along. The last test stands apart and reads
// the game's own data files.
class FixedClock final : public ILocalClock {
public:
    DateTime Now() const override { return DateTime::FromUnixSeconds(1'700'000'000); }
};

// Keeps the pulses in the order they came, so that their number can be held against the highlights
// and the tick sounds.
class RecordedHaptics final : public IHapticFeedbackService {
public:
    void Haptic(HapticFeedbcakType type) override { pulses.push_back(type); }
    std::vector<HapticFeedbcakType> pulses;
};

class RecordedSounds final : public ISoundService {
public:
    // The two float arguments are dropped, because the tests count sounds by id alone.
    void Play(SoundId sound, float, float) override { played.push_back(sound); }
    // Music is not recorded, so the counts taken from played are of sound effects.
    void PlayMusic(MusicId) override {}
    std::vector<SoundId> played;
};

// A window holding one Common page of four items over the skins Default (worn), Red, Blue (two
// tokens) and Green, with an Epic skin the page leaves out.
class ShopScreensTest : public ::testing::Test, public progresstest::ProgressFixture {
protected:
    // The bindings are made and the skin systems run before any view exists, so Build starts from
    // a settled state in which Default is worn.
    ShopScreensTest() {
        config = std::make_shared<SkinsConfig>();
        // With Gold between Red and Blue, a skin's place in this list and its place on the page
        // differ: Blue is index 3 here but item 2 on the Common page.
        config->skins = {Make("Default", Rarity::Common), Make("Red", Rarity::Common), Make("Gold", Rarity::Epic),
                         Make("Blue", Rarity::Common, 2), Make("Green", Rarity::Common)};
        // The default is the same object as the first entry, not a copy, which matters because the
        // tests compare skins by address.
        config->defaultSkin = config->skins.front();
        configMap = std::make_shared<ABTestConfigMap>();
        container.Bind<SkinsConfig>().FromInstance(config);
        container.Bind<ResourceService>().AsSingle();
        container.Bind<ILocalClock>().FromInstance(clock);
        container.Bind<engine::Random>().FromInstance(random);
        container.Bind<SkinService>().AsSingle();
        Start(systems);
        Step(systems);
        Frame();
    }

    // The skin object is given no name of its own here: the plain name goes to the asset database
    // with the skin, and the name plus "Model" goes into the graphics template.
    std::shared_ptr<Skin> Make(const std::string& name, Rarity rarity, int tokens = 1) {
        auto skin = std::make_shared<Skin>();
        skin->rarity = rarity;
        skin->unlockTokens = tokens;
        skin->graphics = std::make_shared<engine::Template>(nlohmann::json{{"name", name + "Model"}});
        assets.Add(name, skin);
        return skin;
    }
    // The service is bound as a single instance, so tokens and unlocks made through one call are
    // seen by the next and by the views.
    SkinService& Skins() { return container.Resolve<SkinService>(); }
    const Skin* Named(const char* name) { return Skins().GetSkinByName(name); }
    // Runs the event systems without stepping the host, so game time stands still and a running
    // lottery does not advance.
    void Frame() { events.Execute(); }

    // Pass active as false for the state markers, so that none shows until the item view turns it
    // on itself.
    engine::SceneObject& Child(const char* name, engine::SceneObject& parent, bool active = true) {
        engine::SceneObject& o = engine.Scenes().CreateObject(name, &parent.GetTransform());
        o.AddComponent<engine::RectTransform>();
        o.SetActive(active);
        return o;
    }
    // The window, built inactive, injected by hand (as the scene container would) and then woken.
    void Build(int items, std::vector<std::shared_ptr<ConfigVariant>> gateTests = {}, bool gateEnable = false) {
        root = &engine.Scenes().CreateObject("Shop");
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        // A window takes its starting state from its canvas group. Hidden here, it counts as
        // closed until Open is called at the end.
        root->AddComponent<engine::CanvasGroup>().SetVisible(false);
        window = &root->AddComponent<Window>();
        window->Init();
        // The objects below are mostly active in themselves; it is the inactive root that keeps
        // their components asleep until each has had its Init.
        engine::SceneObject& pageObject = Child("CommonPage", *root);
        page = &pageObject.AddComponent<ShopPageView>();
        page->Init(Skins());
        animator = &pageObject.AddComponent<UnlockRandomSkinAnimator>();
        animator->Init(random);
        for (int i = 0; i < items; ++i) {
            engine::SceneObject& item = Child(("Item" + std::to_string(i)).c_str(), pageObject);
            item.AddComponent<engine::Image>();
            item.AddComponent<engine::Button>();
            auto& view = item.AddComponent<ShopItemView>();
            // Four of these markers stand for the four states and are what Shown reads. The
            // selected marker is separate, since an item can be selected while Locked as well as
            // while Active.
            view.unlocked = &Child("Unlocked", item, false);
            view.locked = &Child("Locked", item, false);
            view.lottery = &Child("Lottery", item, false);
            view.active = &Child("Active", item, false);
            view.selected = &Child("Selected", item, false);
            engine::SceneObject& tokensObject = Child("Tokens", item);
            auto& tokens = tokensObject.AddComponent<ItemTokensView>();
            tokens.rarity = Rarity::Common;
            tokens.label = &Child("Count", tokensObject).AddComponent<engine::Text>();
            tokens.progressImage = &Child("Fill", tokensObject).AddComponent<engine::Image>();
            tokens.Init(Skins());
            view.tokens = &tokens;
            // The gate goes on the last item alone, so the vector is moved from once and the
            // earlier items keep their default settings.
            if (i == items - 1) {
                view.tests = std::move(gateTests);
                view.enable = gateEnable;
            }
            view.Init(contexts, Skins(), haptics, sounds, *configMap);
            // The scene owns the components; this list borrows them. Its order is the item order,
            // which the expected state strings and the winner's index rely on.
            views.push_back(&view);
        }
        root->SetActive(true);
        window->Open();
    }
    // One letter an item, picked by the enum's numeric value: 0 is U for Unlocked, 1 L for Locked,
    // 2 T for Lottery and 3 A for Active. Reordering State or adding to it means changing this
    // string too.
    static std::string States(const std::vector<ShopItemView*>& items) {
        std::string s;
        for (const ShopItemView* item : items) s += "ULTA"[static_cast<int>(item->GetState())];
        return s;
    }
    // Reads the marker objects rather than the state, so comparing it with States proves that the
    // view shows what it reports. The first active marker wins, in the order U, L, T, A, and a
    // dash means that none is on.
    static std::string Shown(const std::vector<ShopItemView*>& items) {
        std::string s;
        for (const ShopItemView* item : items)
            s += item->unlocked->ActiveSelf() ? 'U' : item->locked->ActiveSelf() ? 'L' : item->lottery->ActiveSelf() ? 'T' : item->active->ActiveSelf() ? 'A' : '-';
        return s;
    }

    // One step of a lottery. The phase is "started", "highlight" or "ended", the skin is empty for
    // "started", and the time is game time in seconds.
    struct Highlight {
        std::string phase, skin;
        float time;
    };

    engine::HeadlessHost host;
    // The reference needs the host above it to be built first. Although it shares the namespace's
    // name, engine:: still finds the namespace, because the lookup before :: ignores variables.
    engine::Engine& engine = host.GetEngine();
    engine::AssetDatabase assets{VELMORA_TEST_DATA_DIR, engine::TypeRegistry::Global()};
    std::shared_ptr<SkinsConfig> config;
    std::shared_ptr<ABTestConfigMap> configMap;
    FixedClock clock;
    // The fixed seed makes the draw the same on each run. The tests still take the winner from the
    // callback instead of assuming which skin it is.
    engine::Random random{7};
    SkinSystems systems{contexts};
    MetaEventSystems events{contexts};
    RecordedHaptics haptics;
    RecordedSounds sounds;
    engine::SceneObject* root = nullptr;
    Window* window = nullptr;
    ShopPageView* page = nullptr;
    UnlockRandomSkinAnimator* animator = nullptr;
    std::vector<ShopItemView*> views;
    // The lottery's steps as the interface tells them, with the game time of each.
    struct LotteryWatcher final : uitest::RecordingUiWatcher {
        // Keeps a reference to the fixture's list, so that list has to be built before the watcher
        // and outlive it.
        LotteryWatcher(engine::Engine& host, std::vector<Highlight>& into)
            : RecordingUiWatcher(host), engine(host), steps(into) {}
        void LotteryStarted(Rarity, const std::vector<const Skin*>&) override { Add("started", ""); }
        void LotteryHighlighted(const Skin& skin) override { Add("highlight", skin.Name()); }
        void LotteryEnded(const Skin& skin) override { Add("ended", skin.Name()); }
        // The time is read when the callback arrives, so it is the time of the frame that made the
        // step.
        void Add(const std::string& phase, const std::string& skin) {
            steps.push_back({phase, skin, engine.GetTime().GameTime()});
        }
        engine::Engine& engine;
        std::vector<Highlight>& steps;
    };
    // Declared before the watcher that writes into it, and so destroyed after it.
    std::vector<Highlight> lottery;
    LotteryWatcher watcher{engine, lottery};
};

TEST_F(ShopScreensTest, ThePageGivesItsSkinsInOrderWithTheirStatesAndTapsSelectOrWear) {
    // Green is owned but not worn, so the page starts with one skin in each situation a tap can
    // meet: worn, locked and owned.
    Skins().UnlockSkin(*Named("Green"), false);
    Build(4);
    EXPECT_EQ(page->Items().size(), 4u);
    ASSERT_EQ(views[1]->GetSkin(), Named("Red"));
    EXPECT_EQ(views[2]->GetSkin(), Named("Blue")) << "the Epic skin between them is not this page's";
    // Default is worn, Red and Blue are locked and Green is owned, which gives A, L, L, U in item
    // order.
    EXPECT_EQ(States(views), "ALLU");
    EXPECT_EQ(Shown(views), "ALLU");

    views[1]->Click(); // locked: selected only
    Frame();
    EXPECT_TRUE(views[1]->IsSelected());
    EXPECT_FALSE(views[0]->IsSelected());
    EXPECT_TRUE(Skins().IsCurrent(*Named("Default")));

    views[3]->Click(); // owned: selected and worn
    Frame();
    EXPECT_TRUE(views[3]->IsSelected());
    EXPECT_FALSE(views[1]->IsSelected());
    EXPECT_TRUE(Skins().IsCurrent(*Named("Green")));
    EXPECT_EQ(States(views), "ULLA") << "the new skin Active, the previous one Unlocked";
}

TEST_F(ShopScreensTest, AnItemGatedOutOfTheCurrentVariantTakesNoPartInItsPage) {
    auto variant = std::make_shared<ConfigVariant>();
    // The same variant object is both the forced one and the one in the last item's gate. With
    // enable false, that match takes the item out.
    configMap->forcedVariant = variant;
    Build(4, {variant}, false);
    EXPECT_FALSE(views[3]->IsWorking());
    EXPECT_EQ(page->Items().size(), 3u);
    // The page still has a fourth Common skin, Green, but it is not given to the item that is
    // gated out.
    EXPECT_EQ(views[3]->GetSkin(), nullptr);
    EXPECT_EQ(views[2]->GetSkin(), Named("Blue"));
}

TEST_F(ShopScreensTest, TokenProgressShowsTheStoredTokensOfALockedSkin) {
    // The token is stored before any view exists, so the label has to come from the service's
    // count and not from a change the view saw happen.
    Skins().AddUnlockToken(*Named("Blue"), true);
    Build(4);
    const ItemTokensView& tokens = *views[2]->tokens;
    EXPECT_TRUE(tokens.IsActive());
    EXPECT_EQ(tokens.label->text, "1/2");
    // One stored token of the two that Blue needs fills half of the image.
    EXPECT_FLOAT_EQ(tokens.progressImage->fillAmount, 0.5f);
    EXPECT_FALSE(views[0]->tokens->GetSceneObject().ActiveSelf()) << "an owned skin shows no tokens";
}

TEST_F(ShopScreensTest, TheLotteryHighlightsAtGrowingIntervalsAndEndsOnTheWinner) {
    Build(4);
    // Explicit timings keep the expected numbers below independent of the animator's defaults:
    // about 2 s of flicker with intervals growing from 0.05 to 0.3 s, then 0.8 s of blinking.
    animator->time = 2;
    animator->startEndTime = {0.05f, 0.3f};
    animator->finalBlinkTime = 0.8f;
    animator->finalBlinkTimeBetween = 0.2f;
    const Skin* won = nullptr;
    page->DrawSkin([&](const Skin& skin) { won = &skin; });
    ASSERT_TRUE(animator->IsAnimating());
    // Long enough for the whole run: 2 s of flicker, at most one more interval of 0.3 s and 0.8 s
    // of blinking come to 3.1 s.
    host.RunFor(5);
    ASSERT_NE(won, nullptr);
    EXPECT_FALSE(animator->IsAnimating());
    EXPECT_FALSE(Skins().IsUnlocked(*won)) << "the draw's token is the caller's business";
    ASSERT_GE(lottery.size(), 6u);
    EXPECT_EQ(lottery.front().phase, "started");
    EXPECT_EQ(lottery.back().phase, "ended");
    EXPECT_EQ(lottery.back().skin, won->Name());

    // The flicker: each interval the one before plus its share of the slide from 0.05 to 0.3 s.
    std::vector<Highlight> flicker, blink;
    // Flicker and final blinking report the same phase, so they are told apart by time. Before
    // frame rounding the intervals add up to 1.94 s after fifteen and 2.23 s after sixteen, and
    // the 2.05 s cut falls between. The first highlight goes to flicker through the empty check,
    // which also guards the call to front.
    for (const Highlight& h : lottery)
        if (h.phase == "highlight") (flicker.empty() || h.time - flicker.front().time < 2.05f ? flicker : blink).push_back(h);
    // Time passed is summed from the expected intervals, not the measured ones.
    float passed = 0, interval = 0.05f;
    for (std::size_t i = 1; i < flicker.size(); ++i) {
        // A highlight can fall only on a frame, so a gap may be off by one frame of 1/60 s; the
        // extra millisecond covers float rounding.
        EXPECT_NEAR(flicker[i].time - flicker[i - 1].time, interval, 1.0f / 60 + 1e-3f) << "highlight " << i;
        EXPECT_NE(flicker[i].skin, flicker[i - 1].skin) << "never the same skin twice in a row";
        passed += interval;
        // After the first interval, 0.05 s of 2 s has passed, so the next is 0.05 + 0.25 * 0.025 =
        // 0.05625 s. The min holds the interval at 0.3 s once 2 s have gone by.
        interval = 0.05f + 0.25f * std::min(1.0f, passed / 2);
    }
    EXPECT_GT(flicker.size(), 8u);
    EXPECT_EQ(blink.size(), 4u) << "0.8 s of blinking, one highlight per 0.2 s cycle";
    for (const Highlight& h : blink) EXPECT_EQ(h.skin, won->Name());
    EXPECT_EQ(States(views).find('T'), std::string::npos) << "the page shows its states again afterwards";
    // At least, not exactly, because the blinks after the flicker may pulse as well.
    EXPECT_GE(haptics.pulses.size(), flicker.size()) << "each highlight pulses";
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), SoundId::ShopTick),
              static_cast<long>(haptics.pulses.size()))
        << "and ticks";
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), SoundId::ShopReveal), 1) << "the reveal chimes once";
}

// The draw is granted (and a skin it unlocks worn) at the tap, but until the lottery ends every tile
// keeps the look and the tokens it had before the tap: the winner's tile is not told apart early.
TEST_F(ShopScreensTest, WhileTheLotteryRunsTheWinnersTileLooksAsBeforeTheDraw) {
    Build(4);
    // The texts are copied, since the labels themselves change once the lottery is over.
    std::vector<std::string> tokensBefore;
    for (const ShopItemView* item : views) tokensBefore.push_back(item->tokens->label->text);
    const Skin* won = nullptr;
    // The callback runs inside DrawSkin, so the token is already granted when the first frame of
    // the loop is checked.
    page->DrawSkin([&](const Skin& skin) {
        won = &skin;
        Skins().AddUnlockToken(skin, false);
    });
    ASSERT_NE(won, nullptr);
    // If no item holds the winner, find_if gives the end and the index equals the size, which the
    // next assertion catches before it is used.
    const auto winner = static_cast<std::size_t>(
        std::find_if(views.begin(), views.end(), [&](const ShopItemView* item) { return item->GetSkin() == won; }) - views.begin());
    ASSERT_LT(winner, views.size());
    int frames = 0;
    // The checks come before the host's step, so the look right after the draw is tested too. The
    // limit of 600 frames ends the loop if the animation never does.
    for (; animator->IsAnimating() && frames < 600; ++frames) {
        Frame(); // the worn skin's change reaches the items
        const State state = views[winner]->GetState();
        // The winner's tile may pass between Locked and Lottery as the highlight comes and goes,
        // but Active or Unlocked would give the result away.
        ASSERT_TRUE(state == State::Locked || state == State::Lottery) << "frame " << frames << ": " << States(views);
        ASSERT_TRUE(views[winner]->tokens->GetSceneObject().ActiveSelf()) << "frame " << frames;
        for (std::size_t i = 0; i < views.size(); ++i)
            ASSERT_EQ(views[i]->tokens->label->text, tokensBefore[i]) << "frame " << frames << ", item " << i;
        host.RunFrames(1);
    }
    // Shows that the loop covered a real stretch of animation; with no frames run, the checks
    // inside it would prove nothing.
    EXPECT_GT(frames, 30);
    Frame();
    // The outcome depends on who won. Red and Green need one token, so the draw unlocks them and
    // the skin is worn in place of Default; Blue needs two and stays locked with one.
    if (Skins().IsUnlocked(*won)) {
        EXPECT_EQ(views[winner]->GetState(), State::Active) << "worn once revealed";
        EXPECT_EQ(views[0]->GetState(), State::Unlocked);
    } else {
        EXPECT_EQ(views[winner]->tokens->label->text, "1/2") << "the token shows once revealed";
    }
}

TEST_F(ShopScreensTest, WithOneCandidateTheLotteryHighlightsItOnceThenBlinks) {
    // With Default already owned, unlocking Red and Blue leaves Green as the page's one locked
    // skin.
    Skins().UnlockSkin(*Named("Red"), false);
    Skins().UnlockSkin(*Named("Blue"), false);
    Build(4);
    const Skin* won = nullptr;
    page->DrawSkin([&](const Skin& skin) { won = &skin; });
    host.RunFor(3);
    ASSERT_EQ(won, Named("Green"));
    int highlights = 0;
    for (const Highlight& h : lottery) highlights += h.phase == "highlight" ? 1 : 0;
    // This test uses the animator's default timings, so the number of blinks is worked out from
    // them. The small subtraction keeps a quotient that should be whole, but comes out a hair
    // above it in floats, from being rounded up to one blink too many.
    const int blinks = static_cast<int>(std::ceil(animator->finalBlinkTime / animator->finalBlinkTimeBetween - 1e-4f));
    EXPECT_EQ(highlights, 1 + blinks);
}

TEST_F(ShopScreensTest, ForcingTheFinishEndsAtOnceWithTheSameWinner) {
    Build(4);
    const Skin* won = nullptr;
    page->DrawSkin([&](const Skin& skin) { won = &skin; });
    // Ten frames put the lottery under way, so the forced finish interrupts it in the middle.
    host.RunFrames(10);
    EXPECT_TRUE(animator->TryForceFinish());
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(lottery.back().skin, won->Name());
    // The second call finds nothing running and returns false.
    EXPECT_FALSE(animator->TryForceFinish());
    // The steps are counted after the forced finish, so a timer left behind would show up as extra
    // steps in the next three seconds.
    const std::size_t reported = lottery.size();
    host.RunFor(3);
    EXPECT_EQ(lottery.size(), reported) << "nothing runs on after the finish";
}

// The reveal names the won skin ("SKIN_" and its name in capitals) and its rarity ("RARITY_" and the
// rarity's): every skin of the game and every rarity has those texts in all twelve languages, so a new
// skin never shows as a missing code.
TEST(ShopRevealTexts, EverySkinAndRarityHasItsNameInEveryLanguage) {
    // Reads the game's own data directory, not the test data the fixture uses. A file that cannot
    // be opened makes the parse throw, which fails the test.
    const std::string data = VELMORA_DATA_DIR;
    const nlohmann::json table = nlohmann::json::parse(std::ifstream(data + "/assets/localization/Localization.json"));
    const nlohmann::json skins = nlohmann::json::parse(std::ifstream(data + "/assets/skins/SkinsConfig.json"));
    auto upper = [](std::string text) {
        // The parameter is an unsigned char because toupper is undefined for negative values,
        // which a plain char can hold.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return text;
    };
    std::vector<std::string> codes;
    for (const auto& skin : skins.at("skins")) codes.push_back("SKIN_" + upper(skin.get<std::string>()));
    for (Rarity rarity : AllRarities) codes.push_back("RARITY_" + upper(RarityName(rarity)));
    // Keeps a nearly empty skin list from passing by having nothing to check.
    ASSERT_GT(codes.size(), 3u);
    for (const std::string& code : codes) {
        // Adds the code to the message of any failure below, since the loop runs the same checks
        // for many codes.
        SCOPED_TRACE(code);
        const auto entry = std::find_if(table["localizations"].begin(), table["localizations"].end(),
                                        [&](const nlohmann::json& e) { return e["code"] == code; });
        // Has to be an assertion that stops the test, because the entry is dereferenced below.
        ASSERT_NE(entry, table["localizations"].end());
        int languages = 0;
        for (const auto& [field, text] : entry->items())
            if (field.rfind("text", 0) == 0) {
                EXPECT_FALSE(text.get<std::string>().empty()) << field;
                ++languages;
            }
        EXPECT_EQ(languages, 12);
    }
}

} // namespace
} // namespace Velmora
