#!/usr/bin/env bash
# Installs the dependencies, then configures and builds one preset (default:
# ci). Usage: scripts/build.sh [preset] [ninja targets...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
cd "$VELTO_ROOT"
"$VELTO_ROOT/scripts/install-deps.sh"
PRESET="${1:-ci}"; shift || true
start=$(date +%s)
cmake --preset "$PRESET" > /dev/null
# On a terminal ninja shows its progress as one line that it updates; off
# one (a log, CI) a line every 5 % of the steps stands for its line a step.
# Warnings and errors are shown either way.
set +e
if [ -t 1 ]; then
  cmake --build --preset "$PRESET" -- "$@"
  rc=$?
else
  cmake --build --preset "$PRESET" -- "$@" 2>&1 | "$VELTO_ROOT/scripts/ninja-progress.sh"
  rc=${PIPESTATUS[0]}
fi
set -e
echo "build ($PRESET): $(( $(date +%s) - start )) s"
exit "$rc"
