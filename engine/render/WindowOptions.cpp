/*
 * Declares the command line options for drawing and screenshots, checks them against the rest of
 * the run and hands the pictures to the window. Files and moments are paired by position. Bad
 * combinations throw std::invalid_argument with a message that names the option.
 */
#include "engine/render/WindowOptions.h"

#include <cmath>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/render/SdlWindow.h"

namespace engine {

// The parser keeps references into `options`, so the object must outlive parsing; its values are
// filled in only then.
void AddWindowOptions(CLI::App& app, WindowOptions& options) {
    app.add_flag("--offscreen", options.offscreen,
                 "Draw without a display (SDL's offscreen driver) on the virtual clock; for screenshots");
    app.add_option("--screenshot", options.screenshots, "Write a PNG of the frame at the matching --at moment");
    app.add_option("--at", options.at, "Seconds of game time of the matching --screenshot");
    app.add_flag("--at-unscaled", options.atUnscaled,
                 "The --at moments are seconds of unscaled time, which runs on while the game is paused");
}

// A negative `seconds` or `scriptQuitsAt` means that limit doesn't apply. A moment exactly at the
// end is accepted: --at 10 passes with --seconds 10.
void CheckWindowOptions(const WindowOptions& options, bool headless, double seconds, const std::string& script,
                        double scriptQuitsAt) {
    if (headless && options.offscreen)
        throw std::invalid_argument("--offscreen: a --headless run draws nothing; give one of the two");
    if (headless && !options.screenshots.empty())
        throw std::invalid_argument("--screenshot: a --headless run draws nothing; use --offscreen for pictures");
    // Stops at the shorter list; unequal counts are reported by ScheduleScreenshots.
    for (std::size_t i = 0; i < options.at.size() && i < options.screenshots.size(); ++i) {
        const double at = options.at[i];
        const std::string what = fmt::format("--at: moment {} of '{}'", at, options.screenshots[i]);
        // NaN compares false with everything, so it would slip past the range tests without
        // isfinite.
        if (!std::isfinite(at) || at > MaxScreenshotMoment)
            throw std::invalid_argument(fmt::format("{} is not a number of seconds up to {}", what, MaxScreenshotMoment));
        if (seconds >= 0 && at > seconds)
            throw std::invalid_argument(fmt::format("{} is after the run ends (--seconds {})", what, seconds));
        if (scriptQuitsAt >= 0 && at > scriptQuitsAt)
            throw std::invalid_argument(
                fmt::format("{} is after the run ends (the --input script '{}' quits at {})", what, script, scriptQuitsAt));
    }
}

void ScheduleScreenshots(SdlWindow& window, const WindowOptions& options) {
    // Checked before the loop, which indexes both lists together.
    if (options.screenshots.size() != options.at.size())
        throw std::invalid_argument("--screenshot: " + std::to_string(options.screenshots.size()) +
                                    " files but " + std::to_string(options.at.size()) +
                                    " --at moments; give one --at S after each --screenshot FILE");
    for (std::size_t i = 0; i < options.at.size(); ++i) {
        // Pictures before a negative moment are already scheduled when this throws.
        if (options.at[i] < 0)
            throw std::invalid_argument("--at: moment " + std::to_string(options.at[i]) + " of '" +
                                        options.screenshots[i] + "' is before the start");
        window.ScheduleScreenshot(options.screenshots[i], options.at[i]);
    window.SetScreenshotClock(options.atUnscaled);
    }
}

} // namespace engine
