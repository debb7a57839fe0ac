/*
 * Drives one animated character frame by frame and checks its state, its bones, its journal and
 * the log. The fixture builds a new host and character for each test that uses it, and a frame
 * lasts 0.1 s, so frame counts translate directly into clip time. Parameter changes are followed
 * by a step before the new state is expected, while Play and Rebind are checked without one. The
 * last test needs no character: it loads broken asset files and checks the errors.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AnimatorTestSupport.h"
#include "engine/log/Log.h"

using animationtest::Journal;

namespace {

class AnimatorTest : public ::testing::Test, public animationtest::CharacterFixture {
protected:
    // Measures how far the hips turn forward around the up axis, in degrees, relative to their
    // parent.
    float HipsYaw() const {
        return engine::math::SignedAngle(engine::math::Forward, hips->LocalRotation() * engine::math::Forward,
                                         engine::math::Up);
    }
};

TEST_F(AnimatorTest, TransitionsOnABoolAFloatThresholdAndATrigger) {
    struct Step {
        const char* what;
        std::function<void(engine::Animator&)> set;
        const char* expected;
    } steps[] = {
        {"starts in the default state", [](engine::Animator&) {}, "Idle"},
        {"bool true", [](engine::Animator& a) { a.SetBool("isMoving", true); }, "Walk"},
        {"float at the threshold is not above it", [](engine::Animator& a) { a.SetFloat("speed", 0.5f); },
         "Walk"},
        {"float above the threshold", [](engine::Animator& a) { a.SetFloat("speed", 0.75f); }, "Run"},
        {"float below again", [](engine::Animator& a) { a.SetFloat("speed", 0.1f); }, "Walk"},
        {"trigger from any state", [](engine::Animator& a) { a.SetTrigger("pushed"); }, "Pushed"},
    };
    // The rows share one animator and each starts from the state the row before left behind, so
    // their order matters: the speed rows need the walk that "bool true" began.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.set(*animator);
        host.Step();
        EXPECT_EQ(State(), step.expected);
    }
    // The trigger was used up: the pushed state plays to its end instead of restarting.
    host.RunFrames(8);
    EXPECT_EQ(State(), "GetUp");
}

TEST_F(AnimatorTest, ReportsTheLengthOfTheCurrentState) {
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).length, 1.0f); // the idle clip, before any update
    animator->SetBool("isMoving", true);
    animator->SetFloat("speed", 1);
    host.RunFrames(2);
    engine::AnimatorStateInfo run = animator->GetCurrentStateInfo(0);
    EXPECT_EQ(run.name, "Run");
    EXPECT_FLOAT_EQ(run.length, 0.3f); // 0.6 s played at speed 2
    EXPECT_EQ(run.nameHash, engine::Animator::StringToHash("Run"));
    // Asking for a layer the controller does not have gives an info marked invalid instead of an
    // error.
    EXPECT_FALSE(animator->GetCurrentStateInfo(3).valid);
}

// The label "hit" belongs to the machine around Pushed and GetUp, the other labels to single
// states. A state's own behaviour is called before the machine's, on enter as on exit, and the
// machine hooks enclose the whole visit. Clearing the journal between the parts lets each
// comparison cover one transition.
TEST_F(AnimatorTest, CallsStateBehavioursOnEnterAndExitAndTheirMachineOnceAroundIt) {
    host.Step();
    animator->SetTrigger("pushed");
    host.Step();
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"hit: MachineEnter", "pushed: Enter Pushed", "hit: Enter Pushed"}));
    Journal().clear();
    host.RunFrames(8); // 0.8 s: Pushed ends, GetUp begins inside the same machine
    EXPECT_EQ(Journal(), (std::vector<std::string>{"pushed: Exit Pushed", "hit: Exit Pushed",
                                                   "getup: Enter GetUp", "hit: Enter GetUp"}));
    Journal().clear();
    host.RunFrames(5);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"getup: Exit GetUp", "hit: Exit GetUp", "hit: MachineExit"}));
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, StateBehavioursAreCopiedForEveryAnimator) {
    engine::SceneObject& twin = e.Scenes().CreateObject("Twin");
    auto& other = twin.AddComponent<engine::Animator>();
    // Both animators share the controller asset, so a trigger or a behaviour stored in the asset
    // would show up in the twin as well.
    other.controller = animator->controller;
    animator->SetTrigger("pushed");
    host.RunFrames(2);
    EXPECT_EQ(State(), "Pushed");
    EXPECT_EQ(other.GetCurrentStateInfo(0).name, "Idle");
    // The cast is unchecked: the state at index 3 must keep a RecordingStateBehaviour as its first
    // behaviour when the controller file changes.
    auto& authored = static_cast<animationtest::RecordingStateBehaviour&>(
        *animator->controller->layers[0].states[3].behaviours[0]);
    EXPECT_EQ(authored.entered, 0); // the asset's instance is never run
}

TEST_F(AnimatorTest, ClipMovesTheBonesToTheirKeyedPose) {
    host.RunFrames(5); // half of the idle clip
    EXPECT_NEAR(HipsYaw(), 45, 0.01f);
    host.RunFrames(10); // looping: 1.5 s is halfway again
    EXPECT_NEAR(HipsYaw(), 45, 0.01f);
    EXPECT_FLOAT_EQ(spine->LocalPosition().y, 0.5f); // idle does not animate it

    animator->SetBool("isMoving", true);
    host.Step(); // entered at its start
    // Walk has no blend on entry: after one frame the spine is fully at the first key and the hips
    // no longer show the idle turn.
    EXPECT_FLOAT_EQ(spine->LocalPosition().y, 1.0f);
    EXPECT_NEAR(HipsYaw(), 0, 0.01f);
    host.RunFrames(2);
    // Two frames raise the spine from 1.0 to 1.4, which is 2 units per second.
    EXPECT_NEAR(spine->LocalPosition().y, 1.4f, 1e-4);

    // A 0.2 s blend back to idle: halfway, the spine is between its walk pose and its rest pose.
    animator->SetBool("isMoving", false);
    // This frame starts the blend, the next is 0.1 s into it and the third completes it. Walk
    // keeps playing meanwhile: 0.4 s after its start the spine is at 1.0 + 2 * 0.4 = 1.8, and half
    // of that with half of the rest height 0.5 gives 1.15.
    host.Step();
    EXPECT_TRUE(animator->IsInTransition(0));
    host.Step();
    EXPECT_NEAR(spine->LocalPosition().y, (1.8f + 0.5f) / 2, 1e-3);
    host.Step();
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(spine->LocalPosition().y, 0.5f);
}

TEST_F(AnimatorTest, DisabledAnimatorLeavesTheBonesAndKeepsItsParameters) {
    host.RunFrames(3);
    animator->SetEnabled(false);
    hips->SetLocalRotation(engine::math::Euler(30, 0, 0)); // physics moves the bone
    // The parameter is stored although no transition is evaluated while the animator is disabled;
    // the first frame after enabling acts on it.
    animator->SetBool("isMoving", true);
    host.RunFrames(5);
    EXPECT_LT(engine::math::Angle(hips->LocalRotation(), engine::math::Euler(30, 0, 0)), 0.01f);
    EXPECT_EQ(State(), "Idle");
    animator->SetEnabled(true);
    host.Step();
    EXPECT_EQ(State(), "Walk");
}

TEST_F(AnimatorTest, RebindReturnsToTheDefaultStateParametersAndPose) {
    animator->SetBool("isMoving", true);
    animator->SetInteger("variant", 7);
    host.RunFrames(3);
    ASSERT_EQ(State(), "Walk");
    animator->Rebind();
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("isMoving"));
    // 3 is the default that the controller gives "variant", so Rebind restores authored values and
    // does not just zero them.
    EXPECT_EQ(animator->GetInteger("variant"), 3);
    EXPECT_FLOAT_EQ(spine->LocalPosition().y, 0.5f);
    // One more frame shows that isMoving is really cleared: had it stayed true, the animator would
    // walk again here.
    host.Step();
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ParametersByHashAndUnknownNamesAreReportedOnce) {
    int hash = engine::Animator::StringToHash("isMoving");
    animator->SetBool(hash, true);
    EXPECT_TRUE(animator->GetBool("isMoving"));

    engine::ScopedLogCapture capture;
    animator->SetFloat("jumpHeight", 2);
    animator->SetFloat("jumpHeight", 3);
    animator->SetInteger("speed", 1);
    // Three bad calls make two errors: the second "jumpHeight" is silent, and "speed" is reported
    // for its type.
    EXPECT_EQ(capture.Sink().Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Sink().Contains("'jumpHeight' is not a parameter"));
    EXPECT_TRUE(capture.Sink().Contains("'speed' is a Float parameter, not an Int"));
    EXPECT_TRUE(capture.Sink().Contains("HeroController"));
}

TEST_F(AnimatorTest, PlaySwitchesStateAtOnce) {
    animator->Play("GetUp");
    // No frame has run since Play, so the switch and its enter hooks happen inside the call. Idle
    // leaves no exit entry in the journal.
    EXPECT_EQ(State(), "GetUp");
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"hit: MachineEnter", "getup: Enter GetUp", "hit: Enter GetUp"}));
    engine::ScopedLogCapture capture;
    // An unknown state name is logged and does not throw.
    animator->Play("Fly");
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error, "no state 'Fly'"));
}

TEST_F(AnimatorTest, MissingBoneIsReportedAndTheRestStillAnimates) {
    engine::ScopedLogCapture capture;
    // The spine goes before the first frame and its pointer must not be used afterwards. Walk is
    // the state to test with, because its clip moves the spine and the idle clip does not.
    e.Scenes().DestroyImmediate(spine->GetSceneObject());
    animator->SetBool("isMoving", true);
    host.RunFrames(2);
    EXPECT_TRUE(
        capture.Sink().Contains(engine::LogLevel::Error, "animates 'Hips/Spine', which is not below it"));
    EXPECT_EQ(State(), "Walk");
}

// One broken asset: path is the JSON pointer to the offending place and is compared exactly,
// problem is a part of the message.
struct BrokenFile {
    const char* asset;
    const char* path;
    const char* problem;
};

TEST(AnimatorControllerFileTest, BadControllersNameTheFileTheFieldAndTheProblem) {
    // Building the configuration also registers the animation types, which has to happen before
    // the files are loaded.
    engine::HeadlessHost host(animationtest::Config());
    const BrokenFile cases[] = {
        {"UnknownStateController", "/layers/0/transitions/0/to", "unknown state 'Jump'"},
        {"UnknownParameterController", "/layers/0/transitions/0/conditions/0/parameter",
         "unknown parameter 'fast'"},
        {"WrongModeController", "/layers/0/transitions/0/conditions/0/mode", "Float parameter 'speed'"},
        {"AlwaysController", "/layers/0/transitions/0", "needs conditions or an exit time"},
        {"UnknownBehaviourController", "/layers/0/states/0/behaviours/0/type",
         "unknown state behaviour type 'Dance'"},
        {"UnknownDefaultController", "/layers/0/defaultState", "unknown state 'Sleep'"},
        {"NegativeKeyClip", "/tracks/0/position/0/time", "cannot be negative"},
    };
    for (const BrokenFile& c : cases) {
        SCOPED_TRACE(c.asset);
        try {
            host.GetEngine().Assets().TryLoad(c.asset);
            // A non-fatal failure, so the remaining files are still tried.
            ADD_FAILURE() << "loaded without an error";
        } catch (const engine::DataError& error) {
            EXPECT_NE(error.File().find(std::string(c.asset) + ".json"), std::string::npos) << error.File();
            EXPECT_EQ(error.JsonPath(), c.path);
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.Problem();
        }
    }
}

} // namespace
