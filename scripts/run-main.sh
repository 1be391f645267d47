#!/usr/bin/env bash
# Installs, builds (CI configuration) and runs the converter on a sample file:
# a B-rep file of the modelling kernel (from the shared test data) into the
# native format, and the native file back to B-rep.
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
SAMPLE="${1:-$DATA/brep/bottle.brep}"
OUT="$VELTO_ROOT/build/out"
mkdir -p "$OUT"
NAME="$(basename "${SAMPLE%.*}")"

echo "== tornavellconv: $SAMPLE -> native XML and binary"
"$CONV" -i "$SAMPLE" -e "$OUT/$NAME.xml" "$OUT/$NAME.vnr"

echo "== tornavellconv: the binary native file back to B-rep"
"$CONV" -i "$OUT/$NAME.vnr" -e "$OUT/$NAME-back.brep"

echo "== written"
ls -l "$OUT/$NAME.xml" "$OUT/$NAME.vnr" "$OUT/$NAME-back.brep"
