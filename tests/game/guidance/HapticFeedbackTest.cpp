// Haptics: the kind-to-device table, a HapticPlayed fact for every pulse played, the switch silencing
// every pulse (the level-end one too), and
// the toggle's choice surviving a restart of the store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../flow/FlowTestSupport.h"
#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/guidance/haptics/DeviceHapticFeedbackService.h"
#include "game/guidance/haptics/HapticFeedbackOnStageEndSystem.h"
#include "game/guidance/haptics/InitHapticFeedbackSystem.h"
#include "game/guidance/haptics/ToggleHapticButton.h"
#include "game/shared/storage/PreferencesFile.h"
#include "game/shared/storage/PreferencesStorage.h"
#include "game/shared/storage/SaveKeys.h"

namespace {

using namespace Velmora;

// Records pulses instead of playing them. They are appended in call order, so back() is the
// latest, and a call that allows the fallback vibration fails the test that made it.
class RecordingDevice final : public IDeviceHaptics {
public:
    std::vector<DeviceHapticType> played;
    void Play(DeviceHapticType type, bool allowFallbackVibration) override {
        EXPECT_FALSE(allowFallbackVibration);
        played.push_back(type);
    }
};

// FlowFixture supplies the contexts, engine, store file and storage used below. As a base class it
// is built before the members, so `contexts` already exists when the service takes it.
class HapticFeedbackTest : public ::testing::Test, protected flowtest::FlowFixture {
protected:
    HapticFeedbackTest() : service(contexts, &device) {}

    // The kinds of the HapticPlayed facts raised so far (nothing cleans them up here), oldest first.
    std::vector<HapticFeedbcakType> Raised() {
        std::vector<HapticFeedbcakType> kinds;
        // The kinds are copied out, so a list taken earlier does not change when a later pulse
        // adds a fact.
        for (FactEntity* fact : contexts.fact.GetGroup(FactMatcher::HapticPlayed())) kinds.push_back(fact->hapticPlayed()->kind);
        return kinds;
    }

    // Declared before the service, which holds its address: the device is built first and
    // destroyed last.
    RecordingDevice device;
    DeviceHapticFeedbackService service;
};

TEST_F(HapticFeedbackTest, EachGameKindPlaysItsDevicePulseAndIsRecorded) {
    struct Case {
        HapticFeedbcakType game;
        DeviceHapticType device;
    } cases[] = {
        {HapticFeedbcakType::LightImpact, DeviceHapticType::LightImpact},
        {HapticFeedbcakType::MediumImpact, DeviceHapticType::MediumImpact},
        {HapticFeedbcakType::HeavyImpact, DeviceHapticType::HeavyImpact},
        {HapticFeedbcakType::Success, DeviceHapticType::Success},
        {HapticFeedbcakType::Failure, DeviceHapticType::Failure},
        {HapticFeedbcakType::Selection, DeviceHapticType::Selection},
        {HapticFeedbcakType::Warning, DeviceHapticType::Warning},
    };
    // The same service and device run through the whole table and both lists keep growing, so the
    // last entry is the one to compare after each call.
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(DeviceHapticFeedbackService::HapticFeedbackTypeToDeviceType(c.game)),
                  static_cast<int>(c.device));
        service.Haptic(c.game);
        // A fatal check, because calling back() on an empty vector is undefined.
        ASSERT_FALSE(device.played.empty());
        EXPECT_EQ(device.played.back(), c.device);
        ASSERT_FALSE(Raised().empty());
        EXPECT_EQ(Raised().back(), c.game);
    }
    // A value outside the kinds maps to "none" and plays nothing.
    const auto other = static_cast<HapticFeedbcakType>(42);
    EXPECT_EQ(DeviceHapticFeedbackService::HapticFeedbackTypeToDeviceType(other), DeviceHapticType::None);
    // The lists still hold the pulses of the table above, so only an unchanged size shows that the
    // unknown kind added nothing.
    const std::size_t before = device.played.size();
    const std::size_t raised = Raised().size();
    service.Haptic(other);
    EXPECT_EQ(device.played.size(), before);
    EXPECT_EQ(Raised().size(), raised) << "nothing played, no fact";
}

TEST_F(HapticFeedbackTest, SwitchedOffNothingPulsesNotEvenTheLevelEnd) {
    HapticFeedbackOnStageEndSystem stageEnd(contexts);
    stageEnd.Init(service);
    // Set before either route is tried: the direct call and the level-end system must both stay
    // silent.
    contexts.meta.isHapticDisabled(true);
    service.Haptic(HapticFeedbcakType::MediumImpact);
    contexts.meta.ReplaceGameResult(GameResult::Success);
    stageEnd.Execute();
    EXPECT_TRUE(device.played.empty());
    EXPECT_TRUE(Raised().empty());

    // The success that came while haptics were off must not be made up for now. Only results set
    // from here on may pulse.
    contexts.meta.isHapticDisabled(false);
    contexts.meta.ReplaceGameResult(GameResult::Failure);
    stageEnd.Execute();
    contexts.meta.ReplaceGameResult(GameResult::None);
    stageEnd.Execute();
    // The whole list is compared, so the muted MediumImpact and the muted success are shown to be
    // missing as well.
    EXPECT_EQ(Raised(), (std::vector<HapticFeedbcakType>{HapticFeedbcakType::Failure})) << "a result back to None plays nothing";
}

TEST_F(HapticFeedbackTest, TheTogglesChoiceSurvivesARestart) {
    engine::SceneObject& root = engine.Scenes().CreateObject("HapticToggle");
    // The button is a child of the toggle's object and is never handed to the toggle, so the click
    // and the colour below also show that the toggle finds it there.
    engine::SceneObject& buttonObject = engine.Scenes().CreateObject("Button", &root.GetTransform());
    buttonObject.AddComponent<engine::Image>();
    auto& button = buttonObject.AddComponent<engine::Button>();
    auto& toggle = root.AddComponent<ToggleHapticButton>();
    toggle.persistentName = SaveKeys::hapticFeedback;
    toggle.onColor = engine::Color(1, 0, 0, 1);
    toggle.offColor = engine::Color(0, 1, 0, 1);
    // Comes after the button and image exist and the key and colours are set, so Init has all of
    // them to work with.
    toggle.Init(*storage, contexts);

    button.onClick.Invoke();
    EXPECT_TRUE(contexts.meta.isHapticDisabled());
    // onColor goes with the disabled flag being true, that is, with haptics switched off.
    EXPECT_EQ(buttonObject.GetComponent<engine::Image>()->color, toggle.onColor);

    // A restart: a new store over the same file, and start-up reads the key.
    contexts.meta.isHapticDisabled(false);
    // The storage was built over *file, so it has to go before the file does.
    storage.reset();
    file.reset(); // one store per file: the old one lets go before the new one opens
    file = PreferencesFile::Open(folder / "prefs.db");
    storage = std::make_unique<PreferencesStorage>(*file);
    // The flag was cleared above, so only the value read back from the file can make it true
    // again.
    InitHapticFeedbackSystem init(contexts);
    init.Init(*storage);
    init.Initialize();
    EXPECT_TRUE(contexts.meta.isHapticDisabled());

    // The store from the first Init is gone, so the toggle needs the new one before the next
    // click.
    toggle.Init(*storage, contexts);
    // Init has now run twice on this button. A click handled twice would flip the flag to false
    // and back to true, so the false below also shows that it is handled once.
    button.onClick.Invoke();
    EXPECT_FALSE(contexts.meta.isHapticDisabled());
    EXPECT_FALSE(storage->GetBool(SaveKeys::hapticFeedback));
}

} // namespace
