#!/usr/bin/env bash
# Installs, builds (CI configuration) and runs every test. Exits non-zero on
# any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
cd "$VELTO_ROOT"
t0=$(date +%s)
"$VELTO_ROOT/scripts/build.sh" ci
t1=$(date +%s)
set +e
# Tests labelled gl draw: every test runs on a virtual X display with Mesa's
# software renderer, so a machine without a screen runs them too. They run
# after the others, and one that fails runs once more: a drawing test's
# outcome can hang on the order of the render and GUI threads, which the
# load of the rest of the suite changes. A second failure fails the run; the
# first one's output stays in the log, to be read and mended.
# The others run one more at a time than there are cores: some wait on a
# timer or on a reply for seconds, and a core left idle meanwhile is a large
# share of a two-core machine.
"$VELTO_ROOT/scripts/with-display.sh" bash -c '
  ctest --preset ci -j "$(( $(nproc) + 1 ))" --progress -LE "^gl$"; a=$?
  ctest --preset ci -j "$(nproc)" --progress -L "^gl$" --repeat until-pass:2; b=$?
  exit $(( a != 0 || b != 0 ))' 2>&1 | grep -v '^\s*[0-9]*/[0-9]* Test *#[0-9]*: .* Passed'
rc=${PIPESTATUS[0]}
set -e
t2=$(date +%s)
echo "wall time: build $((t1 - t0)) s, tests $((t2 - t1)) s"
exit "$rc"
