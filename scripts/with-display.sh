#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Mesa's software
# renderer), for the tests that draw. The server picks a free display number
# itself (-displayfd), so runs started at the same time on one machine never
# share or kill each other's display, as xvfb-run -a may. -noreset: the
# server resets when its last client leaves and refuses connections
# meanwhile, so tests opening their displays one after the other would fail
# at random (about one connection in fifty here).
#   scripts/with-display.sh <command> [arguments...]
set -euo pipefail
fifo="$(mktemp -u "${TMPDIR:-/tmp}/velto-display.XXXXXX")"
mkfifo -m 600 "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$fifo"' EXIT
read -r -t 30 number <"$fifo" || { echo "with-display: the virtual X server did not start" >&2; exit 1; }
export DISPLAY=":$number" LIBGL_ALWAYS_SOFTWARE=1
"$@"
