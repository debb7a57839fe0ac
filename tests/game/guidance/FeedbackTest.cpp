// The round's feedback from its facts: which sound (volume, pitch) and pulse each event gives, the
// opponent's goal felt by nobody, knockouts shaking the picture and holding it unless motion is
// reduced, and the settings rows storing their choices and applying them to the audio.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "../flow/FlowTestSupport.h"
#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/audio/AudioModule.h"
#include "engine/effects/CameraShake.h"
#include "engine/effects/FrameHold.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/gameplay/shooting/ShotKind.h"
#include "game/gameplay/takeover/PushedCause.h"
#include "game/guidance/feedback/BounceFeedbackSystem.h"
#include "game/guidance/feedback/GoalFeedbackSystem.h"
#include "game/guidance/feedback/ImpactFeedbackSystem.h"
#include "game/guidance/feedback/PickupFeedbackSystem.h"
#include "game/guidance/feedback/ResultFeedbackSystem.h"
#include "game/guidance/feedback/ShotFeedbackSystem.h"
#include "game/guidance/sound/SettingToggleButton.h"
#include "game/guidance/sound/SoundService.h"
#include "game/shared/FeedbackSettings.h"
#include "game/shared/storage/PreferencesFile.h"
#include "game/shared/storage/PreferencesStorage.h"
#include "game/shared/storage/SaveKeys.h"

namespace {

using namespace Velmora;

// Keeps the pulses in the order they were asked for, repeats included, so a test can compare the
// whole sequence and not just whether something was felt.
class RecordingHaptics final : public IHapticFeedbackService {
public:
    std::vector<HapticFeedbcakType> played;
    void Haptic(HapticFeedbcakType type) override { played.push_back(type); }
};

// Effects need templates, which these tests leave out: nothing is taken from the pool.
class NoPool final : public IObjectPoolService {
public:
    engine::SceneObject& Create(const std::shared_ptr<engine::Template>&, const engine::Vector3&,
                                const engine::Quaternion&) override {
        // A reference has to be returned and there is no object to give, so a feedback path that
        // does ask for an effect fails its test with this exception.
        throw std::logic_error("no effect templates here");
    }
    engine::SceneObject& Create(const std::shared_ptr<engine::Template>& p) override {
        return Create(p, engine::Vector3(0), engine::math::Identity());
    }
    void Destroy(engine::SceneObject&) override {}
    void Prewarm(const std::shared_ptr<engine::Template>&, int) override {}
    void Clear() override {}
    void Clean() override {}
};

// A SoundPlayed fact reduced to plain values, which stay usable after the fact entity is
// destroyed.
struct Played {
    std::string name;
    float volume, pitch;
};

// Wires the feedback systems to one FeedbackPlayer over the flow fixture's contexts, engine and
// storage. A test raises a fact or changes a component, calls Tick, then drains what came out with
// Sounds and Pulses. The members are initialized in the order they are declared, so config,
// haptics, settings and sounds must stay above the player that is built or initialized with them.
class FeedbackTest : public ::testing::Test, protected flowtest::FlowFixture {
protected:
    FeedbackTest()
        : audio(engine::AudioModule::Of(engine)), settings(*storage, audio), sounds(contexts, audio),
          player(engine, config, sounds, haptics, pool), pickups(contexts), shots(contexts), goals(contexts),
          impacts(contexts), results(contexts) {
        // Registers a clip under the name of each sound id from 0 up to and including Countdown.
        // An id placed after Countdown in the enum would get no clip here.
        for (int i = 0; i <= static_cast<int>(SoundId::Countdown); ++i)
            audio.AddClip({SoundName(static_cast<SoundId>(i)), 1000, std::vector<float>(10, 0.1f)});
        player.Init(settings);
        pickups.Init(player);
        shots.Init(player);
        goals.Init(player);
        impacts.Init(player);
        results.Init(player);
        // The knockout test looks this camera up through Camera::Main and watches the shake
        // component on the same object.
        engine::SceneObject& eye = engine.Scenes().CreateObject("MainCamera");
        eye.SetTag("MainCamera");
        eye.AddComponent<engine::Camera>();
        shake = &eye.AddComponent<engine::CameraShake>();
    }

    // Runs the five systems once, as one frame would, without advancing engine time. Bounces are
    // left out: their test builds its own system and executes it itself.
    void Tick() {
        pickups.Execute();
        shots.Execute();
        goals.Execute();
        impacts.Execute();
        results.Execute();
    }
    // The SoundPlayed facts raised since the last call, oldest first.
    std::vector<Played> Sounds() {
        std::vector<Played> out;
        std::vector<FactEntity*> facts;
        for (FactEntity* fact : contexts.fact.GetGroup(FactMatcher::SoundPlayed()).GetEntities(facts)) {
            out.push_back({SoundName(fact->soundPlayed()->sound), fact->soundPlayed()->volume, fact->soundPlayed()->pitch});
            // Destroying the fact once its values are taken is what limits the next call to newer
            // sounds. A test that skips a call finds the sounds of several ticks together.
            fact->Destroy();
        }
        return out;
    }
    // Hands over the recorded pulses and leaves the list empty, so each case sees only its own.
    std::vector<HapticFeedbcakType> Pulses() { return std::exchange(haptics.played, {}); }
    // The player and the opponent differ here only by the isPlayer flag; the entity has no body or
    // scene object.
    GameEntity* Character(bool isPlayer) {
        GameEntity* e = contexts.game.CreateEntity();
        e->isPlayer(isPlayer);
        return e;
    }

    engine::AudioModule& audio;
    // Left at its defaults, on which the volumes, pitches and frame counts expected below depend.
    // Changing a default means updating those numbers.
    FeedbackConfig config;
    RecordingHaptics haptics;
    NoPool pool;
    FeedbackSettings settings;
    SoundService sounds;
    FeedbackPlayer player;
    PickupFeedbackSystem pickups;
    ShotFeedbackSystem shots;
    GoalFeedbackSystem goals;
    ImpactFeedbackSystem impacts;
    ResultFeedbackSystem results;
    engine::CameraShake* shake = nullptr;
};

TEST_F(FeedbackTest, EachRoundEventSoundsAndPulsesItsOwnWay) {
    using H = HapticFeedbcakType;
    GameEntity* me = Character(true);
    GameEntity* them = Character(false);
    // The events are lambdas so that each is raised in its turn inside the loop, on the same two
    // characters. In the pickup rows the pitch rises by 0.07 per ball after the first: the second
    // gives 1.07, the fifth 1 + 4 * 0.07 = 1.28. The fortieth would reach 3.73 but is held at 1.8.
    // In the goal rows the last argument brings the countdown in: 9, 8 and 7 add nothing, 3 adds
    // it at pitch 1 and 2 at pitch 1.12.
    const struct Case {
        const char* what;
        std::function<void()> raise;
        std::vector<Played> sounds;
        std::vector<H> pulses;
    } cases[] = {
        {"first ball", [&] { contexts.fact.CreateEntity()->AddBallPicked(me, 1); }, {{"pickup", 0.8f, 1.0f}}, {H::LightImpact}},
        {"fifth ball", [&] { contexts.fact.CreateEntity()->AddBallPicked(me, 5); }, {{"pickup", 0.8f, 1.28f}}, {H::LightImpact}},
        {"a tall stack", [&] { contexts.fact.CreateEntity()->AddBallPicked(me, 40); }, {{"pickup", 0.8f, 1.8f}}, {H::LightImpact}},
        {"opponent's ball", [&] { contexts.fact.CreateEntity()->AddBallPicked(them, 2); }, {{"pickup", 0.35f, 1.07f}}, {}},
        {"throw", [&] { contexts.fact.CreateEntity()->AddBallShot(me, ShotKind::Free, engine::Vector3(0)); }, {{"throw", 0.9f, 1}}, {}},
        {"knockout shot", [&] { contexts.fact.CreateEntity()->AddBallShot(them, ShotKind::Knockout, engine::Vector3(0)); },
         {{"throw", 0.5f, 0.75f}}, {}},
        {"one point", [&] { contexts.fact.CreateEntity()->AddGoalScored(true, 1, 3, false, 9); }, {{"goal", 1, 1}}, {}},
        {"three points", [&] { contexts.fact.CreateEntity()->AddGoalScored(true, 3, 9, false, 7); }, {{"goal_big", 1, 1}}, {}},
        {"bonus area", [&] { contexts.fact.CreateEntity()->AddGoalScored(true, 2, 2, true, 8); }, {{"goal_big", 1, 1}}, {}},
        {"near the end", [&] { contexts.fact.CreateEntity()->AddGoalScored(true, 1, 3, false, 2); },
         {{"goal", 1, 1}, {"countdown", 0.7f, 1.12f}}, {}},
        {"opponent's goal", [&] { contexts.fact.CreateEntity()->AddGoalScored(false, 2, 5, false, 3); },
         {{"goal_enemy", 1, 1}, {"countdown", 0.7f, 1}}, {}},
        {"tackled", [&] { me->ReplacePushed(PushedCause::TackleAttack); }, {{"tackle", 1, 1}}, {H::HeavyImpact}},
        {"knocked down", [&] { me->ReplacePushed(PushedCause::KnockoutBall); }, {{"knockout", 1, 1}}, {H::HeavyImpact}},
        {"bumped", [&] { them->ReplacePushed(PushedCause::Obstacle); }, {{"bumper", 1, 1}}, {}},
        {"robbed", [&] { me->ReplacePushed(PushedCause::CaptureAttack); }, {{"steal", 1, 1}}, {}},
        {"won", [&] { contexts.meta.ReplaceGameResult(GameResult::Success); }, {{"win", 1, 1}}, {}},
        {"lost", [&] { contexts.meta.ReplaceGameResult(GameResult::Failure); }, {{"lose", 1, 1}}, {}},
    };
    for (const Case& c : cases) {
        c.raise();
        Tick();
        const std::vector<Played> got = Sounds();
        // The sizes must agree before the loop indexes both lists, hence an assertion that stops
        // the test. Order counts too: the goal sound is expected ahead of the countdown.
        ASSERT_EQ(got.size(), c.sounds.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].name, c.sounds[i].name) << c.what;
            EXPECT_NEAR(got[i].volume, c.sounds[i].volume, 1e-4) << c.what;
            EXPECT_NEAR(got[i].pitch, c.sounds[i].pitch, 1e-4) << c.what;
        }
        // Compared even when the expected list is empty, which is how the table states that goals,
        // throws and whatever happens to the opponent give no pulse.
        EXPECT_EQ(Pulses(), c.pulses) << c.what;
    }
}

TEST_F(FeedbackTest, AKnockoutShakesAndHoldsThePictureUnlessMotionIsReduced) {
    // The opponent is the one knocked down, so the shake and the hold are shown not to depend on
    // the player being hit.
    GameEntity* them = Character(false);
    them->ReplacePushed(PushedCause::KnockoutBall);
    Tick();
    EXPECT_TRUE(shake->Shaking());
    EXPECT_EQ(engine::FrameHold::Of(engine).FramesLeft(), config.knockoutHitStopFrames);
    host.RunFrames(60);
    EXPECT_FALSE(shake->Shaking());
    EXPECT_EQ(engine::Camera::Main(engine)->shakeOffset, engine::Vector3(0)) << "the shake leaves no offset behind";

    // Uses up whatever is left of the first knockout's hold. Otherwise leftover frames could be
    // mistaken for a hold started by the second knockout.
    while (engine::FrameHold::Of(engine).TakeHeldFrame()) {
    }
    settings.SetReducedMotion(true);
    // Removing the component and adding it again makes a second knockout with the same cause on
    // the same character.
    them->RemovePushed();
    them->AddPushed(PushedCause::KnockoutBall);
    Tick();
    EXPECT_FALSE(shake->Shaking());
    EXPECT_EQ(engine::FrameHold::Of(engine).FramesLeft(), 0);
    // Sounds has not been called since the test began, so this counts one sound from each of the
    // two knockouts.
    ASSERT_EQ(Sounds().size(), 2u) << "the sounds are not motion";
}

TEST_F(FeedbackTest, ABallBouncingOffTheHoopClangsAndOffTheFloorThudsOncePerQuarterSecond) {
    BounceFeedbackSystem bounces(contexts);
    bounces.Init(player, engine);
    engine::SceneObject& hoopObject = engine.Scenes().CreateObject("ScoreTrigger");
    hoopObject.GetTransform().SetPosition(engine::Vector3(0, 3, 0));
    GameEntity* hoop = contexts.game.CreateEntity();
    hoop->isScoreDetector(true);
    hoop->AddTransform(&hoopObject.GetTransform());
    engine::SceneObject& ballObject = engine.Scenes().CreateObject("Ball");
    auto& body = ballObject.AddComponent<engine::Rigidbody>();
    GameEntity* ball = contexts.game.CreateEntity();
    ball->AddBall(nullptr, engine::Color::White(), engine::Color::White(), nullptr, nullptr, nullptr);
    ball->AddRigidBody(&body);
    ball->AddSceneObject(&ballObject);
    // Gives the ball a position and velocity and lets the system look once. A bounce is a change
    // between two looks, so it takes two calls; whatever the physics did to the body during
    // RunFrames is overwritten first.
    auto frame = [&](const engine::Vector3& at, const engine::Vector3& velocity) {
        body.SetPosition(at);
        body.SetVelocity(velocity);
        bounces.Execute();
    };
    // One place is far from the hoop and near the ground, the other 0.6 to the side of the hoop at
    // its height. The position decides between the thud and the clang.
    const engine::Vector3 floor(4, 0.3f, 4), rim(0.6f, 3, 0);

    frame(floor, {0, -6, 0});
    frame(floor, {0, 3, 0}); // bounced up off the floor
    const std::vector<Played> thud = Sounds();
    ASSERT_EQ(thud.size(), 1u);
    EXPECT_EQ(thud[0].name, "landing");
    // The loudness follows the change in velocity: from -6 to 3 is 9, out of 12 for full volume.
    EXPECT_NEAR(thud[0].volume, 9.0f / 12.0f, 1e-4);
    // Lets the quarter second run out, so that the silence below comes from the small change of
    // 1.5 and not from the gap between sounds.
    host.RunFrames(20);
    frame(floor, {0, -1, 0});
    frame(floor, {0, 0.5f, 0});
    EXPECT_TRUE(Sounds().empty()) << "a soft bounce is quiet";

    frame(rim, {5, -1, 0});
    frame(rim, {-3, -1, 0}); // turned back off the board
    const std::vector<Played> clang = Sounds();
    // Exactly one sound also shows that picking up speed from the last floor frame to (5, -1, 0)
    // is not taken for a bounce; only the turn from 5 to -3 is, a change of 8.
    ASSERT_EQ(clang.size(), 1u);
    EXPECT_EQ(clang[0].name, "rim");
    EXPECT_NEAR(clang[0].volume, 8.0f / 12.0f, 1e-4);
    // Another turn of 8, but no engine time has passed since the clang.
    frame(rim, {5, -1, 0});
    EXPECT_TRUE(Sounds().empty()) << "the next turn within a quarter second stays quiet";
    host.RunFrames(20);
    // This is a turn only against the 5 of the silenced frame, so the system has to remember
    // velocities even while it stays quiet.
    frame(rim, {-5, -1, 0});
    EXPECT_EQ(Sounds().size(), 1u);

    ball->AddBasketMagneticBall(nullptr, engine::Vector3(0), nullptr);
    // With the gap run out again, only the magnet component can explain the silence of the two
    // turns that follow.
    host.RunFrames(20);
    frame(rim, {5, -1, 0});
    frame(rim, {-5, -1, 0});
    EXPECT_TRUE(Sounds().empty()) << "a ball the magnet steers turns without a sound";
}

TEST_F(FeedbackTest, SettingsRowsStoreTheirChoiceAndTheAudioFollows) {
    engine::SceneObject& row = engine.Scenes().CreateObject("VolumeButton");
    row.AddComponent<engine::Image>();
    auto& button = row.AddComponent<engine::Button>();
    auto& value = engine.Scenes().CreateObject("Value", &row.GetTransform()).AddComponent<engine::Text>();
    auto& volume = row.AddComponent<SettingToggleButton>();
    // The setting and its text are assigned before Init, which already writes the current value
    // into the text.
    volume.setting = FeedbackSetting::Volume;
    volume.valueText = &value;
    volume.Init(settings);
    EXPECT_EQ(value.text, "100%");
    // Each press takes off a quarter, and 25% wraps round to 100%. The fifth press leaves 75%, a
    // value that differs from the starting one and so can be recognized after reopening.
    for (const char* shown : {"75%", "50%", "25%", "100%", "75%"}) {
        button.Press();
        EXPECT_EQ(value.text, shown);
    }
    EXPECT_FLOAT_EQ(audio.SoundVolume(), 0.75f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.75f);

    engine::SceneObject& musicRow = engine.Scenes().CreateObject("MusicToggle");
    auto& musicImage = musicRow.AddComponent<engine::Image>();
    auto& musicButton = musicRow.AddComponent<engine::Button>();
    auto& music = musicRow.AddComponent<SettingToggleButton>();
    // This row has no value text; its state shows in the color of its image.
    music.setting = FeedbackSetting::Music;
    music.onColor = engine::Color(0, 1, 0, 1);
    music.offColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
    music.Init(settings);
    EXPECT_EQ(musicImage.color, music.onColor);
    musicButton.Press();
    EXPECT_TRUE(audio.MusicMuted());
    EXPECT_FALSE(audio.SoundMuted());
    EXPECT_EQ(musicImage.color, music.offColor);

    // Stored and flushed: a store reopened over the same file reads the choices back.
    storage.reset();
    // The storage was built over this file, so it is released first and the file second, before
    // the same path is opened again. The fixture's settings were made over the released storage,
    // so the rest of the test uses a new object.
    file.reset();
    file = PreferencesFile::Open(folder / "prefs.db");
    storage = std::make_unique<PreferencesStorage>(*file);
    // The fallbacks, 0 and false, differ from the stored choices, so a key that was never written
    // cannot pass.
    EXPECT_FLOAT_EQ(storage->GetFloat(SaveKeys::soundVolume, 0), 0.75f);
    EXPECT_TRUE(storage->GetBool(SaveKeys::musicMuted, false));
    // The audio is still muted from the button press. Clearing that first means the mute seen
    // below can only come from the stored value.
    audio.SetMusicMuted(false);
    FeedbackSettings again(*storage, audio);
    EXPECT_TRUE(audio.MusicMuted()) << "read at start and applied";
}

TEST_F(FeedbackTest, AStoredVolumeOutsideTheRangeIsReadAsFull) {
    // Above the range, below it, and NaN, which needs its own case because every ordered
    // comparison with it is false.
    for (float stored : {1.5f, -0.2f, std::numeric_limits<float>::quiet_NaN()}) {
        storage->SetFloat(SaveKeys::soundVolume, stored);
        FeedbackSettings read(*storage, audio);
        EXPECT_FLOAT_EQ(read.Volume(), 1.0f) << stored;
    }
    // A valid quarter comes back unchanged, so the fallback to full applies to bad values only.
    storage->SetFloat(SaveKeys::soundVolume, 0.25f);
    EXPECT_FLOAT_EQ(FeedbackSettings(*storage, audio).Volume(), 0.25f);
}

} // namespace
