#pragma once
// Takes the game through its menus for a soak run while the --autoplay bot plays the rounds: in the
// main menu it presses the start button, after a decided level the continue button, each at most
// once a second (the buttons animate in; a press on a hidden one does nothing and is tried again).
// A win screen that offers the chest room (three keys) is taken up first: every chest is pressed in
// turn and the room closed, so the run's saves hold chest prizes (coins, gems, skin tokens) too.
// Counts the levels decided, won and lost. Call BeforeFrame once before every frame.

#include <cstdint>

namespace engine {
class Engine;
}

namespace Velmora {

class SoakPilot {
public:
    explicit SoakPilot(engine::Engine& engine) : _engine(engine) {}

    void BeforeFrame(double now);

    std::int64_t Won() const { return _won; }
    std::int64_t Lost() const { return _lost; }
    std::int64_t Decided() const { return _won + _lost; }
    // In the main menu, waiting for the start press (a quiet moment to look at the whole game).
    bool InMainMenu() const { return _inMainMenu; }

private:
    bool Press(const char* button, double now);
    // The chest room's steps after a decided level: false once there is nothing (more) to press.
    bool VisitChestRoom(double now);

    engine::Engine& _engine;
    std::int64_t _won = 0;
    std::int64_t _lost = 0;
    bool _decided = false;
    bool _inMainMenu = false;
    double _lastPress = -1e9;
    int _chestStep = 0;       // 0: not offered yet, 1..ChestCount: that chest next, then the close button
    double _stepSince = 0;    // when the current chest-room step began
    std::int64_t _chestRooms = 0;

public:
    std::int64_t ChestRoomsVisited() const { return _chestRooms; }
};

} // namespace Velmora
