#include "engine/host/StopSignals.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t g_signal = 0;

void NoteStopSignal(int number) { g_signal = number; }

} // namespace

void InstallStopSignalHandlers() {
    g_signal = 0;
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    // One graceful stop; a second signal takes the default action.
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool StopSignalRaised() { return g_signal != 0; }

int StopSignalNumber() { return static_cast<int>(g_signal); }

} // namespace engine
