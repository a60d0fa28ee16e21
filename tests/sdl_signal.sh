#!/bin/sh
# Starts the game without a display or sound device, sends it a signal once
# it runs, and checks that it closes by itself with exit code 0 and nothing
# on stderr.
# usage: sdl_signal.sh ESCAPE SIGNAL ARGS...
bin="$1"; sig="$2"; shift 2
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}"
export SDL_FRAMEBUFFER_ACCELERATION="${SDL_FRAMEBUFFER_ACCELERATION:-0}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
err="$(mktemp)"
trap 'rm -f "$err"' EXIT
"$bin" "$@" 2>"$err" &
pid=$!
# Send it once the game catches the signal (its bit in the process's mask
# of caught signals), so a slow start cannot meet the default action.
case "$sig" in INT) num=2 ;; TERM) num=15 ;; *) echo "no number for SIG$sig" >&2; exit 1 ;; esac
bit=$((1 << (num - 1)))
for _ in $(seq 200); do
  caught="$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null)"
  [ -n "$caught" ] && [ $((0x$caught & bit)) -ne 0 ] && break
  sleep 0.1
done
kill -"$sig" "$pid"
# Closing takes a frame; give a slow sanitizer build plenty.
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill -9 "$pid"
  echo "still running 10 s after SIG$sig" >&2
  exit 1
fi
wait "$pid"
got=$?
cat "$err" >&2
if [ "$got" -ne 0 ]; then
  echo "exit code $got after SIG$sig, expected 0" >&2
  exit 1
fi
if [ -s "$err" ]; then
  echo "expected nothing on stderr" >&2
  exit 1
fi
exit 0
