#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

engine::AudioClip Constant(float value, int samples, int rate = 1000) {
    return {"c", rate, std::vector<float>(static_cast<std::size_t>(samples), value)};
}

std::vector<float> Pull(engine::Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames), 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(MixerTest, EffectsAddAtTheirVolumeAndEndWithTheirClip) {
    engine::Mixer mixer(1000);
    const auto clip = Constant(0.5f, 10);
    mixer.Play(clip, 1.0f, 1.0f);
    mixer.Play(clip, 0.5f, 1.0f);
    auto out = Pull(mixer, 12);
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[9], 0.75f) << "the last sample of the clip still sounds";
    EXPECT_FLOAT_EQ(out[10], 0.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(MixerTest, PitchResamplesTheClip) {
    engine::Mixer mixer(1000);
    engine::AudioClip ramp{"ramp", 1000, {0.0f, 0.2f, 0.4f, 0.6f}};
    mixer.Play(ramp, 1.0f, 0.5f); // half speed: one clip sample every two output samples
    auto out = Pull(mixer, 8);
    EXPECT_NEAR(out[1], 0.1f, 1e-6);
    EXPECT_NEAR(out[2], 0.2f, 1e-6);
    EXPECT_NEAR(out[7], 0.3f, 1e-6) << "the last sample fades to silence";
    EXPECT_EQ(mixer.ActiveVoices(), 0);

    mixer.Play(ramp, 1.0f, 2.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 1);
    Pull(mixer, 2); // twice the speed: four samples in two
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(MixerTest, SumsAreClampedAndAFullMixerReplacesTheVoiceFurthestThrough) {
    engine::Mixer mixer(1000);
    const auto loud = Constant(0.8f, 100);
    for (int i = 0; i < engine::Mixer::Voices; ++i) {
        mixer.Play(loud, 1.0f, 1.0f);
        Pull(mixer, 1);
    }
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 1.0f);
    const auto quiet = Constant(0.0f, 1000);
    mixer.Play(quiet, 1.0f, 1.0f); // replaces the first voice (furthest through)
    EXPECT_EQ(mixer.ActiveVoices(), engine::Mixer::Voices);
    Pull(mixer, 200); // every loud one runs out
    EXPECT_EQ(mixer.ActiveVoices(), 1) << "only the long quiet clip is left";
}

TEST(MixerTest, MusicLoopsAndDucksUnderEffectsThenComesBack) {
    engine::Mixer mixer(1000);
    engine::AudioClip music{"m", 1000, {1.0f, 0.5f}};
    mixer.SetMusic(&music);
    mixer.SetMusicGain(0.5f);
    auto out = Pull(mixer, 4);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[2], 0.5f) << "looped back to the start";
    EXPECT_FLOAT_EQ(mixer.DuckFactor(), 1.0f);

    const auto effect = Constant(0.0f, 200);
    mixer.Play(effect, 1.0f, 1.0f);
    Pull(mixer, 100); // 100 ms > the attack
    EXPECT_FLOAT_EQ(mixer.DuckFactor(), engine::Mixer::DuckedMusicGain);
    Pull(mixer, 100 + 200); // the effect ends, the release is under way
    EXPECT_GT(mixer.DuckFactor(), engine::Mixer::DuckedMusicGain);
    EXPECT_LT(mixer.DuckFactor(), 1.0f);
    mixer.Mix(nullptr, 1000); // advancing without output moves the duck as well
    EXPECT_FLOAT_EQ(mixer.DuckFactor(), 1.0f);
}

// A device-less run advances without output; while effects sound it must end up exactly where mixing
// would have: the same voices, the same duck, the same places in the clips (so the samples mixed
// afterwards are the same). A background effect keeps every chunk starting with a voice, until it ends
// inside the long chunk and the duck comes back within that call.
TEST(MixerTest, AdvancingWithoutOutputKeepsExactlyTheStateOfMixing) {
    engine::Mixer mixed(1000), advanced(1000);
    const auto background = Constant(0.05f, 877);
    const auto shortClip = Constant(0.25f, 23, 700);
    engine::AudioClip ramp{"ramp", 1300, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}};
    const auto longClip = Constant(-0.1f, 180);
    for (engine::Mixer* m : {&mixed, &advanced}) m->Play(background, 1.0f, 1.0f);
    struct Chunk {
        int frames;
        const engine::AudioClip* play; // started before the chunk
        float pitch;
    };
    const Chunk chunks[] = {{37, &shortClip, 1.3f}, {5, &ramp, 0.7f}, {41, &longClip, 1.0f}, {1, &shortClip, 2.5f},
                            {90, nullptr, 1}, {3, &ramp, 1.9f}, {400, nullptr, 1}, {735, nullptr, 1},
                            {17, &longClip, 0.9f}, {60, &shortClip, 1.0f}}; // the long clip still sounds
    for (const Chunk& c : chunks) {
        for (engine::Mixer* m : {&mixed, &advanced})
            if (c.play) m->Play(*c.play, 0.8f, c.pitch);
        Pull(mixed, c.frames);
        advanced.Mix(nullptr, c.frames);
        EXPECT_EQ(mixed.ActiveVoices(), advanced.ActiveVoices()) << "after a chunk of " << c.frames;
        EXPECT_EQ(mixed.DuckFactor(), advanced.DuckFactor()) << "after a chunk of " << c.frames;
        if (c.frames == 735) {
            EXPECT_GT(advanced.DuckFactor(), engine::Mixer::DuckedMusicGain) << "the duck came back";
        }
    }
    for (engine::Mixer* m : {&mixed, &advanced}) m->Play(ramp, 1.0f, 0.6f);
    EXPECT_EQ(Pull(mixed, 64), Pull(advanced, 64)) << "the voices are at the same places";
}

TEST(MixerTest, PausedWritesSilenceAndKeepsItsPlace) {
    engine::Mixer mixer(1000);
    engine::AudioClip ramp{"ramp", 1000, {0.1f, 0.2f, 0.3f, 0.4f}};
    mixer.Play(ramp, 1.0f, 1.0f);
    Pull(mixer, 1);
    mixer.SetPaused(true);
    EXPECT_EQ(Pull(mixer, 3), std::vector<float>(3, 0.0f));
    mixer.SetPaused(false);
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.2f);
}

} // namespace
