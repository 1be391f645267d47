#!/usr/bin/env bash
# Installs, builds (CI configuration) and runs the converter on a sample file:
# a STEP file from the shared test data into the native format and to STEP
# again, then the native file back to STEP.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
cd "$VELTO_ROOT"
"$VELTO_ROOT/scripts/build.sh" ci
BUILD="$VELTO_ROOT/build/ci"
CONV="$BUILD/bin/tornavellconv"
DATA="${VELTO_TESTDATA_DIR:-}"
for CAND in "$(dirname "$VELTO_ROOT")/shared/testdata" /work/shared/testdata; do
  if [ -z "$DATA" ] && [ -f "$CAND/MANIFEST.md" ]; then DATA="$CAND"; fi
done
SAMPLE="${1:-$DATA/step/screw.step}"
OUT="$VELTO_ROOT/build/out"
mkdir -p "$OUT"
NAME="$(basename "${SAMPLE%.*}")"

echo "== tornavellconv: $SAMPLE -> native XML and STEP"
"$CONV" -i "$SAMPLE" -e "$OUT/$NAME.xml" "$OUT/$NAME.step"

echo "== tornavellconv: the native file back to STEP"
"$CONV" -i "$OUT/$NAME.xml" -e "$OUT/$NAME-back.stp"

echo "== written"
ls -l "$OUT/$NAME.xml" "$OUT/$NAME.step" "$OUT/$NAME-back.stp"
for F in "$SAMPLE" "$OUT/$NAME.step" "$OUT/$NAME-back.stp"; do
  echo "$F: $(grep -c 'MANIFOLD_SOLID_BREP(' "$F" || true) solids, $(grep -c 'ADVANCED_FACE(' "$F" || true) faces"
done
