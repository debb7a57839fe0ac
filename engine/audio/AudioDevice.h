#pragma once
// Where the mixed samples go. Without a device (headless, tests, screenshots) the audio module advances
// the mixer by each frame's real duration itself, so voices end and the music's ducking moves the same
// way, with no sound made. A device pulls the mixer from its own thread; the module locks it around
// every change.

namespace engine {

class Mixer;

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // Starts pulling `mixer` (which outlives the device). False when no output could be opened.
    virtual bool Open(Mixer& mixer) = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    // Whether the output runs now (a browser keeps it suspended until the first tap).
    virtual bool Running() const = 0;
    // A short description for the log ("SDL audio: pulseaudio, 44100 Hz").
    virtual const char* Describe() const = 0;
};

} // namespace engine
