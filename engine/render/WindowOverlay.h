#pragma once
// Something the window draws over the game's UI and lets see its events first (the developer
// overlay). Events are SDL_Event pointers, passed untyped so that no SDL type reaches users of the
// window header.

namespace engine {

class IWindowOverlay {
public:
    virtual ~IWindowOverlay() = default;
    // Before the game sees the event; true when the overlay took it (the game then never gets it).
    virtual bool HandleEvent(const void* sdlEvent) = 0;
    // After the frame (scene and UI) is drawn, before screenshots and presenting.
    virtual void Draw(int pixelWidth, int pixelHeight) = 0;
};

} // namespace engine
