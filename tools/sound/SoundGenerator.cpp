// velmora_sounds OUTPUT_FOLDER: synthesises every sound effect and music loop of the game from
// oscillators, noise and envelopes, and writes them as 16-bit mono WAV files under OUTPUT_FOLDER
// (data/audio). The same program writes the same bytes every time: the noise comes from a fixed
// generator seeded per sound, and nothing reads the clock.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr int EffectRate = 22050;
constexpr int MusicRate = 16000; // pads and bass need no more, and the loops stay small

struct Sound {
    int rate = EffectRate;
    std::vector<float> samples;

    // The vector starts zeroed, so a new sound is silent until Add mixes into it. Half a second at
    // 22050 Hz gives 11025 samples.
    explicit Sound(float seconds, int sampleRate = EffectRate)
        : rate(sampleRate), samples(static_cast<std::size_t>(seconds * static_cast<float>(sampleRate))) {}
    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(rate); }
    // Adds f(t) for t in [start, start + length) seconds.
    void Add(float start, float length, const std::function<float(float)>& f) {
        // Truncation can place the first sample slightly before start, so f may get a t just below
        // zero; Env then returns a value near zero. A negative start writes from sample 0, but f
        // still gets the time already passed: a start of -0.1 begins at t = 0.1.
        const auto from = static_cast<std::size_t>(std::max(0.0f, start) * static_cast<float>(rate));
        // A layer longer than the sound is cut at its end, and one that starts past the end adds
        // nothing.
        const auto to = std::min(samples.size(), static_cast<std::size_t>((start + length) * static_cast<float>(rate)));
        // Layers are summed, so their order doesn't matter. Within a layer, f is called once per
        // sample in rising time order, which the callers that keep a phase, a filter value or a
        // noise state between calls depend on.
        for (std::size_t i = from; i < to; ++i) samples[i] += f(static_cast<float>(i) / static_cast<float>(rate) - start);
    }
};

// A small fixed generator (xorshift32): the noise of a sound is the same on every machine.
class Noise {
public:
    // A xorshift state of zero would stay zero for good, so seed 0 is replaced by 1.
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 1) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // Maps the 32-bit state to the range -1 to 1; a state of 2147483648 gives 0.
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t _state;
};

float Sine(float hz, float t) { return std::sin(2 * Pi * hz * t); }
// Starts at its peak: phase 0 gives 1, phase 0.25 gives 0 and phase 0.5 gives -1. The attack of an
// envelope is what keeps a note built on it from starting with a jump.
float Triangle(float hz, float t) {
    const float phase = hz * t - std::floor(hz * t);
    return 4 * std::abs(phase - 0.5f) - 1;
}
float Square(float hz, float t) { return Sine(hz, t) >= 0 ? 1.0f : -1.0f; }
// Attack then exponential decay (time constant `decay` seconds).
float Env(float t, float attack, float decay) {
    // The level reaches 1 at the end of the attack and falls to about 0.37 one decay time later.
    // An attack of 0 would skip the first branch for t of zero or more.
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}
// Twelve semitones double the pitch: Note(-12) is 220 Hz, Note(3) about 523 Hz and Note(12) 880
// Hz.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

// One-pole low-pass over the whole sound; `hz` the corner.
void LowPass(Sound& s, float hz) {
    // The share of the gap to the input that the output closes per sample. At 22050 Hz a corner of
    // 1400 Hz gives about 0.33, and 6000 Hz gives about 0.82, which lets more of the high end
    // through.
    const float a = 1 - std::exp(-2 * Pi * hz / static_cast<float>(s.rate));
    float y = 0;
    // y carries the filtered value from sample to sample while the sound is overwritten in place,
    // so the call affects every layer added before it and none added after.
    for (float& x : s.samples) x = y += a * (x - y);
}

// Filtered noise with a moving corner: a whoosh or a swish.
void Whoosh(Sound& s, float start, float length, float fromHz, float toHz, float gain, std::uint32_t seed) {
    Noise noise(seed);
    // Two low-passes in series: y follows the noise and z follows y. Their difference drops what
    // lies far below the corner as well as far above it, leaving a band that moves with hz.
    float y = 0, z = 0;
    s.Add(start, length, [&](float t) {
        const float u = t / length;
        const float hz = fromHz + (toHz - fromHz) * u;
        const float a = 1 - std::exp(-2 * Pi * hz / static_cast<float>(s.rate));
        y += a * (noise.Next() - y);
        z += a * (y - z);
        // The half sine is 0 at both ends of the layer and 1 in the middle, so the noise swells
        // and dies without an envelope of its own.
        return (y - z) * gain * std::sin(Pi * u) * 3;
    });
}

// A sine whose pitch slides exponentially from `from` to `to` Hz: thuds and drops.
void Drop(Sound& s, float start, float length, float from, float to, float gain, float decay) {
    // The phase is summed step by step because the pitch changes; computing it as hz times t would
    // bend the pitch further than intended. Both from and to must be above zero for the ratio to
    // work: a slide from 160 to 50 Hz passes about 89 Hz halfway.
    float phase = 0;
    s.Add(start, length, [&](float t) {
        const float hz = from * std::pow(to / from, t / length);
        phase += 2 * Pi * hz / static_cast<float>(s.rate);
        return std::sin(phase) * gain * Env(t, 0.003f, decay);
    });
}

// The layer lasts six decay times, by when the envelope is down to about 0.25 percent and its end
// can't be heard. The upper partials sit just off 2 and 3 times the base pitch, so they drift
// against it and shimmer.
void Bell(Sound& s, float start, float hz, float gain, float decay) {
    s.Add(start, decay * 6, [=](float t) {
        return gain * Env(t, 0.002f, decay) * (Sine(hz, t) + 0.4f * Sine(hz * 2.01f, t) + 0.2f * Sine(hz * 3.02f, t));
    });
}

void Pluck(Sound& s, float start, float hz, float gain, float decay) {
    s.Add(start, decay * 6, [=](float t) {
        return gain * Env(t, 0.002f, decay) * (0.7f * Triangle(hz, t) + 0.3f * Sine(hz * 2, t));
    });
}

// Equal seeds give equal noise, so each caller passes a number of its own to keep the bursts from
// sounding alike.
void Crash(Sound& s, float start, float length, float gain, float decay, std::uint32_t seed) {
    Noise noise(seed);
    s.Add(start, length, [&](float t) { return noise.Next() * gain * Env(t, 0.001f, decay); });
}

// Peak-normalises to `peak` and fades the last few milliseconds so no sound ends with a click.
void Finish(Sound& s, float peak) {
    // Call this last: a filter or layer added afterwards would change the peak and undo the fade.
    // Since the level is set here, gains in the sounds matter only relative to each other. A
    // silent sound is left as it is, which avoids dividing by zero.
    float top = 0;
    for (float x : s.samples) top = std::max(top, std::abs(x));
    if (top > 0)
        for (float& x : s.samples) x *= peak / top;
    // One two-hundredth of a second, or 110 samples at 22050 Hz and 80 at 16000 Hz. The loop
    // counts back from the end, so the very last sample becomes exactly 0.
    const std::size_t fade = std::min(s.samples.size(), static_cast<std::size_t>(s.rate / 200));
    for (std::size_t i = 0; i < fade; ++i)
        s.samples[s.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void WriteWav(const std::filesystem::path& file, const Sound& s) {
    std::ofstream out(file, std::ios::binary);
    // Bytes are written lowest first by shifting, so the file comes out the same whatever the byte
    // order of the machine.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](std::uint32_t v) { for (int i = 0; i < 2; ++i) out.put(static_cast<char>(v >> (8 * i))); };
    const auto bytes = static_cast<std::uint32_t>(s.samples.size() * 2);
    // The RIFF size leaves out its own 8-byte start: 36 bytes of remaining header plus the
    // samples.
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVE", 4);
    // Uncompressed PCM with one channel; at 2 bytes per sample, the byte rate is twice the sample
    // rate.
    out.write("fmt ", 4), u32(16), u16(1), u16(1), u32(static_cast<std::uint32_t>(s.rate)),
        u32(static_cast<std::uint32_t>(s.rate) * 2), u16(2), u16(16);
    out.write("data", 4), u32(bytes);
    // Clamping keeps the rounded value within -32767 to 32767, so the cast to 16 bits can't wrap a
    // loud peak to the opposite sign.
    for (float x : s.samples)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f))));
}

// ---- the effects ----

Sound UiTap() {
    Sound s(0.06f);
    s.Add(0, 0.06f, [](float t) { return Env(t, 0.001f, 0.012f) * (Sine(1250, t) + 0.3f * Sine(2500, t)); });
    Finish(s, 0.55f);
    return s;
}

Sound UiToggle() {
    Sound s(0.14f);
    s.Add(0, 0.06f, [](float t) { return Env(t, 0.001f, 0.015f) * Sine(880, t); });
    // Starts as the first tone's slot ends, at one and a half times its pitch, so the pair steps
    // upward.
    s.Add(0.06f, 0.08f, [](float t) { return Env(t, 0.001f, 0.02f) * Sine(1320, t); });
    Finish(s, 0.55f);
    return s;
}

Sound ShopTick() {
    Sound s(0.04f);
    s.Add(0, 0.04f, [](float t) { return Env(t, 0.0005f, 0.006f) * Square(2100, t) * 0.5f; });
    // Takes the edge off the square wave's overtones, and runs before Finish so that the final
    // peak is still exact.
    LowPass(s, 6000);
    Finish(s, 0.45f);
    return s;
}

Sound ShopReveal() {
    Sound s(1.0f);
    const int notes[] = {3, 7, 10, 15}; // C E G C, rising
    // Each bell asks for 1.08 s, more than the whole sound holds, so Add cuts the tails and the
    // fade in Finish smooths the cut.
    for (int i = 0; i < 4; ++i) Bell(s, 0.07f * static_cast<float>(i), Note(notes[i]), 0.6f, 0.18f);
    Whoosh(s, 0.25f, 0.6f, 3000, 9000, 0.25f, 11);
    Finish(s, 0.8f);
    return s;
}

Sound Pickup() {
    Sound s(0.18f);
    Pluck(s, 0, Note(7), 1.0f, 0.04f); // E5; the game raises its pitch with every ball carried
    Finish(s, 0.7f);
    return s;
}

Sound Throw() {
    Sound s(0.3f);
    Whoosh(s, 0, 0.3f, 400, 2200, 1.0f, 21);
    Finish(s, 0.6f);
    return s;
}

Sound Rim() {
    Sound s(0.5f);
    s.Add(0, 0.5f, [](float t) {
        // The upper pitches are about 2.5, 4.1 and 6.4 times the lowest. As they aren't whole
        // multiples, the ear hears struck metal and not a note.
        return Env(t, 0.001f, 0.09f) * (Sine(523, t) + 0.6f * Sine(1307, t) + 0.35f * Sine(2153, t) + 0.2f * Sine(3371, t));
    });
    Crash(s, 0, 0.03f, 0.5f, 0.006f, 31);
    Finish(s, 0.7f);
    return s;
}

Sound Goal(bool big) {
    Sound s(big ? 1.1f : 0.6f);
    Whoosh(s, 0, 0.25f, 2500, 800, 0.6f, 41); // the net
    const int triad[] = {3, 7, 10};
    for (int i = 0; i < 3; ++i) Bell(s, 0.05f + 0.04f * static_cast<float>(i), Note(triad[i]), 0.5f, big ? 0.2f : 0.12f);
    // The big goal adds a thud under the start and repeats the triad an octave up from 0.3 s. Its
    // last whoosh ends at 1.0 s, which is why this variant needs the longer sound.
    if (big) {
        Drop(s, 0, 0.3f, 160, 50, 0.9f, 0.1f);
        for (int i = 0; i < 3; ++i) Bell(s, 0.3f + 0.05f * static_cast<float>(i), Note(triad[i] + 12), 0.45f, 0.2f);
        Whoosh(s, 0.3f, 0.7f, 4000, 10000, 0.2f, 43);
    }
    Finish(s, big ? 0.9f : 0.8f);
    return s;
}

Sound GoalEnemy() {
    Sound s(0.6f);
    Drop(s, 0, 0.25f, 140, 60, 0.8f, 0.08f);
    Pluck(s, 0.05f, Note(-2), 0.5f, 0.1f);  // G4
    Pluck(s, 0.2f, Note(-6), 0.5f, 0.14f);  // D#4: a falling, minor step
    LowPass(s, 1400);                        // duller than the player's
    Finish(s, 0.65f);
    return s;
}

Sound Tackle() {
    Sound s(0.25f);
    Drop(s, 0, 0.2f, 180, 60, 1.0f, 0.05f);
    Crash(s, 0, 0.08f, 0.5f, 0.015f, 51);
    LowPass(s, 3000);
    Finish(s, 0.85f);
    return s;
}

Sound Steal() {
    Sound s(0.25f);
    Whoosh(s, 0, 0.15f, 800, 3500, 0.7f, 61);
    Pluck(s, 0.1f, Note(10), 0.6f, 0.03f);
    Finish(s, 0.7f);
    return s;
}

Sound Knockout() {
    Sound s(0.8f);
    Drop(s, 0, 0.5f, 120, 35, 1.0f, 0.15f);
    Crash(s, 0, 0.4f, 0.7f, 0.06f, 71);
    // The 5 Hz sine works as a volume control that passes through zero every 0.1 s, so the 740 Hz
    // ring pulses.
    s.Add(0.02f, 0.7f, [](float t) { return 0.25f * Env(t, 0.002f, 0.15f) * Sine(740, t) * Sine(5, t); });
    Finish(s, 0.95f);
    return s;
}

Sound Bumper() {
    Sound s(0.4f);
    float phase = 0;
    s.Add(0, 0.4f, [&](float t) {
        // The pitch swings around 220 Hz 14 times a second, at first by up to 90 Hz and after 0.15
        // s by about 33 Hz. The phase is summed as in Drop, because the pitch isn't constant.
        const float hz = 220 + 90 * std::sin(2 * Pi * 14 * t) * std::exp(-t / 0.15f);
        phase += 2 * Pi * hz / EffectRate;
        return std::sin(phase) * Env(t, 0.002f, 0.1f);
    });
    Finish(s, 0.75f);
    return s;
}

Sound Landing() {
    Sound s(0.2f);
    Drop(s, 0, 0.15f, 110, 55, 1.0f, 0.04f);
    Crash(s, 0, 0.05f, 0.3f, 0.01f, 81);
    LowPass(s, 1200);
    Finish(s, 0.7f);
    return s;
}

Sound Coin() {
    Sound s(0.3f);
    s.Add(0, 0.07f, [](float t) { return 0.5f * Env(t, 0.001f, 0.05f) * Square(Note(14), t); });
    s.Add(0.07f, 0.23f, [](float t) { return 0.5f * Env(t, 0.001f, 0.08f) * Square(Note(19), t); });
    LowPass(s, 5000);
    Finish(s, 0.55f);
    return s;
}

Sound Key() {
    Sound s(0.4f);
    const int notes[] = {19, 23, 26};
    for (int i = 0; i < 3; ++i) Bell(s, 0.06f * static_cast<float>(i), Note(notes[i]), 0.5f, 0.05f);
    Crash(s, 0, 0.2f, 0.08f, 0.05f, 91);
    Finish(s, 0.6f);
    return s;
}

Sound Gem() {
    Sound s(0.5f);
    s.Add(0, 0.5f, [](float t) {
        const float vibrato = 1 + 0.01f * Sine(9, t);
        return Env(t, 0.003f, 0.12f) * (Sine(Note(22) * vibrato, t) + 0.5f * Sine(Note(27) * vibrato, t));
    });
    Finish(s, 0.6f);
    return s;
}

Sound Win() {
    Sound s(1.6f);
    const int melody[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) {
        const float at = 0.13f * static_cast<float>(i);
        s.Add(at, 0.5f, [=](float t) { return 0.5f * Env(t, 0.005f, 0.15f) * (Square(Note(melody[i]), t) * 0.4f + Triangle(Note(melody[i]), t)); });
    }
    // The full chord enters at 0.52 s, where a fifth melody note would fall at 0.13 s apart, and
    // ends at 1.57 s, just inside the sound.
    for (int n : {3, 7, 10, 15})
        s.Add(0.52f, 1.05f, [=](float t) { return 0.3f * Env(t, 0.01f, 0.4f) * Triangle(Note(n), t); });
    Whoosh(s, 0.5f, 1.0f, 5000, 11000, 0.15f, 101);
    LowPass(s, 7000);
    Finish(s, 0.85f);
    return s;
}

Sound Lose() {
    Sound s(1.3f);
    const int melody[] = {-2, -5, -9, -10};
    for (int i = 0; i < 4; ++i) {
        const float at = 0.22f * static_cast<float>(i);
        s.Add(at, 0.6f, [=](float t) {
            const float hz = Note(melody[i]);
            // The second voice is 0.6 percent sharp. On the first note, about 392 Hz, the two lie
            // some 2.4 Hz apart and beat slowly against each other.
            return 0.5f * Env(t, 0.01f, 0.2f) * (Triangle(hz, t) + 0.5f * Triangle(hz * 1.006f, t));
        });
    }
    LowPass(s, 2000);
    Finish(s, 0.75f);
    return s;
}

Sound Countdown() {
    Sound s(0.16f);
    s.Add(0, 0.16f, [](float t) { return Env(t, 0.002f, 0.04f) * (Sine(880, t) + 0.3f * Square(880, t)); });
    LowPass(s, 4000);
    Finish(s, 0.6f);
    return s;
}

// ---- the music: four bars of a chord loop; the loop's end meets its start ----

struct Chord {
    // Semitones from A4, as Note takes them: {-9, -5, -2} is C4, E4 and G4.
    int root;
    int third;
    int fifth;
};

Sound Music(float bpm, bool drive) {
    const float beat = 60.0f / bpm;
    const Chord chords[] = {{-9, -5, -2}, {-4, 0, 3}, {-12, -9, -5}, {-7, -3, 0}}; // C G Am F
    // Four bars of four beats. At 96 bpm a beat is 0.625 s and the loop 10 s; at 128 bpm the loop
    // is 7.5 s.
    Sound s(beat * 16, MusicRate);
    for (int bar = 0; bar < 4; ++bar) {
        const Chord c = chords[bar];
        const float at = beat * 4 * static_cast<float>(bar);
        // A soft pad for the bar, fading in and out so bars join without a click.
        s.Add(at, beat * 4, [=](float t) {
            // Zero at both ends of the bar, so the last bar also meets the first one quietly when
            // the loop repeats.
            const float shape = std::sin(Pi * t / (beat * 4));
            return 0.12f * shape * (Triangle(Note(c.root), t) + Triangle(Note(c.third), t) + Triangle(Note(c.fifth), t));
        });
        // Bass on every beat (every half beat when driving).
        const int steps = drive ? 8 : 4;
        for (int i = 0; i < steps; ++i) {
            const float step = beat * 4 / static_cast<float>(steps);
            // With the further -12 below, the bass sits two octaves under the chord's root, and
            // one octave under it on the odd half beats when driving. For the C chord that
            // alternates between about 65 and 131 Hz.
            const int octave = drive && (i % 2) ? 0 : -12;
            s.Add(at + step * static_cast<float>(i), step, [=](float t) {
                return 0.3f * Env(t, 0.005f, step * 0.5f) * Triangle(Note(c.root + octave - 12), t);
            });
        }
        // An arpeggio above.
        const int arp[] = {c.root + 12, c.third + 12, c.fifth + 12, c.third + 12};
        for (int i = 0; i < 8; ++i)
            s.Add(at + beat * 0.5f * static_cast<float>(i), beat * 0.5f, [=](float t) {
                return 0.08f * Env(t, 0.004f, 0.12f) * Sine(Note(arp[i % 4]), t);
            });
    }
    if (drive) { // hats on the off-beats
        // One generator serves all 16 hats, so each continues the noise where the previous one
        // stopped and no two are copies. The last hat starts at beat 15.5 and ends before the loop
        // does.
        Noise noise(131);
        for (int i = 0; i < 16; ++i)
            s.Add(beat * (static_cast<float>(i) + 0.5f), 0.05f, [&](float t) { return 0.07f * noise.Next() * Env(t, 0.001f, 0.012f); });
    }
    Finish(s, 0.6f);
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora_sounds OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Must come before the writes, since opening an output file doesn't create its folder. A
    // folder that already exists is fine.
    std::filesystem::create_directories(folder);
    // Each name becomes the file name without its extension. Goal and Music take arguments, so
    // lambdas fix these to fit the common signature.
    const std::pair<const char*, std::function<Sound()>> sounds[] = {
        {"ui_tap", UiTap},         {"ui_toggle", UiToggle},   {"shop_tick", ShopTick},
        {"shop_reveal", ShopReveal}, {"pickup", Pickup},      {"throw", Throw},
        {"rim", Rim},              {"goal", [] { return Goal(false); }}, {"goal_big", [] { return Goal(true); }},
        {"goal_enemy", GoalEnemy}, {"tackle", Tackle},        {"steal", Steal},
        {"knockout", Knockout},    {"bumper", Bumper},        {"landing", Landing},
        {"coin", Coin},            {"key", Key},              {"gem", Gem},
        {"win", Win},              {"lose", Lose},            {"countdown", Countdown},
        {"music_menu", [] { return Music(96, false); }},     {"music_round", [] { return Music(128, true); }},
    };
    // Sounds are made one at a time inside the loop, so only the current one is held in memory.
    for (const auto& [name, make] : sounds) {
        const Sound sound = make();
        WriteWav(folder / (std::string(name) + ".wav"), sound);
        std::printf("%-12s %5.2f s\n", name, static_cast<double>(sound.Seconds()));
    }
    return 0;
}
