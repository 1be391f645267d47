#!/usr/bin/env bash
# Installs, builds (CI configuration) and runs the converter on a sample file.
#
# The kit reads no STEP yet, so the sample (a real STEP file of the shared
# test data) is first turned into the kit's native format by a small helper
# that uses the modelling kernel's own STEP reader. tornavellconv then
# converts that native file into every native form and back.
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

echo "== $SAMPLE -> $OUT/$NAME.xml (read by the kernel's STEP reader: the kit's STEP plug-in is not there yet)"
"$BUILD/test-app/bin/TornavellTest_MakeNative" "$SAMPLE" "$OUT/$NAME.xml"

echo "== tornavellconv: native XML -> binary, JSON mesh form and bundle"
"$CONV" -i "$OUT/$NAME.xml" -e "$OUT/$NAME.vnr" "$OUT/$NAME.json" "$OUT/$NAME.vnrfb"

echo "== tornavellconv: the binary file back to XML"
"$CONV" -i "$OUT/$NAME.vnr" -e "$OUT/$NAME-back.xml"

echo "== written"
ls -l "$OUT/$NAME.xml" "$OUT/$NAME.vnr" "$OUT/$NAME.json" "$OUT/$NAME-back.xml" "$OUT/$NAME.vnrfb"
