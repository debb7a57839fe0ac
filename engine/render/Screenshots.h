#pragma once
// Frames to capture at moments of game time (--screenshot FILE --at S): each is taken once, from the
// first frame drawn at or after its moment, and written as a PNG.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Screenshots {
public:
    void Add(std::string file, double atSeconds);
    bool Empty() const { return _pending.empty(); }
    bool AnyDue(double gameTime) const;
    // Files due at `gameTime`, removed from the schedule.
    std::vector<std::string> TakeDue(double gameTime);

    // Writes RGBA rows (top row first); false with `error` set when the file cannot be written.
    static bool WritePng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba,
                         std::string& error);

private:
    struct Shot {
        std::string file;
        double at;
    };
    std::vector<Shot> _pending;
};

} // namespace engine
