#include "StopSignals.h"

#include <csignal>

namespace rt::sdl {

namespace {

// A signal handler reaches no object, so this flag is file-wide; it holds no game state.
volatile std::sig_atomic_t stopFlag = 0;

void onStopSignal(int) { stopFlag = 1; }

}  // namespace

void catchStopSignals() {
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
}

bool stopSignalled() { return stopFlag != 0; }

}  // namespace rt::sdl
