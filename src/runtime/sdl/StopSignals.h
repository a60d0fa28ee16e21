#pragma once

namespace rt::sdl {

// SIGINT and SIGTERM end the game at the loop's next turn, as closing the
// window does. The handler only sets a flag, the one thing a handler may
// safely do; the loop reads it.
void catchStopSignals();
bool stopSignalled();

}  // namespace rt::sdl
