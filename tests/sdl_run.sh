#!/bin/sh
# Runs the game without a display or sound device and checks its exit code
# and, for a failure, that it said exactly one line on stderr.
# usage: sdl_run.sh ESCAPE EXPECTED_CODE ARGS...
bin="$1"; want="$2"; shift 2
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# The software renderer on the driver's own framebuffer: the GL stack that
# offscreen video would load for it leaks at exit, which the leak checker
# of a sanitizer build would blame on the game.
export SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}"
export SDL_FRAMEBUFFER_ACCELERATION="${SDL_FRAMEBUFFER_ACCELERATION:-0}"
err="$(mktemp)"
# The game saves its progress in the user's data folder: a test's run saves
# into a folder of its own and leaves the player's progress alone.
data="$(mktemp -d)"
export XDG_DATA_HOME="$data"
trap 'rm -f "$err"; rm -rf "$data"' EXIT
for driver in ${SDL_VIDEODRIVER:-offscreen} dummy; do
  SDL_VIDEODRIVER="$driver" "$bin" "$@" 2>"$err"
  got=$?
  # Only a missing video driver is worth a second try.
  grep -q "no display" "$err" || break
done
cat "$err" >&2
if [ "$got" -ne "$want" ]; then
  echo "exit code $got, expected $want" >&2
  exit 1
fi
if [ "$want" -ne 0 ] && [ "$(wc -l <"$err")" -ne 1 ]; then
  echo "expected one line on stderr" >&2
  exit 1
fi
exit 0
