#!/usr/bin/env bash
# Installs, builds (CI configuration) and runs the converter on a sample file.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
cd "$VELTO_ROOT"
"$VELTO_ROOT/scripts/build.sh" ci
CONV="$VELTO_ROOT/build/ci/bin/tornavellconv"
if [ -x "$CONV" ]; then
  DATA="${VELTO_TESTDATA_DIR:-$(dirname "$VELTO_ROOT")/shared/testdata}"
  mkdir -p "$VELTO_ROOT/build/out"
  "$CONV" -i "$DATA/step/screw.step" -e "$VELTO_ROOT/build/out/screw.vtx"
else
  echo "The command-line converter is not part of the kit yet; the libraries are built in build/ci/lib."
fi
