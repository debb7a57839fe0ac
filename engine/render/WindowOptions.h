#pragma once
// The executable's window options: --offscreen (draw with SDL's offscreen driver, no display, on the
// deterministic virtual clock) and --screenshot FILE --at S pairs (a PNG of the frame at S seconds of
// game time; several pairs allowed, in window and offscreen runs). With --at-unscaled the moments are
// seconds of unscaled time instead, so a paused screen (game time stands still) can be pictured.

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace engine {

class SdlWindow;

struct WindowOptions {
    bool offscreen = false;
    std::vector<std::string> screenshots;
    std::vector<double> at;
    bool atUnscaled = false; // the moments count unscaled seconds, which run on while the game is paused
};

// A day of game time: the latest moment a screenshot may be asked for.
inline constexpr double MaxScreenshotMoment = 86400;

void AddWindowOptions(CLI::App& app, WindowOptions& options);
// Throws std::invalid_argument naming the option for pictures a run would silently not take: --offscreen
// or --screenshot with --headless, an --at that is not finite, beyond MaxScreenshotMoment or after the
// run's --seconds or the moment its input script quits (negative: no limit).
void CheckWindowOptions(const WindowOptions& options, bool headless, double seconds,
                        const std::string& script = {}, double scriptQuitsAt = -1);
// Throws std::invalid_argument when the --screenshot and --at counts differ or a moment is negative.
void ScheduleScreenshots(SdlWindow& window, const WindowOptions& options);

} // namespace engine
