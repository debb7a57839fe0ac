/*
 * Declares the window's command-line options and turns the parsed values into screenshot requests.
 * AddWindowOptions has to run before parsing and ScheduleScreenshots after it, since parsing fills
 * the WindowOptions they share.
 */
#include "engine/render/WindowOptions.h"

#include <stdexcept>

#include <CLI/CLI.hpp>

#include "engine/render/SdlWindow.h"

namespace engine {

// The parser keeps references to these fields, so options must outlive the parse.
void AddWindowOptions(CLI::App& app, WindowOptions& options) {
    app.add_flag("--offscreen", options.offscreen,
                 "Draw without a display (SDL's offscreen driver) on the virtual clock; for screenshots");
    app.add_option("--screenshot", options.screenshots, "Write a PNG of the frame at the matching --at moment");
    app.add_option("--at", options.at, "Seconds of game time of the matching --screenshot");
}

void ScheduleScreenshots(SdlWindow& window, const WindowOptions& options) {
    if (options.screenshots.size() != options.at.size())
        throw std::invalid_argument("--screenshot: " + std::to_string(options.screenshots.size()) +
                                    " files but " + std::to_string(options.at.size()) +
                                    " --at moments; give one --at S after each --screenshot FILE");
    // Files and moments pair by position: a.png, b.png with 1, 2.5 give a.png at 1 and b.png at
    // 2.5.
    for (std::size_t i = 0; i < options.at.size(); ++i) {
        if (options.at[i] < 0)
            throw std::invalid_argument("--at: moment " + std::to_string(options.at[i]) + " of '" +
                                        options.screenshots[i] + "' is before the start");
        window.ScheduleScreenshot(options.screenshots[i], options.at[i]);
    }
}

} // namespace engine
