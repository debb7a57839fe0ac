/*
 * Converts level text to an int and passes it to the publisher SDK as a started, completed or
 * failed level. Parsing comes before each SDK call, so refused text throws to the caller and
 * reports nothing.
 */
#include "game/services/analytics/SkyvaultAnalyticsService.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"

namespace Velmora {

// from_chars ignores the locale and skips no spaces: "12" gives 12 and "-3" gives -3, while " 12"
// and "+12" are refused.
int SkyvaultAnalyticsService::ParseLevel(std::string_view levelNumber) {
    int value = 0;
    const char* end = levelNumber.data() + levelNumber.size();
    auto [ptr, ec] = std::from_chars(levelNumber.data(), end, value);
    // Tested first, so a number too large for int, such as "99999999999", is told apart from text
    // that is no number.
    if (ec == std::errc::result_out_of_range)
        throw std::out_of_range("level number '" + std::string(levelNumber) + "' does not fit");
    // ptr stops at the first unused character: "12a" parses as 12 but leaves ptr before the "a",
    // and is refused.
    if (ec != std::errc() || ptr != end || levelNumber.empty())
        throw std::invalid_argument("level number '" + std::string(levelNumber) + "' is not an integer");
    return value;
}

void SkyvaultAnalyticsService::OnGameStarted(std::string_view levelNumber) {
    // Logged before parsing, so the line appears even when the text is then refused.
    engine::Log::Info("OnGameStarted skyvault event fired!");
    _sdk.ReportLevelStarted(ParseLevel(levelNumber));
}

void SkyvaultAnalyticsService::OnGameStarted(std::string_view levelNumber, std::string_view) {
    _sdk.ReportLevelStarted(ParseLevel(levelNumber));
}

void SkyvaultAnalyticsService::OnGameFinished(float score) {
    // Truncates toward zero, so 7.9 reports level 7. Going through long long keeps the float
    // conversion defined for scores somewhat beyond int's range.
    _sdk.ReportLevelCompleted(static_cast<int>(static_cast<long long>(score)));
}

void SkyvaultAnalyticsService::OnGameFinished(std::string_view levelNumber, float) {
    _sdk.ReportLevelCompleted(ParseLevel(levelNumber));
}

void SkyvaultAnalyticsService::OnGameFinished(std::string_view levelNumber, bool levelFinished, float) {
    engine::Log::Info("OnGameFinished skyvault event fired!");
    // Parsed once ahead of the branch, so bad text is refused for a win and a loss alike.
    const int level = ParseLevel(levelNumber);
    if (levelFinished) _sdk.ReportLevelCompleted(level);
    else _sdk.ReportLevelFailed(level);
}

void SkyvaultAnalyticsService::OnGameFinished(std::string_view levelNumber, bool levelFinished, float,
                                              std::string_view) {
    const int level = ParseLevel(levelNumber);
    if (levelFinished) _sdk.ReportLevelCompleted(level);
    else _sdk.ReportLevelFailed(level);
}

} // namespace Velmora
