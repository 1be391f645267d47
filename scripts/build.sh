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
# Progress lines are dropped; warnings and errors stay.
set +e
cmake --build --preset "$PRESET" -- "$@" 2>&1 | grep -v '^\[[0-9]*/[0-9]*\] '
rc=${PIPESTATUS[0]}
set -e
echo "build ($PRESET): $(( $(date +%s) - start )) s"
exit "$rc"
