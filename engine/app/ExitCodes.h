#pragma once
// The exit codes of the executable. The game asks for a non-zero one with Engine::RequestQuit(code).

namespace engine::ExitCodes {

inline constexpr int Success = 0;
inline constexpr int ErrorLogged = 1;    // --fail-on-error: an error-level line was logged
inline constexpr int BadCommandLine = 2; // refused before the run: a bad option or no content
inline constexpr int StartFailed = 3;    // the game could not start (the boot scene or a boot step failed)

} // namespace engine::ExitCodes
