/*
 * Tests WAV parsing and the audio module on a headless host. The parser tests build their files in
 * memory with Wav. The module tests share a fixture with two clips added directly and an audio
 * folder in the temporary directory for clips looked up by name. There is no sound device, so
 * voices only advance when the host runs frames, and the tests read volumes, voice counts and the
 * music's name instead of hearing anything.
 */
#include "engine/audio/AudioModule.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/DataError.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"

namespace {

// Writes a 44-byte header and then the samples, low byte first. The bits and format arguments only
// change what the header claims, since the samples are written as 16-bit values regardless, which
// is how the tests get files the parser must refuse.
std::vector<unsigned char> Wav(int channels, int bits, const std::vector<short>& samples, int format = 1) {
    std::vector<unsigned char> b;
    auto u32 = [&](unsigned v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i))); };
    auto u16 = [&](unsigned v) { for (int i = 0; i < 2; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i))); };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    const unsigned dataBytes = static_cast<unsigned>(samples.size() * 2);
    // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44: three samples give 6
    // data bytes, a size field of 42 and a file of 50 bytes.
    tag("RIFF"), u32(36 + dataBytes), tag("WAVE");
    tag("fmt "), u32(16), u16(static_cast<unsigned>(format)), u16(static_cast<unsigned>(channels)), u32(22050),
        u32(22050u * 2u * static_cast<unsigned>(channels)), u16(2u * static_cast<unsigned>(channels)),
        u16(static_cast<unsigned>(bits));
    tag("data"), u32(dataBytes);
    for (short s : samples) u16(static_cast<unsigned short>(s));
    return b;
}

TEST(AudioClipTest, ReadsMonoAndFoldsStereo) {
    auto mono = engine::ParseWav(Wav(1, 16, {16384, -32768}), "a.wav", "a");
    EXPECT_EQ(mono.sampleRate, 22050);
    // Samples are divided by 32768, so 16384 becomes 0.5 and the lowest value exactly -1.
    EXPECT_EQ(mono.samples, (std::vector<float>{0.5f, -1.0f}));
    auto stereo = engine::ParseWav(Wav(2, 16, {16384, 0, -16384, -16384}), "b.wav", "b");
    // Each left and right pair is averaged: 0.5 and 0 give 0.25, and twice -0.5 gives -0.5.
    EXPECT_EQ(stereo.samples, (std::vector<float>{0.25f, -0.5f}));
}

TEST(AudioClipTest, BadFilesNameTheFileAndTheProblem) {
    auto truncated = Wav(1, 16, {1, 2, 3});
    // Cuts off the last sample while the header still claims 6 data bytes, of which 4 are left.
    truncated.resize(truncated.size() - 2);
    const struct {
        std::vector<unsigned char> bytes;
        const char* message;
    } cases[] = {
        {{'R', 'I', 'F', 'F'}, "x.wav: /: not a RIFF/WAVE file"},
        {Wav(1, 8, {1}), "x.wav: /fmt/bitsPerSample: only 16-bit samples are read, found 8"},
        {Wav(1, 16, {1}, 3), "x.wav: /fmt/format: only PCM (format 1) is read"},
        {Wav(3, 16, {1}), "x.wav: /fmt/channels: expected 1 or 2, found 3"},
        {truncated, "x.wav: /data: chunk runs past the end of the file"},
    };
    for (const auto& c : cases) {
        try {
            engine::ParseWav(c.bytes, "x.wav", "x");
            ADD_FAILURE() << c.message;
        } catch (const engine::DataError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Counts the lines logged at error level.
class ErrorCount final : public engine::ILogSink {
public:
    // The comparison adds 1 for an error line and 0 for any other level.
    void Write(engine::LogLevel level, std::string_view) override { errors += level == engine::LogLevel::Error; }
    int errors = 0;
};

class AudioModuleTest : public ::testing::Test {
protected:
    // The audio reference comes from the host's engine, so host has to be declared, and thereby
    // built, before audio.
    AudioModuleTest() : host(Config()), audio(engine::AudioModule::Of(host.GetEngine())) {
        audio.AddClip({"tap", 1000, std::vector<float>(100, 0.5f)});   // 0.1 s
        // 1000 samples at 1000 per second make a loop of one second.
        audio.AddClip({"loop", 1000, std::vector<float>(1000, 0.2f)});
    }
    // Static because it runs while host is still being constructed. It also prepares the folder
    // that the engine is pointed at.
    static engine::EngineConfig Config() {
        engine::EngineConfig config;
        config.dataRoot = std::filesystem::temp_directory_path() / "velmora-audio-test";
        std::filesystem::create_directories(config.dataRoot / "audio");
        // Plain text under a .wav name, so the clip is found but cannot be parsed. The temporary
        // stream closes at the end of the statement, which completes the file.
        std::ofstream(config.dataRoot / "audio" / "broken.wav") << "not a wav";
        return config;
    }
    engine::HeadlessHost host;
    engine::AudioModule& audio;
};

TEST_F(AudioModuleTest, PlaysAtTheSoundVolumeAndNotWhenMuted) {
    audio.SetSoundVolume(0.5f);
    // The returned value is the volume actually used: 0.5 for sounds times 0.8 for this call.
    EXPECT_FLOAT_EQ(audio.PlaySound("tap", 0.8f), 0.4f);
    EXPECT_FLOAT_EQ(audio.PlaySound("tap", 3.0f), 0.5f) << "a volume above 1 is 1";
    EXPECT_FLOAT_EQ(audio.PlaySound("tap", 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(audio.PlaySound("tap", 1.0f, 0.0f), 0.0f);
    audio.SetSoundMuted(true);
    EXPECT_FLOAT_EQ(audio.PlaySound("tap"), 0.0f);
    EXPECT_EQ(audio.ActiveVoices(), 0) << "muting silences what sounds";
    audio.SetSoundMuted(false);
    audio.SetSoundVolume(0.0f);
    EXPECT_FLOAT_EQ(audio.PlaySound("tap"), 0.0f);
    // Of the six calls only the two that returned a volume above 0 count as played.
    EXPECT_EQ(audio.PlayedCount(), 2);
}

TEST_F(AudioModuleTest, WithoutADeviceVoicesRunOutWithRealTime) {
    audio.PlaySound("tap");
    EXPECT_EQ(audio.ActiveVoices(), 1);
    host.RunFrames(3); // 50 ms of a 100 ms clip
    EXPECT_EQ(audio.ActiveVoices(), 1);
    // Seven frames in all are about 117 ms, past the 100 ms of the clip.
    host.RunFrames(4);
    EXPECT_EQ(audio.ActiveVoices(), 0);
}

TEST_F(AudioModuleTest, GamePauseAndBackgroundAreSeparateReasons) {
    audio.PlaySound("tap");
    audio.SetGamePaused(true);
    audio.SetInBackground(true);
    audio.SetInBackground(false);
    EXPECT_TRUE(audio.Paused()) << "coming back from the background keeps a paused game silent";
    // About half a second, five times the length of the clip, so the voice would be gone if time
    // still moved for it.
    host.RunFrames(30);
    EXPECT_EQ(audio.ActiveVoices(), 1) << "nothing advances while paused";
    audio.SetGamePaused(false);
    host.RunFrames(30);
    EXPECT_EQ(audio.ActiveVoices(), 0);
}

TEST_F(AudioModuleTest, MusicDucksUnderEffectsAndUnknownOrBrokenClipsAreLoggedOnce) {
    audio.PlayMusic("loop");
    EXPECT_EQ(audio.Music(), "loop");
    audio.PlaySound("tap");
    // After about 50 ms the effect still sounds and the music is already fully ducked.
    host.RunFrames(3);
    EXPECT_FLOAT_EQ(audio.MusicDuck(), engine::Mixer::DuckedMusicGain);
    // A second later the effect has ended and the music is back at full gain.
    host.RunFrames(60);
    EXPECT_FLOAT_EQ(audio.MusicDuck(), 1.0f);

    auto errors = std::make_shared<ErrorCount>();
    engine::Log::AddSink(errors);
    EXPECT_FLOAT_EQ(audio.PlaySound("broken"), 0.0f);
    EXPECT_FLOAT_EQ(audio.PlaySound("broken"), 0.0f);
    EXPECT_FLOAT_EQ(audio.PlaySound("missing"), 0.0f);
    audio.PlayMusic("missing");
    engine::Log::RemoveSink(errors);
    // One error for "broken" although it was asked for twice, and one for "missing" although it
    // was asked for both as a sound and as music.
    EXPECT_EQ(errors->errors, 2);
    EXPECT_EQ(audio.Music(), "") << "unknown music stops the loop";
}

// A browser page's clips come after the game has started: until they are in, a clip not there yet is
// silent and not an error, and the music asked for meanwhile starts once they have arrived.
TEST_F(AudioModuleTest, ClipsThatArriveLateStaySilentUntilThenAndTheWaitingMusicStarts) {
    const auto folder = host.GetEngine().Config().dataRoot / "audio";
    // The folder has a fixed name and outlives a run, so files from an earlier run must go first
    // or the clips would be found at once.
    std::filesystem::remove(folder / "late.wav");
    std::filesystem::remove(folder / "theme.wav");
    auto errors = std::make_shared<ErrorCount>();
    engine::Log::AddSink(errors);
    audio.SetClipsArriving(true);
    EXPECT_FLOAT_EQ(audio.PlaySound("late"), 0.0f);
    audio.PlayMusic("theme");
    // Music that is still waiting is not reported as playing.
    EXPECT_EQ(audio.Music(), "");

    // 2205 samples at 22050 per second make a clip of 0.1 s.
    const std::vector<unsigned char> wav = Wav(1, 16, std::vector<short>(2205, 8000));
    for (const char* name : {"late.wav", "theme.wav"})
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()),
                                                           static_cast<std::streamsize>(wav.size()));
    EXPECT_GT(audio.PlaySound("late"), 0.0f) << "looked for again, not kept as missing";
    // Ends the waiting: the theme asked for above starts without a second PlayMusic call.
    audio.ClipsArrived();
    EXPECT_EQ(audio.Music(), "theme");
    EXPECT_FLOAT_EQ(audio.PlaySound("still-missing"), 0.0f); // arrived: a missing clip is an error again
    engine::Log::RemoveSink(errors);
    // Only "still-missing" is logged. The early requests for "late" and "theme" came while clips
    // were still arriving and add nothing.
    EXPECT_EQ(errors->errors, 1);
}

} // namespace
