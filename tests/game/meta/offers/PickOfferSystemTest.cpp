/*
 * Checks which offer a game over leads to, how the chest room spends keys and shows its prizes,
 * and how item bundles and the dummy ad service grant. The fixture binds one config, one bank and
 * one set of services in a container and then injects the picking system, so what a test writes
 * into the config or the bank is what the system and the chest room work with. Offer tests prepare
 * that state and then go through GameOver, which stores the result, enters the state, runs the
 * system and reads the offer back. The chest tests resolve ChestRoom from the same container and
 * compare bank, room and view after each opening. The last two tests need no fixture.
 */
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/data/AssetDatabase.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"

#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/meta/offers/BundleItem.h"
#include "game/meta/offers/ChestRoom.h"
#include "game/meta/offers/OffersConfig.h"
#include "game/meta/offers/PickOfferSystem.h"
#include "game/meta/resources/ResourceService.h"
#include "game/meta/skins/SkinService.h"
#include "game/services/ads/DummyAdService.h"
#include "game/services/localization/LocalizationService.h"
#include "game/ui/chest/ChestRoomView.h"
#include "meta/ProgressTestSupport.h"

namespace Velmora {
namespace {

// Showing a video calls back with true before it returns, whatever `available` says, so
// `available` steers nothing but whether a video counts as on offer.
class FakeAds final : public IAdService {
public:
    bool IsRewardedAvailable() const override { return available; }
    void ShowRewarded(std::string_view, std::function<void(bool)> callback) override { callback(true); }
    bool available = false;
};

// The skin is registered in the asset database under `name`, which is what lets a test compare a
// won skin's Name() with "Lid". The empty template gives it a non-null model.
std::shared_ptr<Skin> MakeSkin(const std::string& name, Rarity rarity, engine::AssetDatabase& assets) {
    auto skin = std::make_shared<Skin>();
    skin->rarity = rarity;
    skin->graphics = std::make_shared<engine::Template>();
    assets.Add(name, skin);
    return skin;
}

class OffersTest : public ::testing::Test, public progresstest::ProgressFixture {
protected:
    OffersTest() : assets(VELMORA_TEST_DATA_DIR, engine::TypeRegistry::Global()) {
        skins = std::make_shared<SkinsConfig>();
        skins->baseSkinPrice = 100;
        // Two skins of Common and two of Chest rarity: chest prizes draw on the second pair, while
        // the first skin doubles as the default one.
        skins->skins = {MakeSkin("Plain", Rarity::Common, assets), MakeSkin("Stripe", Rarity::Common, assets),
                        MakeSkin("Lid", Rarity::Chest, assets), MakeSkin("Hinge", Rarity::Chest, assets)};
        skins->defaultSkin = skins->skins.front();
        offers = std::make_shared<OffersConfig>();
        // Tests go on changing `offers` and `ads` after the constructor, and expect the next game
        // over to follow the change. The bound instances therefore have to be read at each pick,
        // not copied once at injection.
        container.Bind<SkinsConfig>().FromInstance(skins);
        container.Bind<OffersConfig>().FromInstance(offers);
        container.Bind<IAdService>().FromInstance(ads);
        container.Bind<engine::Random>().FromInstance(random);
        container.Bind<ILocalClock>().FromInstance(clock);
        container.Bind<ResourceService>().AsSingle();
        container.Bind<SkinService>().AsSingle();
        container.Bind<ChestRoom>().AsSingle();
        // Injected last, once the config, ads, clock and services above are bound and can be
        // resolved.
        container.Inject(system);
        contexts.meta.SetCurrentZone(0, nullptr);
    }
    ResourceService& Resources() { return container.Resolve<ResourceService>(); }
    // Sets exact amounts by adding the difference to what is banked, so the added amount can be
    // negative: going from 4 keys to 2 adds -2. A test can call it repeatedly without knowing what
    // the previous step left.
    void SetBank(int keys, int coins) {
        Resources().Add(ResourceType::Key, keys - Resources().GetAmount(ResourceType::Key));
        Resources().Add(ResourceType::Coin, coins - Resources().GetAmount(ResourceType::Coin));
    }
    // A game over with `result`; the offer it picked.
    OfferType GameOver(GameResult result) {
        // The result has to be in place before the system runs, because a lost level gets no
        // offer. Going back to the main menu afterwards makes the next call a new entry into
        // GameOver, and the picked offer is still readable from there.
        contexts.meta.ReplaceGameResult(result);
        EnterState(GameState::GameOver);
        system.Execute();
        EnterState(GameState::MainMenu);
        return contexts.meta.offer()->value;
    }

    engine::AssetDatabase assets;
    std::shared_ptr<SkinsConfig> skins;
    std::shared_ptr<OffersConfig> offers;
    FakeAds ads;
    engine::Random random{3};
    SystemLocalClock clock;
    PickOfferSystem system{contexts};
};

// Each row queues a single offer, so the queue position always comes round to that entry and the
// outcome depends on the row's conditions alone.
TEST_F(OffersTest, ValidationOverKeysCoinsAdsZoneAndResult) {
    struct Case {
        const char* name;
        OfferType queued;
        int keys;
        int coins;
        bool video;
        int zone;
        GameResult result;
        OfferType offered;
    };
    // The shop's limit is the baseSkinPrice of 100, so 100 coins pass and 99 do not. The chest
    // room needs exactly three keys: with two or four the queued offer is judged instead. The lost
    // level and the low zone both hold three keys, 500 coins and a video and still give None, so
    // result and zone outrank the keys. The defender shop asks for neither coins nor a video.
    const Case cases[] = {
        {"shop with enough coins", OfferType::Shop, 0, 100, false, 1, GameResult::Success, OfferType::Shop},
        {"shop one coin short", OfferType::Shop, 0, 99, false, 1, GameResult::Success, OfferType::None},
        {"present with a video", OfferType::Present, 0, 0, true, 1, GameResult::Success, OfferType::Present},
        {"present without a video", OfferType::Present, 0, 0, false, 1, GameResult::Success, OfferType::None},
        {"three keys win over anything", OfferType::Present, 3, 0, false, 1, GameResult::Success, OfferType::ChestRoom},
        {"four keys: the queue again", OfferType::NoAds, 4, 0, false, 1, GameResult::Success, OfferType::NoAds},
        {"two keys", OfferType::NoAds, 2, 0, false, 1, GameResult::Success, OfferType::NoAds},
        {"a lost level", OfferType::NoAds, 3, 500, true, 1, GameResult::Failure, OfferType::None},
        {"below the first offer zone", OfferType::NoAds, 3, 500, true, 0, GameResult::Success, OfferType::None},
        {"defender shop as is", OfferType::DefenderShop, 0, 0, false, 2, GameResult::Success, OfferType::DefenderShop},
    };
    // Zone 0 is below this limit and gets nothing; zone 1 is the first that does.
    offers->minZoneForOffers = 1;
    for (const Case& c : cases) {
        offers->offerQueue = {c.queued};
        SetBank(c.keys, c.coins);
        ads.available = c.video;
        contexts.meta.ReplaceCurrentZone(c.zone, nullptr);
        EXPECT_EQ(GameOver(c.result), c.offered) << c.name;
    }
}

TEST_F(OffersTest, TheQueueAdvancesAtEveryGameOverWonOrLost) {
    offers->offerQueue = {OfferType::Shop, OfferType::Present};
    // Two keys keep the chest room from replacing the queued offer, and 500 coins keep the shop
    // affordable, so what varies is the queue position and the result.
    SetBank(2, 500);
    struct Step {
        GameResult result;
        OfferType offered;
        int index;
    };
    // The first game over lands on index 0 and the second on 1, then the index wraps. A position
    // is used up even when its offer is refused. The lost level moves the index from 0 to 1 as
    // well; if it did not, the last step would land on the present at 1 and offer None instead of
    // the shop.
    const Step steps[] = {
        {GameResult::Success, OfferType::Shop, 0},
        {GameResult::Success, OfferType::None, 1}, // present: no video
        {GameResult::Success, OfferType::Shop, 0},
        {GameResult::Failure, OfferType::None, 1},
        {GameResult::Success, OfferType::Shop, 0},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(GameOver(s.result), s.offered);
        EXPECT_EQ(contexts.meta.offer()->queueIdx, s.index);
    }
}

// Two keys are banked and one is won, and the round may be banked before or after the offer is
// picked. Both orders must judge the player by two keys and give the queued offer, although the
// bank ends at three each time. Counting the bank as it stands would give the chest room in the
// banked-first pass.
TEST_F(OffersTest, AKeyWonInTheLevelIsNotCountedUntilTheNextGameOverWhicheverRunsFirst) {
    offers->offerQueue = {OfferType::NoAds};
    for (bool bankedFirst : {false, true}) {
        SCOPED_TRACE(bankedFirst);
        SetBank(2, 0);
        Resources().ForgetBankedRound();
        const std::map<ResourceType, std::int32_t> round{{ResourceType::Key, 1}};
        if (bankedFirst) Resources().BankRound(round);
        EXPECT_EQ(GameOver(GameResult::Success), OfferType::NoAds);
        if (!bankedFirst) Resources().BankRound(round);
        EXPECT_EQ(Resources().GetAmount(ResourceType::Key), 3);
        // Once the round is forgotten, the three banked keys count in full and the chest room wins
        // over the queue.
        Resources().ForgetBankedRound(); // the next gameplay
        EXPECT_EQ(GameOver(GameResult::Success), OfferType::ChestRoom);
    }
}

TEST_F(OffersTest, OffersSwitchedOffOrAnEmptyQueueOfferNothing) {
    offers->offerQueue = {OfferType::NoAds};
    offers->offersEnabled = false;
    EXPECT_EQ(GameOver(GameResult::Success), OfferType::None);
    offers->offersEnabled = true;
    // With no entries there is nothing to step to, so the index is expected to rest at 0.
    offers->offerQueue.clear();
    EXPECT_EQ(GameOver(GameResult::Success), OfferType::None);
    EXPECT_EQ(contexts.meta.offer()->queueIdx, 0);
}

TEST_F(OffersTest, TheChestRoomSpendsThreeKeysOnThreeOfNineChests) {
    // Nine prizes, one for each chest of the room.
    offers->chestRoomPrizes = {{ChestPrizeKind::Coins, 50}, {ChestPrizeKind::Gems, 5}, {ChestPrizeKind::SkinToken, 20},
                               {ChestPrizeKind::Coins, 50}, {ChestPrizeKind::Gems, 5}, {ChestPrizeKind::SkinToken, 20},
                               {ChestPrizeKind::Coins, 50}, {ChestPrizeKind::Gems, 5}, {ChestPrizeKind::SkinToken, 20}};
    auto& room = container.Resolve<ChestRoom>();
    SetBank(2, 0);
    EXPECT_FALSE(room.Open()); // two keys are not enough
    SetBank(3, 0);
    int changes = 0;
    // The listener is added after the refused Open(), so the count at the end starts from the
    // successful one.
    room.Changed().Add([&] { ++changes; });
    ASSERT_TRUE(room.Open());
    EXPECT_EQ(room.KeysLeft(), 3);
    auto& skinService = container.Resolve<SkinService>();
    // The prize is read from the room, not worked out from the list above, so the checks hold
    // wherever the room places its prizes. Amounts are noted before each opening because several
    // of the three chests may hold the same kind.
    for (int i : {0, 4, 8}) {
        const ChestPrize prize = room.Chests()[static_cast<std::size_t>(i)].prize;
        const int coins = Resources().GetAmount(ResourceType::Coin);
        const int gems = Resources().GetAmount(ResourceType::Gem);
        const int locked = skinService.LockedSkinCount(Rarity::Chest);
        ASSERT_TRUE(room.OpenChest(i));
        EXPECT_FALSE(room.OpenChest(i)); // once
        switch (prize.kind) {
        case ChestPrizeKind::Coins: EXPECT_EQ(Resources().GetAmount(ResourceType::Coin), coins + prize.amount); break;
        case ChestPrizeKind::Gems: EXPECT_EQ(Resources().GetAmount(ResourceType::Gem), gems + prize.amount); break;
        // A skin prize unlocks one skin, although its amount is 20.
        case ChestPrizeKind::SkinToken: EXPECT_EQ(skinService.LockedSkinCount(Rarity::Chest), locked - 1); break;
        case ChestPrizeKind::Keys: break; // none in this room
        }
    }
    EXPECT_EQ(Resources().GetAmount(ResourceType::Key), 0);
    EXPECT_EQ(room.KeysLeft(), 0);
    // Chest 1 is still closed, so it is the missing key that refuses it, not an earlier opening.
    EXPECT_FALSE(room.OpenChest(1)); // no key left
    EXPECT_EQ(skinService.GetSkinCost(Rarity::Chest), 100); // chest tokens do not raise the price
    room.Close();
    EXPECT_FALSE(room.IsOpen());
    // The second OpenChest on an opened chest and the one without a key must not announce a
    // change, or the count would exceed 1 + 3 + 1.
    EXPECT_EQ(changes, 5); // opened, three chests, closed
}

// Keys won in a chest are banked and open that many more chests of the same room; the screen shows each
// opened chest's prize (the resource's icon in its tint and the amount, or the won skin's model and name)
// and nothing but the lock on a closed one, and drops the models when the room opens anew.
TEST_F(OffersTest, KeysInAChestOpenMoreChestsAndTheScreenShowsEachPrize) {
    // Six prizes of one key each on top of the three paid in make nine keys, just enough for nine
    // chests.
    offers->chestRoomPrizes = {{ChestPrizeKind::Keys, 1}, {ChestPrizeKind::Keys, 1}, {ChestPrizeKind::Keys, 1},
                               {ChestPrizeKind::Keys, 1}, {ChestPrizeKind::Keys, 1}, {ChestPrizeKind::Keys, 1},
                               {ChestPrizeKind::Coins, 50}, {ChestPrizeKind::Gems, 5}, {ChestPrizeKind::SkinToken, 20}};
    engine::HeadlessHost host;
    engine::SceneManager& scenes = host.GetEngine().Scenes();
    ChestRoomView& view = scenes.CreateObject("ChestRoom").AddComponent<ChestRoomView>();
    view.coinSprite = std::make_shared<engine::Sprite>();
    view.gemSprite = std::make_shared<engine::Sprite>();
    view.keySprite = std::make_shared<engine::Sprite>();
    view.coinColor = engine::Color(1, 0.8f, 0.2f, 1);
    view.gemColor = engine::Color(0.4f, 0.9f, 1, 1);
    view.keyColor = engine::Color(1, 0.6f, 0.2f, 1);
    // The view's lists run in parallel: position i in each belongs to chest i, so every list gets
    // one entry per pass. The icon and the skin pivot are children of the opened look and are
    // hidden along with it.
    for (int i = 0; i < ChestRoom::ChestCount; ++i) {
        engine::Transform& chest = scenes.CreateObject("Chest", &view.GetSceneObject().GetTransform()).GetTransform();
        view.chestLabels.push_back(&scenes.CreateObject("Label", &chest).AddComponent<engine::Text>());
        view.closedLooks.push_back(&scenes.CreateObject("Closed", &chest));
        engine::SceneObject& opened = scenes.CreateObject("Opened", &chest);
        view.openedLooks.push_back(&opened);
        view.prizeIcons.push_back(&scenes.CreateObject("Icon", &opened.GetTransform()).AddComponent<engine::Image>());
        view.skinPivots.push_back(&scenes.CreateObject("SkinPivot", &opened.GetTransform()));
    }
    // Replaces the fixture's empty templates with named ones, so the view has a model to build for
    // a won skin.
    for (const auto& skin : skins->skins) skin->graphics = std::make_shared<engine::Template>(nlohmann::json{{"name", "Model"}});
    // The won skin's name in the player's language.
    LocalizationStorage table;
    // A skin's text is looked up by its upper-case name behind "SKIN_": "Lid" is found as
    // "SKIN_LID" and shown as "Treasure Lid".
    for (const auto& [code, text] : {std::pair{"SKIN_LID", "Treasure Lid"}, std::pair{"SKIN_HINGE", "Golden Hinge"}}) {
        LocalizationElement e;
        e.code = code;
        e.textEN_US = text;
        table.localizations.push_back(e);
    }
    LocalizationService localization;
    localization.Init(Storage(), table, Language::en_US, {Language::en_US}, host.GetEngine());
    auto& room = container.Resolve<ChestRoom>();
    // The view is tied to the room before it opens, and the room's changes alone must then keep
    // the screen up to date, since the test never refreshes it.
    view.Init(room, localization);
    SetBank(3, 0);
    ASSERT_TRUE(room.Open());
    // The key chests first: each gives back the key it took, so all nine open.
    std::vector<int> order;
    // The six key chests keep the balance at 3, as 3 - 1 + 1 = 3, and the other three bring it to
    // 0. Starting with those three would use up the keys with six chests still closed.
    for (int kind : {3, 0, 1, 2})
        for (int i = 0; i < ChestRoom::ChestCount; ++i)
            if (static_cast<int>(room.Chests()[static_cast<std::size_t>(i)].prize.kind) == kind) order.push_back(i);
    for (std::size_t n = 0; n < order.size(); ++n) {
        SCOPED_TRACE(n);
        const auto i = static_cast<std::size_t>(order[n]);
        // Checked right before chest i is opened, so this also shows that opening the earlier
        // chests did not touch its look or label.
        EXPECT_TRUE(view.closedLooks[i]->ActiveSelf());
        EXPECT_FALSE(view.openedLooks[i]->ActiveSelf());
        EXPECT_EQ(view.chestLabels[i]->text, "");
        ASSERT_GT(room.KeysLeft(), 0);
        ASSERT_TRUE(room.OpenChest(order[n]));
        EXPECT_FALSE(view.closedLooks[i]->ActiveSelf());
        EXPECT_TRUE(view.openedLooks[i]->ActiveSelf());
        const ChestRoom::Chest& chest = room.Chests()[i];
        engine::Image& icon = *view.prizeIcons[i];
        struct Shown {
            std::shared_ptr<engine::Sprite> sprite;
            engine::Color tint;
        };
        // Skin prizes have no entry because they show a model instead of an icon; the lookup below
        // is made for the other kinds only.
        const std::map<ChestPrizeKind, Shown> shown{{ChestPrizeKind::Coins, {view.coinSprite, view.coinColor}},
                                                    {ChestPrizeKind::Gems, {view.gemSprite, view.gemColor}},
                                                    {ChestPrizeKind::Keys, {view.keySprite, view.keyColor}}};
        if (chest.prize.kind == ChestPrizeKind::SkinToken) {
            ASSERT_NE(chest.skin, nullptr);
            EXPECT_FALSE(icon.GetSceneObject().ActiveSelf());
            ASSERT_NE(view.SkinModel(i), nullptr);
            EXPECT_EQ(view.SkinModel(i)->GetTransform().Parent(), &view.skinPivots[i]->GetTransform());
            // Either Chest skin can be the one won, so the expected text follows the skin the room
            // reports.
            EXPECT_EQ(view.chestLabels[i]->text, chest.skin->Name() == "Lid" ? "Treasure Lid" : "Golden Hinge");
        } else {
            EXPECT_TRUE(icon.GetSceneObject().ActiveSelf());
            EXPECT_EQ(icon.sprite, shown.at(chest.prize.kind).sprite);
            EXPECT_EQ(icon.color, shown.at(chest.prize.kind).tint);
            EXPECT_EQ(view.SkinModel(i), nullptr);
            EXPECT_EQ(view.chestLabels[i]->text, fmt::format("+{}", chest.prize.amount));
        }
    }
    EXPECT_EQ(Resources().GetAmount(ResourceType::Key), 0);
    EXPECT_EQ(room.KeysLeft(), 0);
    // The room is opened again without a Close() in between, so Open() itself has to reset the
    // nine looks and drop the won skin's model.
    SetBank(3, 0);
    ASSERT_TRUE(room.Open());
    for (std::size_t i = 0; i < ChestRoom::ChestCount; ++i) {
        EXPECT_TRUE(view.closedLooks[i]->ActiveSelf());
        EXPECT_EQ(view.SkinModel(i), nullptr);
    }
}

TEST(BundleItemTest, GrantsItsItemsInListOrder) {
    // Grant() writes the item's id to a log shared by the items, so the log holds the order in
    // which they were granted.
    struct Recorded final : Item {
        std::vector<int>* log = nullptr;
        int id = 0;
        void Grant() override { log->push_back(id); }
    };
    std::vector<int> log;
    auto item = [&](int id) {
        auto i = std::make_shared<Recorded>();
        i->log = &log;
        i->id = id;
        return i;
    };
    auto inner = std::make_shared<BundleItem>();
    // The null entry must be skipped without ending the bundle. The outer bundle grants 1, then
    // the inner one grants 2 and 3, then 4 follows, which also shows that a nested bundle is
    // granted in its place and not at the end.
    inner->items = {item(2), nullptr, item(3)};
    BundleItem bundle;
    bundle.items = {item(1), inner, item(4)};
    bundle.Grant();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));
}

TEST(DummyAdServiceTest, NeverHasAVideoAndGrantsAtOnce) {
    DummyAdService ads;
    EXPECT_FALSE(ads.IsRewardedAvailable());
    bool granted = false;
    ads.ShowRewarded("shop", [&](bool reward) { granted = reward; });
    // Read straight after the call, so the callback must have run before ShowRewarded returned.
    EXPECT_TRUE(granted);
}

} // namespace
} // namespace Velmora
