// The characters' animator on the real skeleton: every state it can be in plays an authored clip that
// moves the bones that state is about, the get-ups start from the pose the ragdoll is blended to (lying
// flat, face up or face down, turned the way the root is turned before it) and end where the idle pose
// starts, and the speed parameter picks the jog or the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/data/AssetDatabase.h"
#include "engine/host/HeadlessHost.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/boot/GameApplication.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

const char* const Bones[] = {"Hips",      "Hips/Spine",        "Hips/Spine/Head",   "Hips/Spine/LeftArm",
                             "Hips/Spine/LeftArm/LeftForeArm",   "Hips/Spine/RightArm",
                             "Hips/Spine/RightArm/RightForeArm", "Hips/LeftUpLeg",    "Hips/LeftUpLeg/LeftLeg",
                             "Hips/RightUpLeg",                  "Hips/RightUpLeg/RightLeg"};

engine::EngineConfig Config() {
    Velmora::RegisterGameTypesOnce();
    engine::EngineConfig c;
    c.dataRoot = VELMORA_DATA_DIR;
    return c;
}

float AngleBetween(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(1.0f, std::abs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z));
    return 2.0f * std::acos(d) * 57.29578f;
}

class CharacterClipsTest : public ::testing::Test {
protected:
    CharacterClipsTest() {
        engine::SceneObject& root = e.Scenes().CreateObject("Character");
        skeleton = &e.Scenes().Instantiate(*e.Assets().LoadTemplate("PlayerSkeleton"), &root.GetTransform());
        animator = &skeleton->AddComponent<engine::Animator>();
        animator->controller = e.Assets().Load<engine::AnimatorController>("CharacterAnimator");
        for (const char* path : Bones) {
            bones[path] = skeleton->GetTransform().Find(path);
            EXPECT_NE(bones[path], nullptr) << path;
        }
    }

    engine::Transform& Bone(const std::string& path) { return *bones.at(path); }

    // The pose of a state at a normalized time, with nothing else playing.
    void PoseAt(const std::string& state, float normalizedTime, int layer = 0) {
        animator->Play(state, layer, normalizedTime);
        animator->Tick(0);
        ASSERT_EQ(animator->GetCurrentStateInfo(layer).name, state);
    }

    engine::HeadlessHost host{Config()};
    engine::Engine& e = host.GetEngine();
    engine::SceneObject* skeleton = nullptr;
    engine::Animator* animator = nullptr;
    std::map<std::string, engine::Transform*> bones;
};

TEST_F(CharacterClipsTest, EveryStatePlaysAClipThatMovesTheBonesItIsAbout) {
    struct Case {
        const char* state;
        float minDegrees;              // the least each listed bone turns while the clip plays
        std::vector<const char*> bones;
        float minRise;                 // the least the hips go up or down
    };
    const Case cases[] = {
        {"Idle", 4, {"Hips/Spine", "Hips/Spine/Head", "Hips/Spine/LeftArm", "Hips/Spine/RightArm"}, 0},
        {"Run", 50, {"Hips/LeftUpLeg", "Hips/RightUpLeg", "Hips/LeftUpLeg/LeftLeg", "Hips/RightUpLeg/RightLeg",
                     "Hips/Spine/LeftArm", "Hips/Spine/RightArm"}, 0.04f},
        {"Jog", 50, {"Hips/LeftUpLeg", "Hips/RightUpLeg", "Hips/Spine/LeftArm", "Hips/Spine/RightArm"}, 0.04f},
        {"Strike", 25, {"Hips/Spine", "Hips/Spine/LeftArm", "Hips/Spine/RightArm", "Hips/LeftUpLeg"}, 0.08f},
        {"Recover", 20, {"Hips/Spine", "Hips/Spine/LeftArm", "Hips/Spine/RightArm"}, 0.05f},
        {"Pushed", 20, {"Hips/Spine", "Hips/Spine/Head", "Hips/Spine/LeftArm", "Hips/Spine/RightArm", "Hips/RightUpLeg"}, 0},
        {"Falling", 30, {"Hips/Spine", "Hips/LeftUpLeg", "Hips/LeftUpLeg/LeftLeg", "Hips/Spine/RightArm"}, 0.12f},
        {"Victory", 30, {"Hips/Spine/LeftArm", "Hips/Spine/RightArm", "Hips/LeftUpLeg/LeftLeg", "Hips/RightUpLeg/RightLeg"}, 0.3f},
        {"Defeated", 25, {"Hips/Spine", "Hips/Spine/Head", "Hips/LeftUpLeg"}, 0.05f},
        {"GetUpBack", 80, {"Hips", "Hips/LeftUpLeg", "Hips/LeftUpLeg/LeftLeg", "Hips/RightUpLeg/RightLeg"}, 0.6f},
        {"GetUpBelly", 80, {"Hips", "Hips/LeftUpLeg", "Hips/RightUpLeg/RightLeg"}, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        const int index = animator->controller->layers[0].FindState(c.state);
        ASSERT_GE(index, 0);
        const engine::AnimatorState& state = animator->controller->layers[0].states[static_cast<std::size_t>(index)];
        ASSERT_TRUE(state.clip) << "no clip";
        for (const engine::BoneTrack& track : state.clip->tracks)
            EXPECT_NE(skeleton->GetTransform().Find(track.path), nullptr) << "the clip animates a bone the skeleton lacks: " << track.path;
        std::map<std::string, float> turned;
        std::map<std::string, Quaternion> first;
        float low = 1e9f, high = -1e9f;
        for (int step = 0; step <= 40; ++step) {
            PoseAt(c.state, 0.99f * static_cast<float>(step) / 40);
            for (const char* bone : c.bones) {
                const Quaternion q = Bone(bone).LocalRotation();
                if (step == 0) first[bone] = q;
                turned[bone] = std::max(turned[bone], AngleBetween(first[bone], q));
            }
            low = std::min(low, Bone("Hips").Position().y);
            high = std::max(high, Bone("Hips").Position().y);
        }
        for (const char* bone : c.bones) EXPECT_GE(turned[bone], c.minDegrees) << bone;
        EXPECT_GE(high - low, c.minRise) << "the hips stay at one height";
    }
}

// Carrying is a layer over the arms: the hands come together in front of the chest, or the right arm
// alone holds the ball at the side; the rest of the body is left to the run below.
TEST_F(CharacterClipsTest, TheCarryLayerBringsTheHandsToTheBallOverTheRun) {
    PoseAt("Run", 0.25f);
    std::map<std::string, Quaternion> run;
    for (const char* bone : Bones) run[bone] = Bone(bone).LocalRotation();
    const struct {
        const char* state;
        std::vector<const char*> holding; // the arms that hold the ball; the others swing with the run
    } cases[] = {{"Carry", {"Hips/Spine/LeftArm", "Hips/Spine/RightArm"}}, {"CarrySide", {"Hips/Spine/RightArm"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        animator->Play("Run", 0, 0.25f);
        PoseAt(c.state, 0, 1);
        for (const char* bone : Bones) {
            const bool holds = std::find_if(c.holding.begin(), c.holding.end(),
                                            [&](const char* arm) { return std::string(bone).rfind(arm, 0) == 0; }) != c.holding.end();
            if (holds) EXPECT_GT(AngleBetween(Bone(bone).LocalRotation(), run[bone]), 10.0f) << bone << " still swings with the run";
            else EXPECT_LT(AngleBetween(Bone(bone).LocalRotation(), run[bone]), 0.01f) << bone << " was moved by the carry";
        }
    }
    // Both hands in front of the chest, close enough together to hold the ball between them.
    PoseAt("Carry", 0, 1);
    const Vector3 hips = Bone("Hips").Position();
    const Vector3 left = Bone("Hips/Spine/LeftArm/LeftForeArm").Position();
    const Vector3 right = Bone("Hips/Spine/RightArm/RightForeArm").Position();
    EXPECT_GT(left.z - hips.z, 0.15f);
    EXPECT_GT(right.z - hips.z, 0.15f);
    EXPECT_LT(std::abs(left.x - right.x), 0.7f) << "the elbows are spread wide of the ball";
}

// The get-up's first frame is the pose the lying ragdoll is tweened to: flat on the floor, face up for the
// back one and face down for the belly one, the feet (back) or the head (belly) ahead along the root's
// forward, since that is where the root is turned to look before the blend. Its last frame is where the
// idle pose starts, so that standing up ends without a jump.
TEST_F(CharacterClipsTest, TheGetUpsStartFromTheirLyingPoseAndEndStanding) {
    const struct {
        const char* state;
        bool faceUp;
    } cases[] = {{"GetUpBack", true}, {"GetUpBelly", false}};
    PoseAt("Idle", 0);
    std::map<std::string, Quaternion> idle;
    for (const char* bone : Bones) idle[bone] = Bone(bone).LocalRotation();
    const float idleHips = Bone("Hips").Position().y;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        PoseAt(c.state, 0);
        const engine::Transform& hips = Bone("Hips");
        const float up = hips.Forward().y;
        if (c.faceUp) EXPECT_GT(up, 0.9f) << "the chest does not face up";
        else EXPECT_LT(up, -0.9f) << "the chest does not face down";
        for (const char* bone : Bones) EXPECT_LT(Bone(bone).Position().y, 0.4f) << bone << " is off the floor";
        const float head = Bone("Hips/Spine/Head").Position().z - hips.Position().z;
        const float feet = (Bone("Hips/LeftUpLeg/LeftLeg").Position().z + Bone("Hips/RightUpLeg/RightLeg").Position().z) / 2 -
                           hips.Position().z;
        if (c.faceUp) EXPECT_GT(feet, 0.3f) << "the feet are not ahead";
        else EXPECT_GT(head, 0.3f) << "the head is not ahead";

        PoseAt(c.state, 0.999f);
        EXPECT_NEAR(Bone("Hips").Position().y, idleHips, 0.02f);
        for (const char* bone : Bones) EXPECT_LT(AngleBetween(Bone(bone).LocalRotation(), idle[bone]), 4.0f) << bone;
    }
}

TEST_F(CharacterClipsTest, TheSpeedParameterPicksTheJogOrTheRun) {
    const struct {
        float speed;
        const char* state;
    } cases[] = {{0.3f, "Jog"}, {0.9f, "Run"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        animator->Rebind();
        animator->SetBool("isMoving", true);
        animator->SetFloat("speed", c.speed);
        for (int i = 0; i < 30; ++i) animator->Tick(0.05f);
        EXPECT_EQ(animator->GetCurrentStateInfo(0).name, c.state);
    }
    const int jog = animator->controller->layers[0].FindState("Jog"), run = animator->controller->layers[0].FindState("Run");
    EXPECT_LT(animator->controller->layers[0].states[static_cast<std::size_t>(jog)].speed,
              animator->controller->layers[0].states[static_cast<std::size_t>(run)].speed)
        << "the run's legs turn over no faster than the jog's";
}

} // namespace
