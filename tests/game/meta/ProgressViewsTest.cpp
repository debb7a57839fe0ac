// The behaviours that show progression: labels, key slots, the worn model and the offer panels,
// driven by the Meta listener events as the per-frame tree runs them.

#include <memory>

#include <gtest/gtest.h>

#include "ecsgen/EventSystems.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/shared/GameState.h"
#include "game/meta/offers/OffersView.h"
#include "game/meta/resources/KeyIndicator.h"
#include "game/meta/resources/KeyRoundIndicator.h"
#include "game/meta/resources/ResourceLabel.h"
#include "game/meta/resources/RoundAmountLabel.h"
#include "game/meta/resources/RoundResourceLabel.h"
#include "game/meta/skins/Skin.h"
#include "game/meta/skins/SkinBehaviour.h"

namespace Velmora {
namespace {

using Amounts = std::map<ResourceType, std::int32_t>;

// Init fills a view from the state already in the contexts. Later changes are delivered when Frame
// runs the event systems, so a test changes the contexts, calls Frame and then reads the view.
class ProgressViewsTest : public ::testing::Test {
protected:
    engine::SceneObject& Object(const char* name) { return engine.Scenes().CreateObject(name); }
    // The Text is added before the behaviour, so it is there when Init looks for it. The behaviour
    // is returned before Init, leaving the caller time to set its fields.
    template <typename T> T& Labelled(const char* name, const char* text) {
        engine::SceneObject& o = Object(name);
        o.AddComponent<engine::Text>().text = text;
        return o.AddComponent<T>();
    }
    std::vector<engine::SceneObject*> Slots(int n) {
        std::vector<engine::SceneObject*> out;
        for (int i = 0; i < n; ++i) out.push_back(&Object("Slot"));
        return out;
    }
    // One character per slot: 1 when only the "on" object is active, 0 when only the "off" one is,
    // ? for both and - for neither. Two lit keys of three read "110", and a half-switched slot
    // shows up as ? or -. `off` must be at least as long as `on`.
    static std::string Lit(const std::vector<engine::SceneObject*>& on, const std::vector<engine::SceneObject*>& off) {
        std::string s;
        for (std::size_t i = 0; i < on.size(); ++i) s += on[i]->ActiveSelf() ? (off[i]->ActiveSelf() ? '?' : '1') : (off[i]->ActiveSelf() ? '0' : '-');
        return s;
    }
    void Frame() { events.Execute(); }

    // The contexts outlive the objects: the views destroy their listener entities when torn down.
    Contexts contexts;
    // Built from `contexts`, so it must be declared after it: members are initialised in order of
    // declaration.
    MetaEventSystems events{contexts};
    engine::HeadlessHost host;
    // Bound to the host's engine, so it must stay below `host`.
    engine::Engine& engine = host.GetEngine();
};

TEST_F(ProgressViewsTest, LabelsShowBankedAndRoundAmountsInBothForms) {
    contexts.meta.SetStoredResources({{ResourceType::Coin, 120}, {ResourceType::Key, 2}, {ResourceType::Gem, 7}});
    // With richText on, the authored text is a pattern and {0} is replaced by the amount: 120
    // gives "120 <sprite=coin>". No resource type is set here, so the default, coins, is used.
    auto& rich = Labelled<ResourceLabel>("Coins", "{0} <sprite=coin>");
    rich.richText = true;
    rich.Init(contexts);
    // Without richText the authored text is overwritten by the bare number.
    auto& plain = Labelled<ResourceLabel>("Gems", "ignored");
    plain.resourceType = ResourceType::Gem;
    plain.Init(contexts);
    // Shows the banked and round amounts added together: 120 with no round amounts yet, then 100 +
    // 5 = 105.
    auto& round = Labelled<RoundResourceLabel>("RoundCoins", "x{0}");
    round.richText = true;
    round.Init(contexts);
    auto& end = Labelled<RoundAmountLabel>("EndCoins", "");
    // This text follows the number, so the authored text needs no {0} pattern.
    end.iconToApped = " <sprite=coin>";
    end.Init(contexts);
    auto& endGems = Labelled<RoundAmountLabel>("EndGems", "");
    endGems.resourceType = ResourceType::Gem;
    endGems.Init(contexts);
    auto text = [](engine::Behaviour& b) { return b.GetSceneObject().GetComponent<engine::Text>()->text; };
    // Read before any Frame, so these values come from Init alone.
    EXPECT_EQ(text(rich), "120 <sprite=coin>");
    EXPECT_EQ(text(plain), "7");
    EXPECT_EQ(text(round), "x120"); // no round amounts yet
    // The game ends before any round amounts existed.
    contexts.meta.SetGameState(GameState::GameOver, GameState::Gameplay);
    Frame();
    // Missing round amounts count as 0 and must not stop the label from being written.
    EXPECT_EQ(text(end), "0 <sprite=coin>");
    EXPECT_EQ(text(endGems), "0");
    contexts.meta.ReplaceRoundResources({{ResourceType::Coin, 5}, {ResourceType::Gem, 2}});
    contexts.meta.ReplaceStoredResources({{ResourceType::Coin, 100}, {ResourceType::Gem, 8}});
    // The state stays GameOver, but replacing it raises its event again in the same frame as the
    // new amounts.
    contexts.meta.ReplaceGameState(GameState::GameOver, GameState::GameOver);
    Frame();
    EXPECT_EQ(text(rich), "100 <sprite=coin>");
    EXPECT_EQ(text(plain), "8");
    EXPECT_EQ(text(round), "x105");
    EXPECT_EQ(text(end), "5 <sprite=coin>");
    EXPECT_EQ(text(endGems), "2"); // each label its own resource
}

// Two banked keys light two slots in the plain indicator. The round indicator adds the one from
// this round: 2 + 1 = 3, so all its slots are lit.
TEST_F(ProgressViewsTest, KeySlotsLightBankedAndRoundKeys) {
    contexts.meta.SetStoredResources({{ResourceType::Key, 2}});
    contexts.meta.SetRoundResources({{ResourceType::Key, 1}});
    auto& banked = Object("Keys").AddComponent<KeyIndicator>();
    banked.keysOn = Slots(3);
    banked.keysOff = Slots(3);
    banked.Init(contexts);
    auto& withRound = Object("RoundKeys").AddComponent<KeyRoundIndicator>();
    withRound.keysOn = Slots(3);
    withRound.keysOff = Slots(3);
    withRound.Init(contexts);
    EXPECT_EQ(Lit(banked.keysOn, banked.keysOff), "110");
    EXPECT_EQ(Lit(withRound.keysOn, withRound.keysOff), "111");
    // The key entries stay in the maps with the value 0. Slots lit earlier must go out again, not
    // just stay as they were.
    contexts.meta.ReplaceStoredResources({{ResourceType::Key, 0}});
    contexts.meta.ReplaceRoundResources({{ResourceType::Key, 0}});
    Frame();
    EXPECT_EQ(Lit(banked.keysOn, banked.keysOff), "000");
    EXPECT_EQ(Lit(withRound.keysOn, withRound.keysOff), "000");
}

TEST_F(ProgressViewsTest, TheCharacterWearsTheCurrentSkinAndKeepsAModelAlreadyWorn) {
    // Starts with no skins of its own for this test: the lambda below builds them in memory and
    // adds them by name.
    engine::AssetDatabase assets(VELMORA_TEST_DATA_DIR, engine::TypeRegistry::Global());
    auto skin = [&](const char* name) {
        auto s = std::make_shared<Skin>();
        s->graphics = std::make_shared<engine::Template>(nlohmann::json{{"name", std::string(name) + "Model"}});
        assets.Add(name, s);
        return s;
    };
    // The context is given raw pointers, so these owners must stay in scope while the skins are
    // worn.
    auto red = skin("Red"), blue = skin("Blue");
    contexts.meta.SetCurrentSkin(red.get());
    auto& wearer = Object("Player").AddComponent<SkinBehaviour>();
    wearer.Init(contexts);
    ASSERT_NE(wearer.CurrentGraphics(), nullptr);
    // The model object carries the skin's name, "Red", and not its template's, "RedModel".
    EXPECT_EQ(wearer.CurrentGraphics()->Name(), "Red");
    EXPECT_EQ(wearer.CurrentGraphics()->GetTransform().Parent(), &wearer.GetTransform());
    // The event fires although the skin is the same. The build count staying at 1 shows that the
    // worn model was kept and not built again.
    contexts.meta.ReplaceCurrentSkin(red.get());
    Frame();
    EXPECT_EQ(wearer.ModelsBuilt(), 1);
    // A different skin does build a new model, which takes the count from 1 to 2.
    contexts.meta.ReplaceCurrentSkin(blue.get());
    Frame();
    EXPECT_EQ(wearer.ModelsBuilt(), 2);
    EXPECT_EQ(wearer.CurrentGraphics()->Name(), "Blue");
}

TEST_F(ProgressViewsTest, OfferPanelsFollowTheOfferAndTheViewShowsOnlyAfterAWin) {
    auto& view = Object("Offers").AddComponent<OffersView>();
    view.shopOffer = &Object("Shop");
    view.noAdsOffer = &Object("NoAds");
    view.presentOffer = &Object("Present");
    view.noOffer = &Object("NoOffer");
    view.chestRoom = &Object("ChestRoom");
    view.Init(contexts);
    // One digit per panel, in the order shop, no-ads, present, no offer, chest room: "00010" means
    // that only the no-offer panel is active.
    auto shown = [&] {
        std::string s;
        for (engine::SceneObject* p : {view.shopOffer, view.noAdsOffer, view.presentOffer, view.noOffer, view.chestRoom})
            s += p->ActiveSelf() ? '1' : '0';
        return s;
    };
    // No offer has been set in the contexts yet, and Init treats that like OfferType::None.
    EXPECT_EQ(shown(), "00010");
    struct Case {
        OfferType offer;
        const char* panels;
    };
    // DefenderShop has no panel here, so all five go dark; None is different and lights the
    // no-offer panel. The cases run on one view, so each also checks that the previous panel was
    // switched off.
    const Case cases[] = {{OfferType::Shop, "10000"},     {OfferType::NoAds, "01000"},     {OfferType::Present, "00100"},
                          {OfferType::ChestRoom, "00001"}, {OfferType::DefenderShop, "00000"}, {OfferType::None, "00010"}};
    for (const Case& c : cases) {
        contexts.meta.ReplaceOffer(c.offer, 0);
        Frame();
        EXPECT_EQ(shown(), c.panels) << static_cast<int>(c.offer);
    }
    contexts.meta.ReplaceGameResult(GameResult::Failure);
    Frame();
    EXPECT_FALSE(view.GetSceneObject().ActiveSelf());
    // The view's own object is inactive at this point, so it must still receive the event while
    // hidden in order to show itself again.
    contexts.meta.ReplaceGameResult(GameResult::Success);
    Frame();
    EXPECT_TRUE(view.GetSceneObject().ActiveSelf());
}

} // namespace
} // namespace Velmora
