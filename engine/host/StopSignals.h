#pragma once
// SIGTERM and SIGINT (kill, Ctrl-C) end a run the way closing the game does: the handler only notes
// the signal, and the hosts end the run before their next frame, raising application quit (so the
// store flushes) and returning normally. The handler resets itself, so a second signal while the run
// winds down ends the process at once.

namespace engine {

// Installs the handlers for SIGTERM and SIGINT (again after a signal was taken).
void InstallStopSignalHandlers();
// A stop signal arrived since the handlers were installed.
bool StopSignalRaised();
// The signal that arrived, or 0.
int StopSignalNumber();

} // namespace engine
